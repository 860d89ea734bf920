/*
 * Decides which tier and which race pin are chosen on the map, and starts the chosen race.
 * WillShow sets the pages up once and then picks a tier; swipes and taps arrive as events from the
 * pages. Tier choices run through ShowTier, which on an unlocked tier picks a kind of race and
 * passes its pin to SelectRace, and that fills the bar and currentChosenRace for RaceAction to
 * use. ShowFinished then plays a new tier's demo or makes an offer. Tiers count from 1 and page
 * indexes from 0, so conversions between them recur throughout.
 */
#include "map/map_pane.h"

#include <algorithm>
#include <string>

#include "ads/ad_manager.h"
#include "content/race_groups.h"
#include "content/race_tier.h"
#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "engine/world/resettable_static.h"
#include "engine/world/transform.h"
#include "garage/car_manager.h"
#include "live/daily_manager.h"
#include "map/info/race_info_bar.h"
#include "map/pages/chosen_race_indicator.h"
#include "map/pages/map_tier.h"
#include "map/pages/map_tier_display.h"
#include "map/pages/map_tier_list.h"
#include "map/pages/race_map_item.h"
#include "menu/control/menu_control.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "online/game_service_event_relay.h"
#include "online/multiplayer_controller.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"
#include "services/connectivity.h"
#include "services/standard_rater.h"

namespace {

// The tiers below which a boss pin gives way to the master pin: all five won.
constexpr int32_t kMasterAfterTier = 5;
constexpr const char* kRaterTrigger = "show_apprater_1";

// Empty means nothing is remembered: no race started since the last tier change, or no tier shown
// yet. The tier counts from 1.
struct Remembered {
  std::optional<MapItemType> lastRaceType;
  std::optional<int32_t> lastShownTier;
};

// Kept per class rather than per pane, and returned by reference so that the accessors below can
// be assigned to.
Remembered& Memory() { return engine::ResettableStatic<MapPane, Remembered>(); }

// Points into the tier itself, so the result lives no longer than the tier. Mechanic has no race
// group and gives null, which callers must check.
RaceGroupBase* GroupOf(RaceTier& tier, MapItemType kind) {
  switch (kind) {
    case MapItemType::RaceInfluence:
      return &tier.influenceRaceGroup;
    case MapItemType::RaceBoss:
      return &tier.bossRaceGroup;
    case MapItemType::RaceZone:
      return &tier.zoneRaceGroup;
    case MapItemType::RaceModified:
      return &tier.modifiedGroup;
    case MapItemType::RaceDaily:
      return &tier.dailyRaceGroup;
    case MapItemType::RaceLimited:
      return &tier.limitedRaceGroup;
    case MapItemType::RaceMaster:
      return &tier.masterRaceGroup;
    case MapItemType::Mechanic:
      break;
  }
  return nullptr;
}

// A character popup that the back key closes without an action.
CharacterPopup* CharacterQuestion(const std::string& character, const std::string& labelId, const std::string& bodyId,
                                  std::function<void()> onClose) {
  CharacterPopup* popup = PopupManager::GetCleanCharPopup();
  // The caller gets null too and must not set buttons; onClose is then dropped without being
  // called.
  if (!popup) return nullptr;
  popup->Init(std::move(onClose));
  popup->SetPic(character);
  popup->SetLabel(labelId);
  popup->SetBody(bodyId);
  return popup;
}

}  // namespace

std::optional<MapItemType>& MapPane::lastRaceType() { return Memory().lastRaceType; }

std::optional<int32_t>& MapPane::lastShownTier() { return Memory().lastShownTier; }

void MapPane::OnEnable() {
  Pane::OnEnable();
  engine::Ref<MapPane> self(this);
  // The handler holds a Ref and tests it, so a sign-in that arrives after the pane is gone does
  // nothing.
  signedIn = GameServiceEventRelay::authenticationSucceeded.Subscribe([self](const std::string& name) {
    if (self) self->PlayerAuthenticatedAnd(name);
  });
}

void MapPane::OnDisable() {
  signedIn.Reset();
  Pane::OnDisable();
}

void MapPane::WillShow() {
  Pane::WillShow();
  // Both branches end in ShowTier, so a tier is picked before the bar is refreshed and the list
  // snaps to its page. Setup runs once per pane because it creates the pins.
  if (!setUp) {
    if (tierDisplay) tierDisplay->Init();
    Setup();
    setUp = true;
  } else {
    Refresh();
    ShowLastTier();
  }
  if (raceInfoBar) raceInfoBar->Refresh();
  if (list) list->SnapToCurrentElement();
}

