#pragma once
// The buy button of a special promotion: the old and the new premium price,
// the per cent off and the cash bonus paid with the purchase.

#include <cstdint>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "text/string_label.h"

class SpecialPriceButtonGroup : public engine::Behaviour {
 public:
  static constexpr const char* kBonusTextId = "dealer_promo_bonus";

  engine::Ref<engine::TextLabel> oldPriceLabel;
  engine::Ref<engine::TextLabel> newPriceLabel;
  engine::Ref<engine::TextLabel> percentLabel;
  engine::Ref<StringLabel> bonusLabel;

  void SetActive(bool active) { gameObject().SetActive(active); }
  void Set(int32_t oldPremium, int32_t newPremium, int32_t cashBonus, int32_t discountPercent);
};
