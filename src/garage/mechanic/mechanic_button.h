#pragma once
// One of the mechanic's boost offers: the races it boosts, its premium cost
// beside the currency icon, or, as the tutorial's free first offer, the word
// "free" in the middle without the icon.

#include "content/mechanic_data.h"
#include "engine/world/object.h"
#include "menu/widgets/menu_button.h"

namespace engine {
class SpriteDisplay;
class TextLabel;
}  // namespace engine
class StringLabel;

class MechanicButton : public MenuButton {
 public:
  static constexpr const char* kFreeTextId = "upgrades_free";

  // Its one parameter is the race count.
  engine::Ref<StringLabel> raceCountDisplay;
  engine::Ref<engine::TextLabel> costDisplay;
  // The premium-currency icon beside the cost.
  engine::Ref<engine::SpriteDisplay> icon;
  // The cost's local x beside the icon; without the icon it stands at 0.
  float pricedCostX = 0;

  void SetData(const MechanicHelpData& data);
  void SetFree(const MechanicHelpData& data);

 private:
  void SetRaceCount(const MechanicHelpData& data);
};
