#pragma once
// A touch target that calls a method of another behaviour by name, as a
// timed call with delay 0, when the finger lands: no input gate, no sound.
// The menus' own buttons (MenuButton) call on release instead.

#include <optional>

#include "core/touchable.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class Button : public Touchable {
 public:
  engine::Ref<engine::Behaviour> control;
  // Named with METHOD_NAME on control's class; none calls nothing.
  std::optional<engine::MethodDelegate> methodToCall;

  void OnTouchDown() override { CallAction(); }

 protected:
  // The action on a later frame, even with its delay of 0.
  void CallAction();
};
