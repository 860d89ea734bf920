// The race map's ranking look, redrawn when online play loads a tier's
// boards or the network comes and goes.

#include "map/map_pane.h"
#include "map/pages/map_tier.h"
#include "map/pages/race_map_item.h"
#include "menu_scene/menu_scene_control.h"

void MenuSceneControl::RefreshMultiplayerStatus() {
  MapPane* map = mapPane.Get();
  if (!map) return;
  for (const engine::Ref<MapTier>& tier : map->tiers) {
    // A tier gone from the map ends the redraw.
    if (!tier) return;
    tier->RefreshMultiplayerStatus();
  }
}

void MenuSceneControl::CheckMultiplayerLoadStatus(int32_t tier) {
  MapPane* map = mapPane.Get();
  if (!map || tier < 1 || static_cast<size_t>(tier) > map->tiers.size()) return;
  MapTier* page = map->tiers[static_cast<size_t>(tier - 1)].Get();
  engine::Transform* anchor = page ? page->itemsAnchor.Get() : nullptr;
  if (!anchor) return;
  for (RaceMapItem* item : anchor->gameObject().GetComponentsInChildren<RaceMapItem>(true))
    item->CheckMultiplayerLoadStatus(tier);
}
