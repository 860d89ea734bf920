/*
 * Draws a random number, adds it to the stored key list through BarList and saves.
 */
#include "devtools/test_scene/promotion_debug.h"

#include <random>
#include <string>

#include "engine/assets/preferences.h"
#include "social/bar_list.h"
#include "social/key_promotion.h"

void PromotionDebug::AddKey() {
  // Seeded once, so later calls continue the same sequence.
  static std::mt19937 random{std::random_device{}()};
  // Both bounds can be drawn.
  std::uniform_int_distribution<int> draw(1000000, 3999999);
  const std::string stored = engine::Preferences::GetString(KeyPromotion::kKeysKey, "");
  engine::Preferences::SetString(KeyPromotion::kKeysKey, BarList::Add(stored, std::to_string(draw(random))));
  engine::Preferences::Save();
}