// Pairs pages and tiers by position and stops at the shorter list. With five pages and six tiers,
// the sixth tier has no pins, and ShownPageItem returns null for it.
void MapPane::Setup() {
  std::vector<RaceTier>& tierDatas = RaceManager::Instance().GetTierDatas();
  for (size_t i = 0; i < tierDatas.size() && i < tiers.size(); ++i) {
    MapTier* page = tiers[i].Get();
    if (!page) continue;
    page->Init(MapPaneLink(this));
    page->CreateItems(tierDatas[i]);
  }
  if (tiers.size() < tierDatas.size())
    Debug::LogWarning(GetTag() + "the map has pages for " + std::to_string(tiers.size()) + " of " +
                      std::to_string(tierDatas.size()) + " tiers");
  if (list) {
    list->Init();
    // Comes before ShowTier, which then forces the list to the page that is wanted.
    list->MoveToEnd();
  }
  // A tier waiting for its demo is not shown at once; the map opens one tier below so that the
  // roll has somewhere to start. For pending tier 3, tier 2 is shown here and ShowFinished rolls
  // to page index 2, which is tier 3.
  pendingDemoTier = RaceManager::Instance().GetLowestPendingDemoTier();
  if (pendingDemoTier)
    ShowTier(*pendingDemoTier - 1);
  else
    ShowLastTier();
}

void MapPane::ShowLastTier() {
  // A reference into the static memory, so setting it to 1 during the tutorial is remembered at
  // once. Otherwise the remembered tier wins, and the current car's tier is used only when there
  // is none.
  std::optional<int32_t>& last = lastShownTier();
  if (!TutorialManager::Instance().IsDone() && !last) last = 1;
  ShowTier(last ? *last : CarManager::Instance().CurrentPlayerCarTier());
}

// Accepts any number: with five tiers, 7 becomes 5 and 0 becomes 1. The inner max keeps the upper
// bound at 1 when there are no tiers, since std::clamp needs its bounds in order.
void MapPane::ShowTier(int32_t tier) {
  // A tier the content does not have (a car above its tiers, a tier
  // remembered from other content) shows the nearest one.
  tier = std::clamp(tier, 1, std::max<int32_t>(1, RaceManager::Instance().TierCount()));
  lastShownTier() = tier;
  if (raceInfoBar) raceInfoBar->currentTier = tier;
  // Set before a race is selected, because ShownPageItem looks for the pin on this page.
  currentTierIndex = tier - 1;
  RaceManager& career = RaceManager::Instance();
  if (tier > career.UnlockedTier()) {
    // The chosen race stays as it was.
    if (raceInfoBar) raceInfoBar->SetForLocked(tier, "");
  } else if (RaceTier* data = career.GetTierData(tier)) {
    // Also needed before the selection: LoadRaceInfo reads the tier from here.
    currentTierData = data;
    if (lastRaceType())
      SelectLastRace(*data);
    else
      SelectFirstRace(*data);
    if (raceInfoBar) raceInfoBar->SetForUnlocked();
  }
  if (tierDisplay) tierDisplay->SetTier(tier);
  if (list) list->ForceCurrentElementIndex(currentTierIndex);
}

// The first kind that can be raced wins, in the order master, boss, influence, daily, modified,
// limited. The zone race is the fallback and is taken without asking whether it can be raced.
void MapPane::SelectFirstRace(RaceTier& tier) {
  const RaceManager& career = RaceManager::Instance();
  MapItemType kind = MapItemType::RaceZone;
  // The comparison is strict, so the master race comes up only once tier 6 is unlocked.
  if (tier.masterRaceGroup.CanRace() && career.UnlockedTier() > kMasterAfterTier)
    kind = MapItemType::RaceMaster;
  else if (tier.bossRaceGroup.CanRace())
    kind = MapItemType::RaceBoss;
  else if (tier.influenceRaceGroup.CanRace())
    kind = MapItemType::RaceInfluence;
  else if (DailyManager::Instance().CanRace())
    kind = MapItemType::RaceDaily;
  else if (tier.modifiedGroup.CanRace() && career.IsModifiedUnlocked())
    kind = MapItemType::RaceModified;
  else if (tier.limitedRaceGroup.CanRace() && career.IsLimitedUnlocked())
    kind = MapItemType::RaceLimited;
  // A page without that pin leaves the earlier choice untouched.
  if (RaceMapItem* item = ShownPageItem(kind)) SelectRace(*item);
}

void MapPane::SelectLastRace(RaceTier& tier) {
  // Dereferenced unchecked, so callers must make sure a kind is remembered, as ShowTier does.
  const MapItemType kind = *lastRaceType();
  bool raceable = false;
  // Daily races are asked of DailyManager, not of the tier's own daily group, as in
  // SelectFirstRace. A kind without a group counts as not raceable and falls back to the first
  // race.
  if (kind == MapItemType::RaceDaily)
    raceable = DailyManager::Instance().CanRace();
  else if (const RaceGroupBase* group = GroupOf(tier, kind))
    raceable = group->CanRace();
  if (!raceable) {
    SelectFirstRace(tier);
    return;
  }
  if (RaceMapItem* item = ShownPageItem(kind)) SelectRace(*item);
}

