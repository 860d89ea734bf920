#include "platform/permission_plugin.h"

#include <utility>

#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<PermissionPlugin, StandInPermissionPlugin>;

}  // namespace

PermissionPlugin& PermissionPlugin::Current() { return Installed::Current(); }

void PermissionPlugin::Install(std::unique_ptr<PermissionPlugin> plugin) { Installed::Install(std::move(plugin)); }

StandInPermissionPlugin& StandInPermissionPlugin::Install() { return Installed::InstallNew(); }

void StandInPermissionPlugin::GrantMeAllDangerousPermissions(const std::vector<std::string>& permissions) {
  calls.Record("grantMeAllDangerousPermissions", permissions);
  if (answers) replies.Queue(std::string(kReplyObject), std::string(kReplyMethod), {}, answerAfterFrames);
}

}  // namespace platform
