/*
 * Runs the tutorial from pane loads: Install hooks PaneLoaded to the menu, and a load applies the
 * rules for the current step and the pane shown. MainStepRules handles the main line of races and
 * the first car, SideStepRules the upgrade, nitro and mechanic lessons, each with its own counter.
 * A rule may unlock races, force a map selection, open a character popup or change the step, and
 * the popup's buttons carry the actions that start a race or move the player on. While the latest
 * popup opened here stays open, pane loads are ignored.
 */
#include "menu/tutorial/script/tutorial_script.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "content/car_params.h"
#include "content/opponent.h"
#include "content/race_data.h"
#include "content/race_tier.h"
#include "engine/world/resettable_static.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/mechanic/mechanic_pane.h"
#include "map/map_pane.h"
#include "map/race_loader.h"
#include "menu/control/menu_control.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/tutorial/tutorial_manager.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"

namespace {

using S = TutorialStep;
using Action = TutorialScript::Action;

// The tutorial races run at tier 4 in the tutorial's own car.
constexpr int32_t kTutorialRaceTier = 4;
constexpr const char* kTutorialCarId = "10";
constexpr int32_t kTutorialCarColor = 2;
constexpr const char* kTutorialCarDecal = "4";
constexpr const char* kOpponentCarId = "11";
constexpr int32_t kOpponentCarColor = 10;

// Holds just the latest popup opened by this script. Being a reference to an engine object, it
// reads as null once that popup is destroyed, so nobody has to clear it.
engine::Ref<CharacterPopup>& HeldPopup() { return engine::ResettableStatic<TutorialScript, engine::Ref<CharacterPopup>>(); }

TutorialManager& Tutorial() { return TutorialManager::Instance(); }

// A first-session milestone, held back until its funnel ends.
void Milestone(const char* eventName, const char* parameter) {
  if (!GameSessionInfo::IsFirst()) return;
  AnalyticsParameters values;
  values[parameter] = int64_t{1};
  Analytics::AddPendingEvent(eventName, values);
}

RaceTier* FirstTier() { return RaceManager::Instance().GetTierData(1); }

// Without tier data nothing happens. The mechanic flag is only ever turned on here: leaving the
// argument false keeps whatever the tier already has.
void Unlock(std::initializer_list<RaceVariant> variants, bool mechanic = false) {
  RaceTier* tier = FirstTier();
  if (!tier) return;
  for (RaceVariant variant : variants) tier->UnlockRace(variant);
  if (mechanic) tier->mechanicUnlocked = true;
}

// Does nothing while the menu or its map pane does not exist.
void ForceSelect(MapItemType kind) {
  MenuControl* menu = MenuControl::instance.Get();
  if (MapPane* map = menu ? menu->mapPane.Get() : nullptr) map->ForceSelect(kind);
}

// Given to popup buttons as their action, so the hints change when the player answers and not
// while the text is still up.
void RefreshHints() {
  if (MenuTutorialItems* items = MenuTutorialItems::instance.Get()) items->Refresh();
}

std::shared_ptr<TutorialRaceData> TutorialRace() {
  auto race = std::make_shared<TutorialRaceData>();
  race->SetTier(kTutorialRaceTier);
  race->SetDefaultStrings("tutorial_race_label", "tutorial_race_desc");
  return race;
}

// The stage goes in the fourth upgrade slot, the others staying at 0: the solo race passes 0, the
// race against an opponent 1. Refresh comes last, once the id, colour, decal and upgrades are all
// set.
CarParams TutorialCar(int32_t nitroStage) {
  CarParams car;
  car.id = kTutorialCarId;
  car.colorId = kTutorialCarColor;
  car.decalId = kTutorialCarDecal;
  car.SetUpgrades(UpgradeVals(0, 0, 0, nitroStage, 0, 0, 0));
  car.Refresh();
  return car;
}

// Returns null when the template is missing, and then the action is dropped without being run. The
// popup is already on the stack when it returns; the caller still has to give it a body, buttons
// and a picture.
CharacterPopup* Spawn(Action backAction) {
  CharacterPopup* popup = PopupManager::GetCleanCharPopup();
  if (!popup) return nullptr;
  HeldPopup() = popup;
  popup->Init(std::move(backAction));
  popup->HideLabel();
  return popup;
}

PopupButtonParams Green(const std::string& labelId, Action action) {
  return PopupButtonParams(PopupButtonVariant::Green, std::move(action), true, labelId);
}

// The main-step rules for the pane.
void MainStepRules(S step, PaneType pane) {
  // Cases that open a popup without changing the step will open it again at the next load of that
  // pane; those that call ChangeStep show theirs once. Steps without a case, such as SoloRace, do
  // nothing here.
  TutorialManager& tutorial = Tutorial();
  const bool onMain = pane == PaneType::Main;
  const bool onMap = pane == PaneType::Map;
  switch (step) {
    case S::Start:
      if (!onMain) return;
      // The first button's action also serves as the back action, so backing out of the offer
      // starts the solo race and does not skip the tutorial.
      if (tutorial.skipOffered)
        TutorialScript::ShowAgent("popup_okay", TutorialScript::StartSoloRace, "popup_no_thanks",
                                  TutorialScript::SkipTutorial, "tutorial_agent_youre_new");
      else
        TutorialScript::ShowAgent("popup_okay", TutorialScript::StartSoloRace, "tutorial_agent_youre_new");
      Milestone("1st_session_1tut", "tut_race1_popup");
      // Moves on as soon as the greeting is up, so that returning to the main screen does not
      // greet the player again.
      tutorial.ChangeStep(S::SoloRace);
      return;
    case S::InitialOpponentRace:
      if (!onMain) return;
      TutorialScript::ShowAgent("popup_okay", TutorialScript::StartFirstRace, "tutorial_agent_try_opponent");
      Milestone("1st_session_2tut", "tut_race2_popup");
      return;
    case S::InitialOpponentRaceLost:
      if (!onMain) return;
      // Refusal stands first and so is also what the back action does, taking the player on to the
      // car purchase.
      TutorialScript::ShowAgent("popup_no_thanks", TutorialScript::FirstRaceRetryRejected, "popup_sure",
                                TutorialScript::StartFirstRace, "tutorial_agent_try_again");
      return;
    case S::BuyCar:
    case S::BuyCarReceivedMoney:
      if (onMain) {
        TutorialScript::ShowAgent("popup_okay", TutorialScript::MovePlayerToDealer, "tutorial_agent_buy_car");
        Milestone("1st_session_firstcar", "popup_firstcar");
      }
      // Set on whichever pane loads, not just the main one, so the limit also holds inside the
      // dealer.
      tutorial.allowedActions = TutorialScript::BuyCarActions();
      return;
    case S::ZoneRace:
      // The main screen opens the race and the map, visited after it, selects it and explains it
      // once.
      if (onMain) Unlock({RaceVariant::Zone});
      if (onMap) {
        ForceSelect(MapItemType::RaceZone);
        TutorialScript::ShowAgent("popup_okay", nullptr, "tutorial_agent_zone_race_intro");
        Milestone("1st_session_street", "popup_street");
        tutorial.ChangeStep(S::ZoneRaceExplained);
      }
      return;
    case S::ZoneRaceWon:
    case S::ZoneRaceLost:
      if (onMain) Unlock({RaceVariant::Zone, RaceVariant::Influence});
      // The step moves on only when the player answers, so until then the result's text can come
      // back on a later visit to the map.
      if (onMap) {
        TutorialScript::ShowAgent(
            "popup_okay",
            [] {
              Tutorial().ChangeStep(S::InfluenceRace);
              // Kept, so that the word on the street race's result comes
              // once and not again at every start, whatever was won since.
              Tutorial().Save();
              Tutorial().Refresh();
            },
            step == S::ZoneRaceWon ? "tutorial_agent_boss_won" : "tutorial_agent_boss_failed");
        Milestone("1st_session_ranking", "popup_ranking");
      }
      return;
    case S::InfluenceRace:
      if (onMain) Unlock({RaceVariant::Zone, RaceVariant::Influence});
      if (onMap) {
        ForceSelect(MapItemType::RaceInfluence);
        TutorialScript::ShowPopup("rivalrace_1", "popup_okay", nullptr, "tutorial_agent_inf_race_intro");
        // From here on, map visits fall to the next case, which selects the race without repeating
        // the introduction.
        tutorial.ChangeStep(S::InfluenceRaceExplained);
      }
      return;
    case S::InfluenceRaceExplained:
      if (onMap) ForceSelect(MapItemType::RaceInfluence);
      return;
    case S::InfluenceRaceWon:
      if (!onMain) return;
      // Two popups in a row: the rival's button opens the agent's, and only the agent's button
      // reports the event. Leaving out either action would stop the chain.
      TutorialScript::ShowPopup(
          "rivalrace_1", "popup_ok",
          [] {
            TutorialScript::ShowAgent(
                "popup_okay",
                [] { Tutorial().TutorialEventCompleted(TutorialEvent::InfluenceRaceCongratulated); },
                "tutorial_agent_after_first_zone_race");
          },
          "tutorial_agent_inf_race_won");
      Milestone("1st_session_boss", "popup_boss");
      return;
    case S::BossRace:
    case S::BossRaceExplained:
      if (onMain) Unlock({RaceVariant::Zone, RaceVariant::Boss, RaceVariant::Influence});
      // No popup and no step change here, so the boss race is selected again at each map load
      // during both steps.
      if (onMap) ForceSelect(MapItemType::RaceBoss);
      return;
    case S::BossRaceWon:
    case S::BossRaceLost:
      if (!onMain) return;
      // The step lands on the main screen, where its rule opens the
      // mechanic: open it now, or the map's first visit would miss it.
      Unlock({RaceVariant::Zone, RaceVariant::Boss, RaceVariant::Influence}, true);
      tutorial.ChangeStep(S::ZeroRacesAfterRanking);
      return;
    case S::ZeroRacesAfterRanking:
    case S::OneRaceAfterRanking:
    case S::TwoRacesAfterRanking:
      if (onMain) Unlock({RaceVariant::Zone, RaceVariant::Boss, RaceVariant::Influence}, true);
      return;
    case S::DailyRace:
      if (!onMain && !onMap) return;
      // Unlocks on either pane, unlike the earlier races, so a player who lands directly on the
      // map finds the daily race open before it is selected.
      Unlock({RaceVariant::Zone, RaceVariant::Boss, RaceVariant::Influence, RaceVariant::Daily}, true);
      if (onMap) {
        ForceSelect(MapItemType::RaceDaily);
        TutorialScript::ShowAgent("popup_okay", nullptr, "tutorial_agent_daily_race_intro");
        tutorial.ChangeStep(S::DailyRaceExplained);
      }
      return;
    case S::DailyRaceExplained:
      if (onMap) ForceSelect(MapItemType::RaceDaily);
      return;
    default:
      return;
  }
}

// After these steps the buttons are free again, on every pane.
bool FreesActions(S step) {
  switch (step) {
    case S::ZoneRace:
    case S::ZoneRaceWon:
    case S::ZoneRaceLost:
    case S::InfluenceRace:
    case S::InfluenceRaceExplained:
    case S::BossRace:
    case S::BossRaceExplained:
    case S::BossRaceWon:
    case S::BossRaceLost:
    case S::ZeroRacesAfterRanking:
    case S::OneRaceAfterRanking:
    case S::TwoRacesAfterRanking:
    case S::DailyRace:
    case S::DailyRaceExplained:
    case S::TutorialFinished:
      return true;
    default:
      return false;
  }
}

void SideStepRules(PaneType pane) {
  TutorialManager& tutorial = Tutorial();
  constexpr auto U = [](UpgradeTutorialStep v) { return static_cast<int32_t>(v); };
  constexpr auto M = [](MechanicTutorialStep v) { return static_cast<int32_t>(v); };
  constexpr auto N = [](NitroTutorialStep v) { return static_cast<int32_t>(v); };

  // The upgrade lesson moves at most one stage per load, as its branches exclude each other. A
  // player who finds the upgrades pane unprompted goes straight to Explained without a popup.
  if (tutorial.upgradeStep == U(UpgradeTutorialStep::NotStarted) && pane == PaneType::Upgrades) {
    tutorial.upgradeStep = U(UpgradeTutorialStep::Explained);
    tutorial.Save();
  } else if (tutorial.upgradeStep == U(UpgradeTutorialStep::Started) && pane == PaneType::Map) {
    // The button's refresh runs after the step below has become Explained, and that value is what
    // makes the hints point the way to the upgrades.
    TutorialScript::ShowAgent("popup_okay", RefreshHints, "tutorial_agent_upgrade_intro");
    tutorial.upgradeStep = U(UpgradeTutorialStep::Explained);
    tutorial.Save();
  } else if (tutorial.upgradeStep == U(UpgradeTutorialStep::Upgraded) && pane == PaneType::Main) {
    tutorial.upgradeStep = U(UpgradeTutorialStep::Finished);
    TutorialScript::ShowAgent("popup_okay", RefreshHints, "tutorial_agent_upgrade_outro");
    tutorial.Save();
  }

  if (tutorial.nitroStep == N(NitroTutorialStep::Started) && pane == PaneType::Map) {
    TutorialScript::ShowAgent(
        "popup_no_thanks", nullptr, "popup_ok",
        [] {
          if (MenuControl* menu = MenuControl::instance.Get()) menu->ShowUpgrades();
        },
        "tutorial_agent_nitro_intro");
    // Asked is stored whichever button is pressed, so the offer comes once.
    tutorial.nitroStep = N(NitroTutorialStep::Asked);
    tutorial.Save();
    return;
  }

  if (tutorial.mechanicStep == M(MechanicTutorialStep::Started) && pane == PaneType::Mechanic) {
    MenuControl* menu = MenuControl::instance.Get();
    const MechanicPane* mechanic = menu ? menu->mechanicPane.Get() : nullptr;
    // In another mode the step stays at Started, so the introduction waits for a later load of the
    // pane in race mode.
    if (!mechanic || mechanic->GetMode() != MechanicPaneMode::Race) return;
    TutorialScript::ShowPopup("mechanic", "popup_ok", nullptr, "tutorial_mechanic_intro");
    tutorial.mechanicStep = M(MechanicTutorialStep::Explained);
    tutorial.Save();
    // The counter is a plain field, so listeners such as the hints have to be told by hand.
    TutorialManager::StepChangedEvent.Fire();
  }
}

}  // namespace