void MapPane::SelectRace(RaceMapItem& item) {
  // The old pin stops only if it is a different one, so choosing the same pin again does not halt
  // its animation. selectedItem is replaced last, because this line still needs the old value.
  if (RaceMapItem* previous = selectedItem.Get(); previous && previous != &item) previous->ToggleAnim(false);
  item.ToggleAnim(true);
  if (chosenRaceIndicator) chosenRaceIndicator->SetItem(item.transform());
  if (!item.IsActive()) item.SetActive(true);
  LoadRaceInfo(item.type);
  selectedItem = &item;
}

void MapPane::LoadRaceInfo(MapItemType kind) {
  // Without a tier or a race group, the bar and currentChosenRace both keep what they had.
  if (!currentTierData) return;
  RaceGroupBase* group = GroupOf(*currentTierData, kind);
  if (!group) return;
  if (raceInfoBar) raceInfoBar->LoadRace(*group);
  currentChosenRace = group->GetCurrentRaceData();
}

RaceMapItem* MapPane::ShownPageItem(MapItemType kind) const {
  // The index follows the content's tiers and can lie past the last page when there are fewer
  // pages than tiers.
  if (currentTierIndex < 0 || static_cast<size_t>(currentTierIndex) >= tiers.size()) return nullptr;
  const MapTier* page = tiers[static_cast<size_t>(currentTierIndex)].Get();
  return page ? page->GetRaceItem(kind) : nullptr;
}

void MapPane::TierChanged(int32_t tier) {
  // Forgetting the last kind makes ShowTier pick the new tier's first available race instead of
  // repeating the old kind.
  lastRaceType().reset();
  ShowTier(tier);
}

void MapPane::PlayerSelectedRace(RaceMapItem& item) {
  // The first tap on a pin only selects it; a second tap on the same pin opens the daily pane or
  // starts the race.
  if (&item != selectedItem.Get()) {
    SelectRace(item);
  } else if (item.type == MapItemType::RaceDaily) {
    if (MenuControl* menu = MenuControl::instance.Get()) menu->ShowPane(PaneType::Daily, true);
  } else {
    RaceAction();
  }
}

void MapPane::RaceAction() {
  RaceMapItem* item = selectedItem.Get();
  // The map may open on a locked tier before any pin was chosen.
  if (!item) return;
  MenuControl* menu = MenuControl::instance.Get();
  if (item->type == MapItemType::RaceDaily) {
    if (menu) menu->ShowPane(PaneType::Daily, true);
    return;
  }
  // Remembered before the race starts, so a map built afterwards can offer the same kind again.
  // Daily has returned by now and is not stored here.
  lastRaceType() = item->type;
  if (!currentChosenRace) return;
  // GoRaceMultiplayer is called only when online play is possible; if it returns true, the menu's
  // own race start is skipped.
  const bool online =
      MultiplayerController::CanUseMultiplayer() && MultiplayerController::GoRaceMultiplayer(*currentChosenRace);
  if (!online && menu) menu->GoRace(currentChosenRace);

  // What follows only reports first-session races. In the ZoneRace step, "1st_session_street" is
  // sent with gorace_street set to 1; steps outside the three pairs report nothing.
  if (!GameSessionInfo::IsFirst()) return;
  const char* eventName = nullptr;
  const char* parameter = nullptr;
  switch (TutorialManager::Instance().Step()) {
    case TutorialStep::ZoneRace:
    case TutorialStep::ZoneRaceExplained:
      eventName = "1st_session_street";
      parameter = "gorace_street";
      break;
    case TutorialStep::InfluenceRace:
    case TutorialStep::InfluenceRaceExplained:
      eventName = "1st_session_ranking";
      parameter = "gorace_ranking";
      break;
    case TutorialStep::BossRace:
    case TutorialStep::BossRaceExplained:
      eventName = "1st_session_boss";
      parameter = "gorace_boss";
      break;
    default:
      return;
  }
  AnalyticsParameters started;
  started[parameter] = int64_t{1};
  Analytics::AddPendingEvent(eventName, started);
}

void MapPane::ZoneRankChosen(int32_t rank) {
  if (!currentTierData) return;
  ZoneRaceGroup& street = currentTierData->zoneRaceGroup;
  street.SetRank(static_cast<ZoneRank>(rank));
  // Read again after SetRank, as the race held until now belongs to the earlier rank.
  currentChosenRace = street.GetCurrentRace();
  if (raceInfoBar) raceInfoBar->Refresh();
}

void MapPane::ForceSelect(MapItemType kind) {
  if (RaceMapItem* item = ShownPageItem(kind)) SelectRace(*item);
}

