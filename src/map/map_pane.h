#pragma once
// The race map: the tiers, their races and the race information bar. So far a bare pane
// registered under its type; its contents come with its own screen.

#include <cstdint>

#include "map/pages/i_map_pane_events.h"
#include "menu/control/pane.h"

class MapPane : public Pane, public IMapPaneEvents {
 public:
  MapPane() { type = PaneType::Map; }

  void PlayerSelectedRace(RaceMapItem& /*item*/) override {}
  void TierChanged(int32_t /*tier*/) override {}
  void SlowRollFinished() override {}
  void ZoneRankChosen(int32_t /*rank*/) override {}
};
