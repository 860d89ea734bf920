#pragma once
// A shine that sweeps across a sprite now and then: every `interval` seconds
// the underlay's "_Progress" runs from 0 to 1 over `time` seconds.

#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"

class SpriteShine : public engine::Behaviour {
 public:
  static constexpr const char* kProgress = "_Progress";

  engine::Ref<engine::SpriteDisplay> underlay;
  float time = 1;
  float interval = 5;

 protected:
  void Start() override;

 private:
  engine::Routine Shine();
};
