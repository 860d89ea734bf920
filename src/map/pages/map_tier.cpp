/*
 * Builds the pins of one tier and keeps them in step with the player's career. Init stores the
 * pane link; CreateItems then makes the pins and ends in Refresh, which can be run again whenever
 * progress changes. The pins sit in one map keyed by kind, so later calls look a pin up by kind
 * and pass over kinds the page does not have. A tap given to ItemPressed goes on to the menu for
 * the mechanic and to the pane for a race.
 */
#include "map/pages/map_tier.h"

#include "engine/world/game_object.h"
#include "live/daily_manager.h"
#include "map/pages/boss_race_map_item.h"
#include "map/pages/map_tier_list.h"
#include "map/pages/mechanic_map_item.h"
#include "map/pages/ranking_race_map_item.h"
#include "map/pages/street_race_map_item.h"
#include "menu/control/menu_control.h"
#include "race/career/race_manager.h"

namespace {

// Three kinds have a pin class of their own, the rest share the plain race pin.
// RaceMapItem::Create(kind) sets the type itself; the other three get it after the switch, because
// AddItem files the pin under its type.
RaceMapItem* MakeRaceItem(MapItemType kind) {
  RaceMapItem* item = nullptr;
  switch (kind) {
    case MapItemType::RaceInfluence:
      item = RankingRaceMapItem::Create();
      break;
    case MapItemType::RaceBoss:
      item = BossRaceMapItem::Create();
      break;
    case MapItemType::RaceZone:
      item = StreetRaceMapItem::Create();
      break;
    default:
      return RaceMapItem::Create(kind);
  }
  if (item) item->type = kind;
  return item;
}

// The kinds whose races online players can be met in.
bool HasOnlineLook(MapItemType kind) {
  switch (kind) {
    case MapItemType::RaceInfluence:
    case MapItemType::RaceZone:
    case MapItemType::RaceModified:
    case MapItemType::RaceLimited:
    case MapItemType::RaceMaster:
      return true;
    default:
      return false;
  }
}

}  // namespace

void MapTier::Init(MapPaneLink pane) { control = pane; }

void MapTier::CreateItems(RaceTier& tier) {
  // A pointer to the caller's tier, not a copy: the tier must outlive the page, and Refresh reads
  // its later changes through it.
  tierData = &tier;
  CreateRaceItem(MapItemType::RaceBoss, tier.bossRaceGroup);
  CreateRaceItem(MapItemType::RaceZone, tier.zoneRaceGroup);
  CreateRaceItem(MapItemType::RaceInfluence, tier.influenceRaceGroup);
  CreateRaceItem(MapItemType::RaceDaily, tier.dailyRaceGroup);
  CreateRaceItem(MapItemType::RaceModified, tier.modifiedGroup);
  CreateRaceItem(MapItemType::RaceLimited, tier.limitedRaceGroup);
  CreateRaceItem(MapItemType::RaceMaster, tier.masterRaceGroup);
  CreateMechanic(tier.mechanicPosition.x, tier.mechanicPosition.y, tier.mechanicUnlocked, tier.mechanicScale);
  Refresh();
}

void MapTier::CreateRaceItem(MapItemType kind, const RaceGroupBase& group) {
  RaceMapItem* item = MakeRaceItem(kind);
  if (!item) return;
  AddItem(*item);
  // The position set here and the scale below are local, so they count in the space of the anchor
  // that AddItem has just hung the pin under.
  item->Setup(group);
  // The boss pin keeps whatever scale it has after Setup; the group's map scale is for the other
  // kinds.
  if (kind != MapItemType::RaceBoss) item->transform().SetLocalScale({group.mapScale, group.mapScale, group.mapScale});
  if (HasOnlineLook(kind)) item->SetMultiplayer();
  // A locked group still gets its pin, filed and filled but switched off, so GetItem finds it
  // later.
  if (!group.isUnlocked) item->SetActive(false);
}

void MapTier::CreateMechanic(float x, float y, bool unlocked, float scale) {
  MechanicMapItem* item = MapItem::CreateMechanic();
  if (!item) return;
  AddItem(*item);
  item->transform().SetLocalPosition({x, y, 0});
  item->transform().SetLocalScale({scale, scale, scale});
  if (!unlocked) item->SetActive(false);
}