// The action names still allowed while the first car is being bought. Returned by reference to one
// static list that lives as long as the program.
const std::vector<std::string>& TutorialScript::BuyCarActions() {
  static const std::vector<std::string> actions = {"buy_car",     "cycle_car", "change_color", "change_car",
                                                   "escape_shop", "shop_item", "shop_button"};
  return actions;
}

void TutorialScript::Install() {
  TutorialManager& tutorial = TutorialManager::Instance();
  // A filled paneScript marks the script as installed. A second subscription would run every rule
  // twice per load.
  if (tutorial.paneScript) return;
  tutorial.paneScript = PaneLoaded;
  tutorial.paneLoadedSubscription = MenuControl::PaneLoadedEvent.Subscribe(PaneLoaded);
}

CharacterPopup* TutorialScript::OpenPopup() {
  CharacterPopup* popup = HeldPopup().Get();
  // A popup that has begun to close no longer counts, so an action run by its button can already
  // lead to new rules.
  return popup && !popup->willClose ? popup : nullptr;
}

void TutorialScript::PaneLoaded(PaneType pane) {
  // Leaves lastLoadedPane as it was too, so the ignored load leaves no trace.
  if (OpenPopup()) return;
  TutorialManager& tutorial = Tutorial();
  // Read once before the rules, which may change it. BossRaceWon, for example, moves on to
  // ZeroRacesAfterRanking, yet the test for freeing the buttons still sees BossRaceWon.
  const S step = tutorial.Step();
  MainStepRules(step, pane);
  if (FreesActions(step)) tutorial.allowedActions.clear();
  SideStepRules(pane);
  tutorial.lastLoadedPane = pane;
}

