#pragma once
// A plain component that calls a method by name as soon as the pointer goes
// down on its own collider: no input gate, no sound.

#include <optional>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class ButtonNew : public engine::Behaviour {
 public:
  engine::Ref<engine::Behaviour> control;
  std::optional<engine::MethodDelegate> methodToCall;

 protected:
  void OnPointerDown() override;
};
