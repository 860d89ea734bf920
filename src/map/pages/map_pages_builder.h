#pragma once
// The race map's part of the menu scene: the tier list with one page per
// tier, the tier title with its indicators, and the marker over the chosen
// pin, under the map pane's object. The pane wires what comes back into its
// own fields and fills the pages when it is first shown.

#include <cstdint>
#include <vector>

#include "content/race_tier.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "map/pages/chosen_race_indicator.h"
#include "map/pages/i_map_pane_events.h"
#include "map/pages/map_tier.h"
#include "map/pages/map_tier_display.h"
#include "map/pages/map_tier_list.h"

struct MapPagesParts {
  engine::Ref<MapTierList> list;
  // Index 0 is tier 1.
  std::vector<engine::Ref<MapTier>> tiers;
  engine::Ref<MapTierDisplay> tierDisplay;
  engine::Ref<ChosenRaceIndicator> chosenRaceIndicator;
};

// Units of the map's layout: pins and pages are placed in map units (a page
// is 1024 wide), and the whole map is scaled to the menu's world units.
namespace map_layout {
inline constexpr float PageWidth = 1024;
inline constexpr float ChangeTierThreshold = 150;
}  // namespace map_layout

MapPagesParts BuildMapPages(engine::Transform& parent, MapPaneLink pane, int32_t tierCount);

// The pins' templates.
void RegisterMapItemTemplates();
// The map pictures of the tiers' picture ids (a ladder's won picture and the
// bosses' own included), under "Sprites/Map/Prefabs/".
void RegisterMapPictures(const std::vector<RaceTier>& tiers);
