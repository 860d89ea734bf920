#pragma once
// The build's version and texture-compression tag, read once from the packaged
// text "Build/build_info" on first use: blank- and line-separated tokens, the
// second the version, the sixth the tag.

#include <string>

#include "core/build_version.h"

class BuildInfo {
 public:
  static constexpr int VersionCode = 1;

  static const BuildVersion& version();
  // "N" unless the file names one.
  static const std::string& textureCompression();

 private:
  static void EnsureLoaded();
  static inline bool loaded = false;
  static inline BuildVersion loadedVersion;
  static inline std::string compression = "N";
};
