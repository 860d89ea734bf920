#pragma once
// A pop-and-fade for a finish sprite: a copy of it grows and fades out.

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
}  // namespace engine

class FinishDisplay : public engine::Behaviour {
 public:
  // The copy stays, at alpha 0, after the effect.
  void Play();

  // Set on the scene: an object with a sprite display.
  engine::Ref<engine::GameObject> finishDisplay;
  float time = 1;
  float scaleFactor = 2;
};
