#pragma once
// The cash bonus a decal or body kit brings, shown beside its price.

#include <cstdint>

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class TextLabel;
}

class DecalBonusDisplay : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> bonusDisplay;

  void SetActive(bool active);
  void SetBonus(int64_t amount);
};
