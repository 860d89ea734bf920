/*
 * Compares the player's fuel with the current race's cost whenever a restart is asked for and
 * shows the confirmation or the fuel offer to match. A refill leads straight to the confirmation,
 * while the end of a rewarded video runs the same fuel check again. Resuming goes through RaceUI,
 * which calls TryClose back and lets the race run on only if that hid the window.
 */
#include "race/hud/race_pause_window.h"

#include "ads/ad_manager.h"
#include "content/game_data.h"
#include "content/race_data.h"
#include "core/debug.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "race/hud/race_ui.h"
#include "services/analytics.h"

void RacePauseWindow::Start() {
  videoDismissedSubscription = AdManager::RewardedVideoDismissedEvent.Subscribe([this] { RestartAction(); });
}

// The handler made in Start captures this, so it must not stay subscribed after the window is
// destroyed.
void RacePauseWindow::OnDestroy() { videoDismissedSubscription.Reset(); }

bool RacePauseWindow::Shown(const engine::Ref<engine::GameObject>& group) {
  const engine::GameObject* object = group.Get();
  return object && object->activeSelf();
}

// Groups are compared by address, so passing null hides all four.
void RacePauseWindow::ShowGroup(engine::GameObject* group) {
  for (const engine::Ref<engine::GameObject>* each : {&mainGroup, &fuelGroup, &confirmRestartGroup, &noVidGroup})
    if (engine::GameObject* object = each->Get()) object->SetActive(object == group);
}

bool RacePauseWindow::TryClose() {
  if (Shown(confirmRestartGroup) || Shown(fuelGroup)) {
    ShowGroup(mainGroup.Get());
    return false;
  }
  SetActive(false);
  return true;
}

void RacePauseWindow::SetActive(bool active) { gameObject().SetActive(active); }

void RacePauseWindow::SetForDaily() {
  if (engine::Transform* restart = restartButton.Get()) restart->gameObject().SetActive(false);
  for (const engine::Ref<engine::Transform>* each : {&quitButton, &resumeButton}) {
    engine::Transform* button = each->Get();
    if (!button) continue;
    engine::Vector3 position = button->localPosition();
    // A button at x -90 moves to -60. Each call shrinks the distance again, so this has to run
    // once per window, as it does from RaceUI::Start.
    position.x *= 2.0f / 3.0f;
    button->SetLocalPosition(position);
  }
}

void RacePauseWindow::ResumeAction() {
  if (RaceUI* hud = control.Get()) hud->ResumeAction();
}

void RacePauseWindow::QuitAction() {
  if (RaceUI* hud = control.Get()) hud->QuitAction();
}

void RacePauseWindow::RestartAction() {
  const Race* race = Race::current.get();
  if (!race || !race->raceData) {
    Debug::LogWarning("RacePauseWindow: no current race to restart");
    return;
  }
  const int32_t cost = race->raceData->fuelCost;
  // Having exactly the cost is enough: 5 fuel for a race costing 5 leads to the confirmation.
  // Nothing is spent here.
  if (PlayerData::Fuel() >= cost) {
    ShowGroup(confirmRestartGroup.Get());
    return;
  }
  ShowGroup(fuelGroup.Get());
  if (engine::GameObject* freeFuel = freeFuelbutton.Get())
    freeFuel->SetActive(cost == 1 && AdManager::IsVideoAdReady());
}

void RacePauseWindow::ConfirmRestartAction() {
  if (RaceUI* hud = control.Get()) hud->Restart();
}

void RacePauseWindow::CancelRestartAction() { ShowGroup(mainGroup.Get()); }

void RacePauseWindow::RefillAction() {
  // The fuel goes to disk at once, the price with it.
  SaveManager::Booking booking;
  // If the price cannot be paid, the fuel offer stays open and nothing is counted or refilled.
  if (!PlayerData::TrySpendingPremium(GameData::InstanceOrDefault().mechanic.fullRefillCost)) return;
  const int32_t total = AdditionalAnalyticsData::TotalRefillsBought() + 1;
  AdditionalAnalyticsData::SetTotalRefillsBought(total);
  AnalyticsParameters parameters;
  parameters["refills_total"] = int64_t{total};
  Analytics::ReportEvent("premium_fuel", parameters);
  PlayerData::RefillFuel();
  ShowGroup(confirmRestartGroup.Get());
}

void RacePauseWindow::FreeFuelAction() {
  // Asked again, since a video that was ready when the offer opened may be gone by now.
  if (AdManager::IsVideoAdReady())
    AdManager::ShowRewardedVideo();
  else
    ShowGroup(noVidGroup.Get());
}

void RacePauseWindow::CloseNoVideo() { ShowGroup(fuelGroup.Get()); }
