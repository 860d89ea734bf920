#pragma once
// The race map, the screen every career race starts from: one page per tier
// that the player swipes between, the tier's title, the marker over the
// chosen pin and the information bar with the race button. It decides which
// tier opens and which pin is chosen there, what a tap on a pin does, and
// hands the chosen race to the menus' race start (or to online play). A tier
// just unlocked is presented: a slow roll to it, its boss's greeting and,
// for tiers 2 and 3, word of the race kind it opens; other openings may
// offer a free-fuel video or ask for a store rating.
//
// The last shown tier and the kind of the last race started outlive the
// pane, which the menu scene makes anew after every race.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "map/pages/i_map_pane_events.h"
#include "map/pages/map_item_type.h"
#include "menu/control/pane.h"

class ChosenRaceIndicator;
class MapTier;
class MapTierDisplay;
class MapTierList;
class RaceData;
class RaceInfoBar;
class RaceMapItem;
class RaceTier;

class MapPane : public Pane, public IMapPaneEvents {
  CALLABLE_METHODS(MapPane, Pane, Refresh, RaceAction, WatchAdFromPopup, InformAboutNewModes)

 public:
  // The new-tier roll's length, in seconds.
  static constexpr float kDemoRollSeconds = 5;
  // Fuel at or under which a free-fuel video is offered.
  static constexpr int32_t kLowFuel = 4;

  MapPane() { type = PaneType::Map; }

  void WillShow() override;
  void ShowFinished() override;
  void Refresh() override;

  // IMapPaneEvents.
  void TierChanged(int32_t tier) override;
  void SlowRollFinished() override;
  void PlayerSelectedRace(RaceMapItem& item) override;
  void ZoneRankChosen(int32_t rank) override;

  // Starts the chosen pin's race; also the race button's action.
  void RaceAction();
  // The pin of that kind on the shown tier, when it has one.
  void ForceSelect(MapItemType kind);
  // The free-fuel offer's video.
  void WatchAdFromPopup();
  // The race kind a tier's unlock opens, after its boss's greeting.
  void InformAboutNewModes();
  void PlayerAuthenticatedAnd(const std::string& ignored);

  // Across menu scenes, for the whole run.
  static std::optional<MapItemType>& lastRaceType();
  static std::optional<int32_t>& lastShownTier();

  // Scene references.
  engine::Ref<RaceInfoBar> raceInfoBar;
  std::vector<engine::Ref<MapTier>> tiers;
  engine::Ref<ChosenRaceIndicator> chosenRaceIndicator;
  engine::Ref<MapTierList> list;
  engine::Ref<MapTierDisplay> tierDisplay;

  // Set only while an unlocked tier shows.
  RaceTier* currentTierData = nullptr;
  int32_t currentTierIndex = 0;
  std::shared_ptr<RaceData> currentChosenRace;
  // The one-time set-up of the pages has run.
  bool setUp = false;
  engine::Ref<RaceMapItem> selectedItem;
  std::optional<int32_t> pendingDemoTier;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Setup();
  void ShowLastTier();
  void ShowTier(int32_t tier);
  void SelectFirstRace(RaceTier& tier);
  void SelectLastRace(RaceTier& tier);
  void SelectRace(RaceMapItem& item);
  void LoadRaceInfo(MapItemType kind);
  void PlayNewTierDemo(int32_t pageIndex);
  void SetupDailyRefresh();
  RaceMapItem* ShownPageItem(MapItemType kind) const;

  engine::Subscription signedIn;
};