void MapPane::ShowFinished() {
  Pane::ShowFinished();
  // At most one thing happens per opening: the demo, else the fuel offer, else the rating request.
  if (pendingDemoTier) {
    PlayNewTierDemo(*pendingDemoTier - 1);
    return;
  }
  // Fuel of 4 qualifies and 5 does not. The flag lives in GameSessionInfo and is set before the
  // popup is made, so a newly built pane does not ask again.
  if (PlayerData::Fuel() <= kLowFuel && !GameSessionInfo::askedAboutLowFuel && AdManager::IsVideoAdReady()) {
    GameSessionInfo::askedAboutLowFuel = true;
    if (CharacterPopup* popup = CharacterQuestion("agent", "popup_get_fuel", "popup_watch_movie", nullptr)) {
      engine::Ref<MapPane> self(this);
      popup->SetButtons({PopupButtonParams(PopupButtonVariant::Grey, nullptr, true, "popup_no_thanks"),
                         PopupButtonParams(
                             PopupButtonVariant::Orange,
                             [self] {
                               if (self) self->WatchAdFromPopup();
                             },
                             true, "popup_ok")});
    }
    return;
  }
  StandardRater* rater = StandardRater::Instance();
  if (rater && rater->CanShow(kRaterTrigger) && !PopupManager::HasActivePopups() && GameSessionInfo::IsLastRaceWon())
    rater->Show(kRaterTrigger);
}

void MapPane::PlayNewTierDemo(int32_t pageIndex) {
  // Taps stay blocked for the length of the roll; SlowRollFinished lifts this, so the two methods
  // belong together.
  MenuControl::SetInputSuppressed(true);
  if (list) list->SlowRoll(pageIndex, kDemoRollSeconds);
}

void MapPane::SlowRollFinished() {
  MenuControl::SetInputSuppressed(false);
  RaceManager& career = RaceManager::Instance();
  // Uses currentTierIndex, not pendingDemoTier, so ShowTier must have reached the new tier before
  // the roll ends. For tier 3 the index must be 2, which also gives the text id
  // "tier3_boss_hello".
  career.ShownDemoForTier(currentTierIndex + 1);
  pendingDemoTier.reset();
  const BossRaceGroup* boss = career.GetBossGroup(currentTierIndex);
  engine::Ref<MapPane> self(this);
  // Serves both the button and closing the popup, so the news of a new race kind follows either
  // way.
  const auto inform = [self] {
    if (self) self->InformAboutNewModes();
  };
  CharacterPopup* popup =
      CharacterQuestion(boss ? boss->MainBossMapPicId() : std::string(), "popup_boss_hello_label",
                        "tier" + std::to_string(currentTierIndex + 1) + "_boss_hello", inform);
  if (popup) popup->SetButtons({PopupButtonParams(PopupButtonVariant::Orange, inform, true, "popup_ok")});
}

void MapPane::InformAboutNewModes() {
  // Index 1 is tier 2 and index 2 is tier 3; other tiers open no new kind, and no popup appears.
  const char* bodyId = currentTierIndex == 1   ? "popup_unlocked_limited"
                       : currentTierIndex == 2 ? "popup_unlocked_modified"
                                               : nullptr;
  if (!bodyId) return;
  if (CharacterPopup* popup = CharacterQuestion("agent", "popup_boss_hello_label", bodyId, nullptr))
    popup->SetButtons({PopupButtonParams(PopupButtonVariant::Orange, nullptr, true, "popup_ok")});
}

void MapPane::WatchAdFromPopup() {
  // Checked again at the press, since the connection or the video may have gone since the offer
  // was made.
  if (!Connectivity::IsInternetConnected())
    PopupManager::CreateNoNetPopup();
  else if (AdManager::IsVideoAdReady())
    AdManager::ShowRewardedVideo();
  else
    PopupManager::CreateNoVideoPopup();
}

void MapPane::PlayerAuthenticatedAnd(const std::string& /*ignored*/) { Refresh(); }

void MapPane::Refresh() {
  Pane::Refresh();
  if (raceInfoBar) raceInfoBar->Refresh();
  for (const engine::Ref<MapTier>& page : tiers)
    if (page) page->Refresh();
  SetupDailyRefresh();
}

void MapPane::SetupDailyRefresh() {
  // Refresh ends here, so it schedules its own next run: with 90 seconds of cooldown left it is
  // called again after 90. Once less than a second remains, any waiting call is cancelled.
  const int32_t seconds = DailyManager::Instance().CooldownSeconds();
  if (seconds < 1)
    BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(MapPane, Refresh));
  else
    BehaviourExtensions::Reinvoke(*this, METHOD_NAME(MapPane, Refresh), static_cast<float>(seconds));
}
