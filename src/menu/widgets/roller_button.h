#pragma once
// A touch target on an item of a strip: drags scroll the strip's roller, and
// a short tap that stayed in its dead zone calls the item's method by name.
// No menu input gate, no sound, no tutorial gate.

#include <optional>

#include "core/touchable.h"
#include "engine/math/vector2.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/widgets/roller.h"

class RollerButton : public Touchable {
 public:
  // A press held this long is a hold, not a tap.
  static constexpr float kTapSeconds = 0.5f;

  engine::Ref<Roller> roller;
  engine::Ref<engine::Behaviour> control;
  std::optional<engine::MethodDelegate> methodToCall;
  float pressTime = 0;
  bool isDragged = false;
  engine::Vector2 pressPosition;
  // A radius in pixels until creation, then squared in screen heights.
  float deadzone = 100;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

 protected:
  void Awake() override;
};
