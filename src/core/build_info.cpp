/*
 * Loads the packaged text on the first call to either accessor, splits it into tokens and caches
 * the results in static fields. A lifecycle reset restores the defaults and clears the loaded
 * flag, so the next accessor reads again.
 */
#include "core/build_info.h"

#include <string_view>
#include <vector>

#include "engine/world/lifecycle.h"
#include "engine/assets/resources.h"

namespace {

// Tokens end at a blank or '\n', so a CRLF line leaves '\r' on its last token.
std::string_view WithoutCarriageReturn(std::string_view token) {
  if (!token.empty() && token.back() == '\r') token.remove_suffix(1);
  return token;
}

}  // namespace

void BuildInfo::EnsureLoaded() {
  if (loaded) return;
  static const bool resetRegistered = [] {
    engine::Lifecycle::AddResetHandler([] {
      loaded = false;
      loadedVersion = BuildVersion();
      compression = "N";
    });
    return true;
  }();
  (void)resetRegistered;
  // Set before reading, so a failed load is not retried on each call.
  loaded = true;

  // Any failure stops silently; what was read before it stays.
  compression = "N";
  const auto text = engine::Resources::LoadText("Build/build_info");
  if (!text) return;
  std::vector<std::string_view> tokens;
  std::string_view rest = *text;
  // Adjacent separators produce empty tokens, which still count towards the positions used below.
  while (true) {
    const size_t end = rest.find_first_of(" \n");
    tokens.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  if (tokens.size() < 2) return;
  const auto version = BuildVersion::Parse(WithoutCarriageReturn(tokens[1]));
  if (!version) return;
  loadedVersion = *version;
  if (tokens.size() < 6) return;
  compression = std::string(WithoutCarriageReturn(tokens[5]));
}

const BuildVersion& BuildInfo::version() {
  EnsureLoaded();
  return loadedVersion;
}

const std::string& BuildInfo::textureCompression() {
  EnsureLoaded();
  return compression;
}
