#pragma once
// An inert stand-in where an item holds a roller and an input flag but
// reacts to nothing.

#include "engine/math/vector2.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "menu/widgets/roller.h"

class RollerButtonComponent : public engine::Behaviour {
 public:
  engine::Ref<Roller> roller;
  bool isInputValid = false;

  void Pressed() {}
  void Released() {}
  void Dragged(engine::Vector2 /*pointer*/) {}
};
