/*
 * Shows touches on the HUD's controls, by scale for two classes and by sprite for the third, and
 * tracks them in isPressed. Touch-down checks pressable before anything else, so a locked control
 * neither changes nor passes the touch to MultiTouchButton.
 */
#include "race/hud/race_ui_button.h"

#include "engine/world/game_object.h"
#include "engine/world/transform.h"

void RaceUIButton::Awake() { restScale = transform().localScale(); }

void RaceUIButton::OnTouchDown(engine::Vector2 position) {
  if (!pressable) return;
  MultiTouchButton::OnTouchDown(position);
  transform().SetLocalScale(restScale * kPressedScale);
  isPressed = true;
}

void RaceUIButton::OnTouchUp(engine::Vector2 /*position*/) {
  if (pressable) transform().SetLocalScale(restScale);
  isPressed = false;
}

void RaceUIButton::SetActive(bool active) { gameObject().SetActive(active); }

void RaceUIBoolButton::Awake() { restScale = transform().localScale(); }

void RaceUIBoolButton::OnTouchDown(engine::Vector2 /*position*/) {
  if (!pressable) return;
  // Scaled from restScale, not the current scale, so repeated touch-downs don't compound: a rest
  // scale of 1 gives 0.9 each time.
  transform().SetLocalScale(restScale * RaceUIButton::kPressedScale);
  isPressed = true;
}

void RaceUIBoolButton::OnTouchUp(engine::Vector2 /*position*/) {
  if (pressable) transform().SetLocalScale(restScale);
  isPressed = false;
}

void RaceUIBoolButton::SetActive(bool active) { gameObject().SetActive(active); }

void NitroButton::Show(const std::shared_ptr<engine::Sprite>& sprite) {
  // With no display set, presses still work without a look.
  if (engine::SpriteDisplay* display = underlay.Get()) display->SetSprite(sprite);
}

void NitroButton::OnTouchDown(engine::Vector2 position) {
  if (!pressable) return;
  MultiTouchButton::OnTouchDown(position);
  Show(pressedSprite);
  isPressed = true;
}

void NitroButton::OnTouchUp(engine::Vector2 /*position*/) {
  if (pressable) Show(releasedSprite);
  isPressed = false;
}

void NitroButton::SetActive(bool active) { gameObject().SetActive(active); }

// Clearing pressable also stops a later OnTouchUp from putting releasedSprite over the inactive
// one.
void NitroButton::SetDisabled() {
  pressable = false;
  Show(inactiveSprite);
}

void NitroButton::SetState(int /*state*/) { Show(isPressed ? pressedSprite : releasedSprite); }
