#pragma once
// The upgrade screen's row of kind buttons: each shows its kind, and the one
// shown on the screen looks pressed and does nothing.

#include <vector>

#include "content/upgrade_type.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/widgets/toggle_menu_button.h"

class UpgradePane;

class UpgradeButton : public ToggleMenuButton {
 public:
  UpgradeType upgradeType = UpgradeType::Engine;
};

class UpgradeButtonGroup : public engine::Behaviour {
  CALLABLE_METHODS(UpgradeButtonGroup, engine::Behaviour, EngineAction, TurboAction, IntakeAction, NitroAction,
                   BodyAction, TiresAction, GearboxAction)

 public:
  engine::Ref<UpgradePane> control;
  std::vector<engine::Ref<UpgradeButton>> buttons;

  void EngineAction() { ButtonPressed(UpgradeType::Engine); }
  void TurboAction() { ButtonPressed(UpgradeType::Turbo); }
  void IntakeAction() { ButtonPressed(UpgradeType::Intake); }
  void NitroAction() { ButtonPressed(UpgradeType::Nitro); }
  void BodyAction() { ButtonPressed(UpgradeType::Body); }
  void TiresAction() { ButtonPressed(UpgradeType::Tires); }
  void GearboxAction() { ButtonPressed(UpgradeType::Gearbox); }
  void ButtonPressed(UpgradeType type);
  // Every button shows; that kind's looks pressed (disabled), the rest enabled.
  void SetUpgradeActive(UpgradeType type);
};
