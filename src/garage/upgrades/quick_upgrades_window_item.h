#pragma once
// One stage of one kind in the quick-upgrades window: a tap fits it, unless
// the stage is not bought, when it shows dimmed and ignores taps.

#include <cstdint>
#include <string_view>

#include "content/upgrade_type.h"
#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class QuickUpgradesWindow;

class QuickUpgradesWindowItem : public engine::Behaviour {
  CALLABLE_METHODS(QuickUpgradesWindowItem, engine::Behaviour, ClickAction)

 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/QuickUpgradesWindowItem";
  static constexpr float kDimmedAlpha = 0.5f;

  engine::Ref<QuickUpgradesWindow> control;
  engine::Ref<engine::SpriteDisplay> pic;
  bool clickable = true;
  UpgradeType upgradeType = UpgradeType::Engine;
  int32_t stage = 0;

  void ClickAction();
  void Setup(QuickUpgradesWindow& window, UpgradeType type, int32_t itemStage);
  void SetClickable(bool flag);
};
