#pragma once
// Read-only access to the build's plug-in parameters by key. The first
// Instance loads them, once per run, from the text resource named
// ResourceConfigPath followed by the platform name that the resource
// ResourceCurrentPlatformPath holds. Nothing here throws into the game: a
// missing resource or key reads as the empty text (with a log line naming
// the key), and a resource that is not a config of the right shape reads as
// an empty one, logged once. No parameter's value is ever logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/parameter_config.h"

class ParameterManager {
 public:
  static constexpr std::string_view ResourceCurrentPlatformPath = "project-plugin-params-current";
  static constexpr std::string_view ResourceConfigPath = "project-plugin-params-config-";

  static ParameterManager& Instance();
  static void EnsureInstance();
  // None when the config resource is missing.
  static std::optional<ParameterConfig> LoadConfig();

  std::string Get(const std::string& key) const;
  // True for "YES" and "true" exactly.
  bool GetBool(const std::string& key) const;
  // Decimal, with an optional sign and white space around it; 0 otherwise.
  int32_t GetInt(const std::string& key) const;
  ParameterConfig::Parameters GetAll(const ParameterConfig::KeyFilter& filter) const;

  std::optional<ParameterConfig> currentConfig;

 private:
  // Used exactly as written, without trimming; empty when missing.
  static std::string GetCurrentPlatformString();
};