void TutorialScript::ShowAgent(const std::string& firstLabelId, Action firstAction, const std::string& secondLabelId,
                               Action secondAction, const std::string& bodyId, std::vector<std::string> bodyArgs) {
  // Passes a copy, because the same action is moved into the first button further down.
  CharacterPopup* popup = Spawn(firstAction);
  if (!popup) return;
  popup->SetBody(bodyId, std::move(bodyArgs));
  popup->SetButtons({Green(firstLabelId, std::move(firstAction)), Green(secondLabelId, std::move(secondAction))});
  popup->SetPic(std::string("agent"));
}

void TutorialScript::ShowPopup(const std::string& picId, const std::string& labelId, Action action,
                               const std::string& bodyId, std::vector<std::string> bodyArgs) {
  // The single action serves both the button and the back action, so there is no way round it.
  CharacterPopup* popup = Spawn(action);
  if (!popup) return;
  popup->SetBody(bodyId, std::move(bodyArgs));
  popup->SetButtons({Green(labelId, std::move(action))});
  popup->SetPic(picId);
}

void TutorialScript::ShowAgent(const std::string& labelId, Action action, const std::string& bodyId,
                               std::vector<std::string> bodyArgs) {
  ShowPopup("agent", labelId, std::move(action), bodyId, std::move(bodyArgs));
}

