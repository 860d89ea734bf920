#pragma once
// Scrolls a renderer's main texture: `fps` times a second the offset moves by
// `offsetSpeed`, each component kept within 0..1, so it scrolls by
// offsetSpeed × fps per second for the life of the object.

#include <memory>

#include "engine/assets/material.h"
#include "engine/math/vector2.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"

class AnimatedTextureOffsets : public engine::Behaviour {
 public:
  CALLABLE_METHODS(AnimatedTextureOffsets, engine::Behaviour, Step)

  // One scroll step.
  void Step();

  engine::Vector2 offsetSpeed;
  float fps = 1;

  engine::Vector2 offset() const { return current; }
  const std::shared_ptr<engine::Material>& material() const { return mat; }

 protected:
  void Start() override;

 private:
  engine::Vector2 current;
  std::shared_ptr<engine::Material> mat;
};
