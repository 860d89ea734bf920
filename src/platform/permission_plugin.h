#pragma once
// The device's permission plug-in: asked once at boot, it asks the player for
// the permissions it is handed and then answers with one message to the
// object kReplyObject, method kReplyMethod (its text carries nothing). The
// game hands it only the permission to read its expansion file. The pattern
// every device plug-in follows is in device_plugin.h.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_plugin.h"

namespace platform {

class PermissionPlugin {
 public:
  static constexpr std::string_view kReplyObject = "PermissionCheckManager";
  static constexpr std::string_view kReplyMethod = "ShouldBeOkayToStartTheApplicationNow";
  // Reading the expansion file the store put beside the game.
  static constexpr std::string_view kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";

  virtual ~PermissionPlugin() = default;
  // The plug-in's one call, in its own name; the permissions are ours.
  virtual void GrantMeAllDangerousPermissions(const std::vector<std::string>& permissions) = 0;

  static PermissionPlugin& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<PermissionPlugin> plugin);
};

// Answers every call with the plug-in's message on a later frame, as a phone
// whose player grants at once; a test can hold the answer back or delay it.
class StandInPermissionPlugin final : public PermissionPlugin {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInPermissionPlugin& Install();

  void GrantMeAllDangerousPermissions(const std::vector<std::string>& permissions) override;

  PluginCallLog calls;
  PluginReplies replies;
  // False: the plug-in never answers.
  bool answers = true;
  int answerAfterFrames = 0;
};

}  // namespace platform
