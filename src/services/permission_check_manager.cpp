#include "services/permission_check_manager.h"

#include "services/download_obb_example.h"

void PermissionCheckManager::Awake() {
  // Only what the game needs: its expansion file on the device's storage.
  platform::PermissionPlugin::Current().GrantMeAllDangerousPermissions(
      {std::string(platform::PermissionPlugin::kReadStorage)});
}

void PermissionCheckManager::ShouldBeOkayToStartTheApplicationNow(const std::string& /*text*/) {
  DownloadObbExample::SetPermissionsChecked(true);
}
