#pragma once
// The race map's title: the shown tier's name and a row of indicators, the
// shown tier's larger and brighter.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "text/string_label.h"

class MapTierDisplay : public engine::Behaviour {
 public:
  static constexpr float ShownScale = 1.5f;
  static constexpr float DimAlpha = 0.6f;

  // Takes the first indicator's scale; before the first SetTier.
  void Init();
  // Tiers from 1.
  void SetTier(int32_t tier);
  static std::string GetTierStringId(int32_t tier);

  engine::Ref<StringLabel> label;
  std::vector<engine::Ref<engine::Transform>> tierIndicators;
  engine::Vector3 indicatorScale{1, 1, 1};
};
