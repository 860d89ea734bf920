#pragma once
// The other mobile platform's cloud key-value store. That platform's plug-in
// is not part of this build: writes, deletions, initialisation and the
// permission prompt do nothing, and reads answer from the local preferences
// store.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class iCloudBinding {
 public:
  static void Init() {}
  static void AskForPermission() {}

  static void SetInt(std::string_view, int32_t) {}
  static void SetFloat(std::string_view, float) {}
  static void SetString(std::string_view, std::string_view) {}
  static void DeleteKey(std::string_view) {}
  static void DeleteAll() {}

  static bool HasKey(std::string_view key);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
};

}  // namespace platform
