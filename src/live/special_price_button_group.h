#pragma once
// The buy button of a special promotion: the old and the new premium price,
// the per cent off and the cash bonus paid with the purchase, its cash icon
// inline.

#include <cstdint>
#include <string>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "text/rich_string_label.h"

class SpecialPriceButtonGroup : public engine::Behaviour {
 public:
  static constexpr const char* kBonusTextId = "dealer_promo_bonus";

  engine::Ref<engine::TextLabel> inactivePriceDisplay;
  engine::Ref<engine::TextLabel> activePriceDisplay;
  engine::Ref<engine::TextLabel> discountDisplay;
  engine::Ref<RichStringLabel> bonusDisplay;

  void SetActive(bool active) { gameObject().SetActive(active); }
  void Set(int32_t oldPremium, int32_t newPremium, int32_t cashBonus, int32_t discountPercent);

  // The bonus text: the black cash token drawn as the cash icon.
  static std::string BonusText(int32_t cashBonus);
};
