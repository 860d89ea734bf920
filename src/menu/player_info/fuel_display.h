#pragma once
// The fuel gauge: a bar of three segments laid end to end (main, secondary,
// tertiary; low fuel draws in the tertiary, warning one), the fuel number, a
// warning mark below 4 and an infinity picture for unlimited fuel. As a race
// starts it dips, draws the fuel already spent with a burst, and comes back
// up before the loading screen covers the menu.

#include <array>
#include <functional>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteDisplay;
class TextLabel;
class Transform;
}  // namespace engine

class ColoredBar;

class FuelDisplay : public engine::Behaviour {
 public:
  engine::Ref<ColoredBar> bar;
  engine::Ref<engine::SpriteDisplay> mainPicture;
  engine::Ref<engine::TextLabel> countDisplay;
  engine::Ref<engine::GameObject> noFuelMark;
  engine::Ref<engine::GameObject> infinityPic;
  engine::Ref<engine::Transform> bg;
  engine::Ref<engine::Transform> main;
  engine::Color noninfColor = engine::Color::White();
  engine::Color infColor = engine::Color::White();
  // Optional: played as the new fuel is drawn after the dip.
  engine::Ref<engine::ParticleSystem> particles;
  // The mechanic's fuel offers, opened by a press on the gauge.
  std::function<void()> openMechanic;
  // The dip's depths are given in the pixels of a 768-pixel-high screen:
  // the bar's local units per such pixel.
  float dipScale = 1;

  // How deep each part dips, in those pixels, and when it is back.
  static constexpr float kBackDip = 50;
  static constexpr float kFrontDip = 25;
  static constexpr float kBackAt = 0.5f;
  static constexpr float kBackSeconds = 0.3f;

  void SetFuel(int fuel, int tankSize);
  void SetUnlimited();
  void AnimateForFuelLoss();
  void AnimationRefreshVal();
  void PressedAction();

  const std::array<float, 3>& fractions() const { return shown; }

  CALLABLE_METHODS(FuelDisplay, engine::Behaviour, PressedAction)

 private:
  void SetBar(float mainPart, float secondary, float tertiary);
  std::array<float, 3> shown{0, 0, 0};
  // Where the dipping parts rest, taken at the first dip.
  bool restTaken = false;
  float bgRestY = 0;
  float mainRestY = 0;
  engine::Vector3 mainRestScale = engine::Vector3::One();
};