void TutorialScript::ShowMechanic(const std::string& labelId, Action action, const std::string& bodyId,
                                  std::vector<std::string> bodyArgs) {
  ShowPopup("mechanic", labelId, std::move(action), bodyId, std::move(bodyArgs));
}

void TutorialScript::StartSoloRace() {
  std::shared_ptr<TutorialRaceData> race = TutorialRace();
  // Alone on the strip.
  race->opponent = nullptr;
  // The race is put in place before the loader starts, and the milestone is recorded last. The
  // same order holds in StartFirstRace.
  Race::SetNew(race, TutorialCar(0));
  RaceLoader::LoadMap();
  Milestone("1st_session_1tut", "tut_race1_load");
}

void TutorialScript::StartFirstRace() {
  std::shared_ptr<TutorialRaceData> race = TutorialRace();
  auto opponent = std::make_shared<Opponent>();
  CarParams opponentCar;
  opponentCar.id = kOpponentCarId;
  opponentCar.colorId = kOpponentCarColor;
  opponentCar.SetUpgrades(UpgradeVals());
  opponentCar.Refresh();
  opponent->carParams = opponentCar;
  race->opponent = opponent;
  // Stage 1 gives the player an upgrade that the solo race did not, while the opponent keeps the
  // default upgrades.
  Race::SetNew(race, TutorialCar(1));
  RaceLoader::LoadMap();
  Milestone("1st_session_2tut", "tut_race2_load");
}

