#pragma once
// Carried by a body kit's template when the kit brings exhausts of its own:
// the slots a race model spawns its nitro flames in once the kit is fitted.

#include <vector>

#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

class CarModelPartGroup : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> nitroEffectSlots;
};
