#pragma once
// The street-race rank chooser of the race information bar.

#include <memory>
#include <vector>

#include "content/race_variant.h"
#include "engine/assets/sprite.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "map/pages/i_map_pane_events.h"
#include "map/pages/rank_choose_item.h"

class RankChooser : public engine::Behaviour {
 public:
  // Items up to the rank pressable, the others faded.
  void SetMaxRank(ZoneRank rank);
  // The rank's item lit, the others not.
  void SetRank(ZoneRank rank);
  // SetRank, then the pane hears of it.
  void RankPicked(ZoneRank rank);
  void SetActive(bool active);

  MapPaneLink control;
  std::vector<engine::Ref<RankChooseItem>> items;
  std::vector<std::shared_ptr<engine::Sprite>> spritesOff;
  std::vector<std::shared_ptr<engine::Sprite>> spritesOn;
};
