#pragma once
// One page of the race map: the pins of one tier over its map picture. It
// makes one pin per race group of the tier and the mechanic's, shows them by
// the player's progress, and hands race taps to the map pane and the
// mechanic's tap to the mechanic screen.

#include <map>
#include <string>

#include "content/race_tier.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "map/pages/i_map_pane_events.h"
#include "map/pages/map_item.h"
#include "map/pages/map_item_type.h"
#include "map/pages/race_map_item.h"

class MapTier : public engine::Behaviour {
  CALLABLE_METHODS(MapTier, engine::Behaviour, RefreshMultiplayerStatus, ConnectionState)

 public:
  void Init(MapPaneLink pane);
  // Once per map set-up: the tier's pins, then Refresh.
  void CreateItems(RaceTier& tier);
  void CreateRaceItem(MapItemType kind, const RaceGroupBase& group);
  void CreateMechanic(float x, float y, bool unlocked, float scale);
  void AddItem(MapItem& item);
  // None when the page has no race pin of that kind.
  RaceMapItem* GetRaceItem(MapItemType kind) const;
  MapItem* GetItem(MapItemType kind) const;
  void SetLocked(bool locked);
  // Which pins show, from the player's progress.
  void Refresh();
  void RefreshMultiplayerStatus();
  void ConnectionState(const std::string& ignored);
  void ItemPressed(MapItem& item);

  MapPaneLink control;
  std::map<MapItemType, engine::Ref<MapItem>> items;
  engine::Ref<engine::Transform> itemsAnchor;
  RaceTier* tierData = nullptr;
};
