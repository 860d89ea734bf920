#pragma once
// The press highlight of a menu button: its sprites brighten while pressed,
// through the "_ColorAmp" brightness of each one's own material.

#include <string_view>
#include <vector>

#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class MenuButtonFlash : public engine::Behaviour {
 public:
  static constexpr std::string_view kColorAmp = "_ColorAmp";
  static constexpr float kPressedAmp = 1.3f;
  static constexpr float kReleasedAmp = 1;

  std::vector<engine::Ref<engine::SpriteDisplay>> sprites;

  void OnPress() { SetAmp(kPressedAmp); }
  void OnRelease() { SetAmp(kReleasedAmp); }

 private:
  void SetAmp(float amp);
};
