/*
 * Words the hint label to match the kind of filter at the centre, and shows or hides it; without a
 * label both calls do nothing.
 */
#include "garage/filter_display.h"

#include "engine/world/game_object.h"

std::string FilterDisplay::TierDigit(const std::string& id) { return id.size() > 1 ? id.substr(1, 1) : id; }

void FilterDisplay::SetFilter(CarFilterType kind, const std::string& id) {
  StringLabel* text = label.Get();
  if (!text) return;
  switch (kind) {
    case CarFilterType::Manufacturer:
      text->Refresh(kManufacturerTextId, {kManufacturerArgument});
      break;
    case CarFilterType::Tier:
      text->Refresh(kTierTextId, {TierDigit(id)});
      break;
    // A car filter leaves the label's previous text standing.
    case CarFilterType::Car:
      break;
  }
}

void FilterDisplay::SetActive(bool active) {
  if (StringLabel* text = label.Get()) text->gameObject().SetActive(active);
}
