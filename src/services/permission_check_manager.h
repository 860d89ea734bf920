#pragma once
// The boot scene's permission step: asks the device's permission plug-in once,
// when created, and lets the expansion-file check go on when the plug-in's
// answer arrives. The plug-in addresses its answer to this component's
// object, named kObjectName.

#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "platform/permission_plugin.h"

class PermissionCheckManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = platform::PermissionPlugin::kReplyObject;

  void ShouldBeOkayToStartTheApplicationNow(const std::string& text);

  CALLABLE_METHODS(PermissionCheckManager, engine::Behaviour, ShouldBeOkayToStartTheApplicationNow)

 protected:
  void Awake() override;
};
