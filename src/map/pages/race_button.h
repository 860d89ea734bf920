#pragma once
// The race button: faded, still in the first pose of its idle animation and
// deaf to presses while disabled.

#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "menu/widgets/menu_button.h"

class RaceButton : public MenuButton {
 public:
  static constexpr std::string_view IdleClip = "RaceButtonAnim";
  static constexpr float DisabledAlpha = 0.5f;

  void SetEnabled(bool enabled);
  // Gives the button its idle animation (a slow breath of its size) on a
  // clip player of its own object; it starts at the first frame.
  void AddIdleAnimation();
  bool IsPressValid() override { return MenuButton::IsPressValid() && isEnabled; }

  engine::Ref<engine::TextLabel> labelDisplay;
  std::vector<engine::Ref<engine::SpriteDisplay>> arrowRenderers;
  bool isEnabled = false;
  engine::Ref<engine::ClipPlayer> animator;
};
