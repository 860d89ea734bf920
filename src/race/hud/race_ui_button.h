#pragma once
// The race HUD's touch controls. Each fires or reports on touch-down only
// while `pressable`; a touch-up always clears `isPressed` but restores the
// rest look only while still pressable, so a button locked mid-press keeps
// its held look until its owner changes it.

#include <memory>

#include "core/multi_touch_button.h"
#include "core/multi_touchable.h"
#include "engine/assets/sprite.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/world/object.h"

// An action button that shrinks while held.
class RaceUIButton : public MultiTouchButton {
 public:
  static constexpr float kPressedScale = 0.9f;

  void OnTouchDown(engine::Vector2 position) override;
  void OnTouchUp(engine::Vector2 position) override;
  void SetActive(bool active);

  // The scene scale, taken when the component is created.
  engine::Vector3 restScale;
  bool pressable = true;
  bool isPressed = false;

 protected:
  void Awake() override;
};

// A hold button whose state its owner polls every frame (the throttle pedal).
class RaceUIBoolButton : public MultiTouchable {
 public:
  void OnTouchDown(engine::Vector2 position) override;
  void OnTouchUp(engine::Vector2 position) override;
  void SetActive(bool active);

  engine::Vector3 restScale;
  bool pressable = true;
  bool isPressed = false;

 protected:
  void Awake() override;
};

// The nitro action button: pressed, released and inactive looks.
class NitroButton : public MultiTouchButton {
 public:
  void OnTouchDown(engine::Vector2 position) override;
  void OnTouchUp(engine::Vector2 position) override;
  void SetActive(bool active);
  // Locked for good (the nitro is used up).
  void SetDisabled();
  // The look that matches `isPressed`; the argument is not used.
  void SetState(int state);

  bool pressable = true;
  bool isPressed = false;
  engine::Ref<engine::SpriteDisplay> underlay;
  std::shared_ptr<engine::Sprite> pressedSprite;
  std::shared_ptr<engine::Sprite> releasedSprite;
  std::shared_ptr<engine::Sprite> inactiveSprite;

 private:
  void Show(const std::shared_ptr<engine::Sprite>& sprite);
};
