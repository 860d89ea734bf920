#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A build's version: major.minor.build.
struct BuildVersion {
  int32_t majorVersion = 0;
  int32_t minorVersion = 0;
  int32_t build = 0;

  BuildVersion() = default;
  BuildVersion(int32_t major, int32_t minor, int32_t buildNumber)
      : majorVersion(major), minorVersion(minor), build(buildNumber) {}
  // "2.3.45" (pieces after the third are ignored); 0.0.0 with an error logged
  // when it does not parse.
  explicit BuildVersion(std::string_view text);

  // The same, or none without a log line.
  static std::optional<BuildVersion> Parse(std::string_view text);

  BuildVersion IncrementBuild() const;
  // "1.2.0034": the build zero-padded to four digits.
  std::string ToString() const;

  friend bool operator==(const BuildVersion&, const BuildVersion&) = default;
};