void TutorialScript::FirstRaceRetryRejected() {
  Tutorial().ChangeStep(S::BuyCar);
  Tutorial().Refresh();
}

void TutorialScript::MovePlayerToDealer() {
  TutorialManager& tutorial = Tutorial();
  // The step doubles as the receipt for the money: it changes together with the payment, so
  // pressing the button again, or returning after a restart with the saved step, pays nothing
  // more.
  if (tutorial.Step() != S::BuyCarReceivedMoney) {
    PlayerData::AddCash(TutorialManager::FirstCarCash);
    ProfileData::AddCash(TutorialManager::FirstCarCash);
    tutorial.SetStepQuietly(S::BuyCarReceivedMoney);
  }
  // Saved before the menu is looked up, so the payment and the step are kept even when there is no
  // menu to show the dealer.
  tutorial.Save();
  MenuControl* menu = MenuControl::instance.Get();
  if (!menu) return;
  // The tier is chosen before the pane is shown, so the dealer opens with it already set.
  if (DealerPane* dealer = menu->dealerPane.Get()) dealer->SetForSpecificTier(1);
  menu->ShowPane(PaneType::CarShop, true);
}

void TutorialScript::SkipTutorial() {
  // Comes first because it may set the step to BuyCarReceivedMoney; run after ChangeStep, it would
  // undo the finished step. The skipping player still gets the first car's money and ends up at
  // the dealer.
  MovePlayerToDealer();
  if (RaceTier* tier = FirstTier()) tier->UnlockAllRaces();
  RaceManager::Instance().Save();
  TutorialManager& tutorial = Tutorial();
  tutorial.ChangeStep(S::TutorialFinished);
  // All four side lessons get the same value, so none of them is left at its earlier stage when
  // the tutorial is skipped.
  tutorial.upgradeStep = tutorial.mechanicStep = tutorial.customizeStep = tutorial.nitroStep = 40;
  tutorial.Save();
}
