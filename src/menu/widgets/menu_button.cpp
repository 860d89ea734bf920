/*
 * Turns a touch into a click, a scroll or both. OnTouchDown records where and when the finger
 * landed, OnTouchDrag marks the press once it strays, and OnTouchUp asks IsPressValid before
 * acting. The roller is fed at all three stages.
 */
#include "menu/widgets/menu_button.h"

#include <cmath>

#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "menu/control/menu_control.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/widgets/menu_button_flash.h"
#include "menu/widgets/touch_point.h"
#include "race/audio/menu_audio.h"

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void MenuButton::Awake() {
  if (std::fabs(deadzoneOverride - kNoOverride) > 1e-5f) deadzone = deadzoneOverride;
  // Converted after the override is applied, so both sources are given in pixels.
  deadzone = touch_point::NormalisedDeadzone(deadzone);
}

void MenuButton::OnTouchDown() {
  if (followsMenuInput && !MenuControl::InputEnabled()) return;
  const engine::Vector2 pointer = touch_point::Current();
  if (Roller* target = roller.Get()) target->Pressed(pointer);
  pressPosition = pointer;
  pressTime = Now();
  isDragged = false;
  if (MenuButtonFlash* flash = gameObject().GetComponent<MenuButtonFlash>()) flash->OnPress();
  isPressed = true;
}

void MenuButton::OnTouchDrag() {
  if (followsMenuInput && !MenuControl::InputEnabled()) return;
  const engine::Vector2 pointer = touch_point::Current();
  // Stays set for the rest of the press, so sliding back to the start does not make it a click
  // again.
  if (!isDragged && touch_point::LeftDeadzone(pressPosition, pointer, deadzone)) isDragged = true;
  if (Roller* target = roller.Get()) target->Dragged(pointer);
}

void MenuButton::OnTouchUp() {
  // Input is not asked again: a press that began while it was enabled ends
  // as it would have.
  if (isPressed) {
    if (IsPressValid()) {
      if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayButtonSound();
      CallAction();
    }
    // Runs for invalid presses too; a drag must also let go of the roller and end the highlight.
    if (Roller* target = roller.Get()) target->Released();
    if (MenuButtonFlash* flash = gameObject().GetComponent<MenuButtonFlash>()) flash->OnRelease();
  }
  isPressed = false;
}

void MenuButton::SetActive(bool active) { gameObject().SetActive(active); }

bool MenuButton::IsPressValid() {
  // The time limit is exclusive: 2.4 s still clicks, 2.5 s does not.
  return !isDragged && Now() - pressTime < kPressSeconds && !TutorialManager::IsActionRestricted(actionName);
}