void MapTier::AddItem(MapItem& item) {
  item.transform().SetParent(itemsAnchor.Get(), false);
  item.SetControl(this);
  // Filed by type, which must be set by now; a later pin of the same kind takes the entry over.
  items[item.type] = &item;
  // A swipe that starts on a pin scrolls the map.
  item.SetRoller(gameObject().GetComponentInParent<MapTierList>());
}

RaceMapItem* MapTier::GetRaceItem(MapItemType kind) const {
  if (!IsRaceItem(kind)) return nullptr;
  return dynamic_cast<RaceMapItem*>(GetItem(kind));
}

MapItem* MapTier::GetItem(MapItemType kind) const {
  const auto found = items.find(kind);
  return found == items.end() ? nullptr : found->second.Get();
}

// Switches the anchor that holds the pins and leaves each pin's own active flag alone.
void MapTier::SetLocked(bool locked) {
  if (engine::Transform* anchor = itemsAnchor.Get()) anchor->gameObject().SetActive(!locked);
}

void MapTier::Refresh() {
  if (!tierData) return;
  RaceManager& career = RaceManager::Instance();
  // With tier 3 unlocked, the pages of tiers 1 to 3 show their pins and the page of tier 4 hides
  // them.
  SetLocked(tierData->Tier() > career.UnlockedTier());

  if (MapItem* daily = GetItem(MapItemType::RaceDaily)) {
    // The daily pin takes taps even when no daily race can be run; only its grey look tells the
    // difference.
    daily->SetClickable(true);
    daily->SetGrayedOut(!DailyManager::Instance().CanRace());
  }
  if (MapItem* modified = GetItem(MapItemType::RaceModified)) {
    // Needs both the career's unlock and this tier's boss races completed; the debug flag
    // overrides the two.
    const bool visible = career.debugUnlockRaces ||
                         (career.IsModifiedUnlocked() && tierData->bossRaceGroup.IsCompleted());
    modified->SetActive(visible);
    if (visible) modified->SetClickable(tierData->modifiedGroup.CanRace());
  }
  if (MapItem* limited = GetItem(MapItemType::RaceLimited))
    limited->SetActive(career.debugUnlockRaces || career.IsLimitedUnlocked());
  if (MapItem* street = GetItem(MapItemType::RaceZone)) street->Refresh();
  // The tutorial opens the mechanic while the map stands: the pin follows.
  if (MapItem* mechanic = GetItem(MapItemType::Mechanic)) mechanic->SetActive(tierData->mechanicUnlocked);
  // An unlocked tier above the last one means the career is finished: the master pin comes up and
  // the boss pin goes. The boss pin is only hidden here, not shown again.
  const bool allTiersDone = career.UnlockedTier() > RaceManager::kMaxTier;
  if (MapItem* master = GetItem(MapItemType::RaceMaster)) master->SetActive(allTiersDone);
  if (allTiersDone)
    if (MapItem* boss = GetItem(MapItemType::RaceBoss)) boss->SetActive(false);
}

// The kinds match those of HasOnlineLook, so a kind added there belongs in this list too.
void MapTier::RefreshMultiplayerStatus() {
  for (MapItemType kind : {MapItemType::RaceInfluence, MapItemType::RaceZone, MapItemType::RaceLimited,
                           MapItemType::RaceModified, MapItemType::RaceMaster})
    if (RaceMapItem* item = GetRaceItem(kind)) item->SetMultiplayer();
}

void MapTier::ConnectionState(const std::string& /*ignored*/) { RefreshMultiplayerStatus(); }

void MapTier::ItemPressed(MapItem& item) {
  if (item.type == MapItemType::Mechanic) {
    if (MenuControl* menu = MenuControl::instance.Get()) menu->ShowMechanic(MechanicPaneMode::Race);
    return;
  }
  // The cast gives null for a pin that is not a race pin, and such a tap is dropped.
  auto* race = dynamic_cast<RaceMapItem*>(&item);
  IMapPaneEvents* pane = control.Get();
  if (race && pane) pane->PlayerSelectedRace(*race);
}
