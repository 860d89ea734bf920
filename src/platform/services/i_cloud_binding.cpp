/*
 * Answers the cloud store's reads from the local preferences under the same key; as the setters
 * are empty, SetInt("level", 3) does not change what GetInt("level") returns.
 */
#include "platform/services/i_cloud_binding.h"

#include "engine/assets/preferences.h"

namespace platform {

bool iCloudBinding::HasKey(std::string_view key) { return engine::Preferences::HasKey(key); }

int32_t iCloudBinding::GetInt(std::string_view key, int32_t defaultValue) {
  return engine::Preferences::GetInt(key, defaultValue);
}

float iCloudBinding::GetFloat(std::string_view key, float defaultValue) {
  return engine::Preferences::GetFloat(key, defaultValue);
}

std::string iCloudBinding::GetString(std::string_view key, std::string_view defaultValue) {
  return engine::Preferences::GetString(key, defaultValue);
}

}  // namespace platform
