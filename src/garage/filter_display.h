#pragma once
// The line under the dealer's filter strip that says what a tap on the
// centre item will show.

#include <string>

#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "garage/car_filter_type.h"
#include "text/string_label.h"

class FilterDisplay : public engine::Behaviour {
 public:
  static constexpr const char* kManufacturerTextId = "dealer_tap_to_see_cars_manu";
  static constexpr const char* kTierTextId = "dealer_tap_to_see_cars_tier";
  static constexpr const char* kManufacturerArgument = "THIS MANU";

  engine::Ref<engine::SpriteDisplay> picRenderer;
  engine::Ref<StringLabel> label;

  void SetFilter(CarFilterType kind, const std::string& id);
  void SetActive(bool active);
  // "T4" gives "4", "1" gives "1".
  static std::string TierDigit(const std::string& id);
};
