#pragma once
// The menus' standard button. A release calls its action (by name, on a
// later frame, with the click sound) only when the press was valid: the
// finger stayed within the dead zone, the touch lasted under 2.5 s, menu
// input was enabled when it landed, and the tutorial allows the button's
// action tag. With a roller set, the press, drags and release also scroll
// it, so a list can be dragged by one of its buttons.

#include <string>

#include "engine/math/vector2.h"
#include "menu/widgets/button.h"
#include "menu/widgets/roller.h"

class MenuButton : public Button {
 public:
  // A press held this long is no click.
  static constexpr float kPressSeconds = 2.5f;
  static constexpr float kDefaultDeadzone = 100;
  static constexpr float kNoOverride = -1;

  engine::Ref<Roller> roller;
  bool isPressed = false;
  float pressTime = 0;
  // Set once the finger left the dead zone; only the next press clears it.
  bool isDragged = false;
  engine::Vector2 pressPosition;
  // A radius in pixels until creation, then squared in screen heights.
  float deadzone = kDefaultDeadzone;
  // Any value but -1 replaces the radius.
  float deadzoneOverride = kNoOverride;
  // The tag the tutorial allows or not ("buy_car", "cycle_car").
  std::string actionName;
  // Off for a screen shown while the menus take no input yet (the start-up
  // loader holds it): its presses need only be valid.
  bool followsMenuInput = true;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
  virtual void SetActive(bool active);
  virtual bool IsPressValid();

 protected:
  void Awake() override;
};
