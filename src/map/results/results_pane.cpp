/*
 * Presents a finished race, pays out its reward and leaves the screen. WillShow runs ShowResults
 * once, which fills both racer panels, records the race and starts a timeline of tweens and named
 * delayed calls. SkipAction cuts that timeline short and runs the steps that have not happened
 * yet; the flags bestShown, popupsRolledOut and topBarRefreshed tell it which those are. The race
 * is kept in a member because Race::current may change while the pane is open. Leaving goes
 * through NextAction, which may first wait for an ad, and WillHide then clears the cars and the
 * race.
 */
#include "map/results/results_pane.h"

#include <string>

#include "ads/ad_manager.h"
#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/animation/tweens.h"
#include "garage/car_manager.h"
#include "menu/control/menu_control.h"
#include "menu/player_info/info_bar.h"
#include "menu/tutorial/tutorial_manager.h"
#include "online/multiplayer_controller.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "race/audio/menu_audio.h"
#include "race/career/race_manager.h"

namespace {

// A true result also means that the controller instance exists, which is why callers use it
// without a further check once they are online.
bool InMultiplayerRace(RaceVariant variant) {
  return MultiplayerController::CanUseMultiplayer(variant) && MultiplayerController::IsInMultiplayerRace() &&
         MultiplayerController::instance();
}

// Null when there is no car manager. The panels then show an empty car name and fall back on the
// race's tier.
const CarData* CatalogueCar(const std::string& carId) {
  return CarManager::Exists() ? CarManager::Instance().GetCar(carId) : nullptr;
}

}  // namespace

void ResultsPane::WillShow() {
  Pane::WillShow();
  // ShowResults pays the reward and counts the race, so showing the same pane again must not
  // repeat it.
  if (!resultsShown) ShowResults();
  MenuControl::SetInputSuppressed(true);
}

void ResultsPane::ShowFinished() {
  Pane::ShowFinished();
  // While the presentation runs the skip area takes the taps.
  MenuControl::SetInputSuppressed(!(skipCollider && skipCollider->activeSelf()));
}

void ResultsPane::WillHide() {
  Pane::WillHide();
  if (ResultsCarAnim* cars = carAnim.Get()) {
    cars->Clear();
    cars->SetActive(false);
  }
  if (MenuControl* control = MenuControl::instance.Get()) control->RemovePane(type);
  if (CarManager::Exists() && CarManager::Instance().preRacePlayerUpgrades) {
    // The upgrades are put back before the info bar rereads the car; the other way round the bar
    // would show the values used in the race.
    CarManager::Instance().RestorePreRaceUpgrades();
    if (InfoBar* bar = InfoBar::instance.Get()) bar->ResetCar();
  }
  // A restart may already have made the next race current; only the race
  // shown here is over.
  if (Race::current == race) Race::current.reset();
}

void ResultsPane::ShowResults() {
  race = Race::current;
  if (!race) {
    Debug::LogError(GetTag() + "no finished race to show");
    resultsShown = true;
    return;
  }
  if (rewardDisplays) rewardDisplays->SetActive(true);
  FillPlayerResult();
  FillOpponentResult();
  const RaceVariant variant = race->Variant();
  const bool won = race->HasPlayerWon();
  // One flag decides both whether the decal bonus is in the total and whether its row has an
  // amount, so what is shown agrees with what is paid.
  const bool includeDecal = won && variant != RaceVariant::Daily;
  const Reward total = race->GetTotalReward(includeDecal);
  if (ResultsRewards* rows = rewardDisplays.Get())
    rows->SetAnimated(race->GetBaseReward().Cash(), race->GetIdealShiftReward().Cash(),
                      race->GetIdealStartReward().Cash(), includeDecal ? race->GetDecalReward().Cash() : 0,
                      total.PremiumCurrency(), kRowsDelay);
  const RaceResult player = race->playerResult.value_or(RaceResult{});
  if (variant != RaceVariant::Daily && variant != RaceVariant::Tutorial) {
    const std::string carId =
        CarManager::Exists() ? CarManager::Instance().CurrentPlayerCarId().value_or("") : std::string();
    newRecord = ProfileData::RaceCompleted(race->raceData->distance, player.timeMillis, race->raceData->Tier(), carId);
    ProfileData::RaceWonWithCar(carId);
  }
  if (newBest) newBest->SetActive(false);
  // Paid at once and not at the end of the animation, so skipping or leaving early costs the
  // player nothing. The amounts in the rows are for display only.
  PlayerData::AddReward(total, false);
  GameSessionInfo::RaceCompleted(race->raceData, won);
  ProfileData::AddShifts(player.earlyShifts, player.perfectShifts, player.lateShifts);
  // A boosted race's boost was counted where it was spent (the race start, a
  // restart), once each.
  ProfileData::AddReward(total);

  if (ResultsButtonGroup* group = buttons.Get()) {
    const TutorialManager& tutorial = TutorialManager::Instance();
    // A tier demo still pending, or a tutorial that has not yet reached the end of its lost boss
    // race step, replaces the usual buttons. In the other case an opponent without a result counts
    // as a time of 0.
    if (RaceManager::Instance().GetLowestPendingDemoTier() ||
        (!tutorial.IsDone() && !tutorial.StepIsDone(TutorialStep::BossRaceLost)))
      group->SetForUnlockedTier();
    else
      group->SetFor(won, variant, player.timeMillis, race->opponentResult ? race->opponentResult->timeMillis : 0);
  }
  if (engine::Transform* bar = bottomBar.Get()) {
    engine::Vector3 place = bar->localPosition();
    // The resting height is read before the bar is moved down. With a travel of 600, a bar laid
    // out at -300 starts at -900 and rises back to -300.
    const float restY = place.y;
    place.y -= kBottomBarTravel;
    bar->SetLocalPosition(place);
    engine::Tweens::LocalMoveY(*bar, restY, 0.5f)
        ->SetEase(engine::Ease::OutSine)
        ->SetDelay(kBottomBarDelay)
        ->SetId(ResultsReward::kTweenId)
        ->SetOwner(*this)
        ->OnStart([this] { BottomBarWillAppear(); });
  }
  if (ResultsCarAnim* cars = carAnim.Get()) cars->Play();
  // These calls are scheduled by method name, and SkipAction cancels them by the same names, so a
  // new delayed step has to be added there as well. The follow-ups and the top bar share the
  // bottom bar's delay and come as it starts to rise.
  BehaviourExtensions::Invoke(*this, METHOD_NAME(ResultsPane, ShowBest), kBestDelay);
  BehaviourExtensions::Invoke(*this, METHOD_NAME(ResultsPane, RollOutPopups), kBottomBarDelay);
  BehaviourExtensions::Invoke(*this, METHOD_NAME(ResultsPane, RefreshTopBarVals), kBottomBarDelay);
  if (variant == RaceVariant::Influence || variant == RaceVariant::Boss) ReportResultToAnalytics();
  resultsShown = true;
}

void ResultsPane::FillPlayerResult() {
  ResultsRacerInfo* panel = playerDisplay.Get();
  if (!panel) return;
  panel->SetActive(true);
  const RaceVariant variant = race->Variant();
  const CarData* car = CatalogueCar(race->playerCarParams.id);
  std::string carName = car ? car->displayName : std::string();
  // A daily race is driven in a lent car, so its own name replaces the catalogue's.
  if (variant == RaceVariant::Daily)
    if (const auto* daily = dynamic_cast<const DailyRaceData*>(race->raceData.get())) carName = daily->carNameOverride;
  const bool online = InMultiplayerRace(variant);
  MultiplayerController* multiplayer = MultiplayerController::instance();
  std::string name = PlayerData::Name().value_or("");
  if (online && multiplayer->currentPlayerAsOpp) name = multiplayer->currentPlayerAsOpp->Name();
  panel->SetRacer(StringExtensions::ShortenTo(name, kNameLength), carName, race->playerCarParams.Rating(),
                  car ? car->tier : race->raceData->Tier());
  if (online && multiplayer->playerAvatarTex) panel->SetMultiplayerAvatar(multiplayer->playerAvatarTex);
  const bool won = race->HasPlayerWon();
  const RaceResult result = race->playerResult.value_or(RaceResult{});
  panel->SetRaceResult(won, result.timeMillis, result.finishSpeed, result.timeTo60Millis, result.timeTo100Millis);
  // The winner's panel starts first: after a win the player's delay is 2 and the opponent's 3,
  // after a loss 3 and 2. FillOpponentResult holds the mirrored pair.
  panel->StartAnimation(won ? 2.0f : 3.0f);
}

void ResultsPane::FillOpponentResult() {
  ResultsRacerInfo* panel = opponentDisplay.Get();
  if (!panel) return;
  // Without an opponent the panel is hidden and its exit tween is never made, so its sound is not
  // played either.
  if (!race->opponent) {
    panel->SetActive(false);
    return;
  }
  panel->SetActive(true);
  const RaceVariant variant = race->Variant();
  const CarData* car = race->opponent->carParams ? CatalogueCar(race->opponent->carParams->id) : nullptr;
  std::string name = race->opponent->Name();
  MultiplayerController* multiplayer = MultiplayerController::instance();
  const bool online = InMultiplayerRace(variant);
  // Online, the controller's opponent replaces the race's for the name and the car, while the
  // rating still comes from the race.
  if (online && multiplayer->currentOpponent) {
    car = multiplayer->currentOpponent->carParams ? CatalogueCar(multiplayer->currentOpponent->carParams->id) : nullptr;
    name = StringExtensions::ShortenTo(multiplayer->currentOpponent->Name(), kNameLength);
  }
  panel->SetRacer(name, car ? car->displayName : std::string(), race->opponent->rating,
                  car ? car->tier : race->raceData->Tier());
  if (online && multiplayer->opponentAvatarTex) panel->SetMultiplayerAvatar(multiplayer->opponentAvatarTex);
  const bool won = race->HasPlayerWon();
  const RaceResult result = race->opponentResult.value_or(RaceResult{});
  panel->SetRaceResult(!won, result.timeMillis, result.finishSpeed, result.timeTo60Millis, result.timeTo100Millis);
  panel->StartAnimation(won ? 3.0f : 2.0f);
  // The move is relative to where the panel is when it starts: from a height of 60, a travel of
  // 800 ends at -740.
  engine::Tweens::LocalMoveY(panel->transform(), -kOpponentTravel, 0.5f)
      ->SetRelative()
      ->SetDelay(kOpponentOutDelay)
      ->SetId(ResultsReward::kTweenId)
      ->SetOwner(*this)
      ->OnStart([this] { OpponentWillHide(); });
}

void ResultsPane::ShowBest() {
  // Set even when there is no record to show, since it means that this step is done, not that the
  // badge is visible.
  bestShown = true;
  if (newBest) newBest->SetActive(newRecord);
}

void ResultsPane::RefreshTopBarVals() {
  topBarRefreshed = true;
  PlayerData::Refresh();
}

void ResultsPane::BottomBarWillAppear() {
  // The sound is a named delayed call of its own, so a skip can still cancel it after the bar has
  // started to move.
  BehaviourExtensions::Invoke(*this, METHOD_NAME(ResultsPane, PlayBottomBarSound), kWooshDelay);
  if (skipCollider) skipCollider->SetActive(false);
  MenuControl::SetInputSuppressed(false);
}

void ResultsPane::PlayBottomBarSound() {
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayWoosh2();
}

void ResultsPane::OpponentWillHide() {
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlaySwish();
}

void ResultsPane::SkipAction() {
  // A second tap must not complete the screen again.
  if (skipped) return;
  skipped = true;
  if (ResultsRewards* rows = rewardDisplays.Get()) rows->SetActive(true);
  if (ResultsRacerInfo* panel = opponentDisplay.Get()) panel->SetActive(false);
  if (ResultsCarAnim* cars = carAnim.Get()) cars->ForceFinish();
  // This screen's tweens only: a spinner's loop or another screen's tween
  // elsewhere in the game keeps running.
  engine::Tweens::Complete(ResultsReward::kTweenId, false);
  if (ResultsRewards* rows = rewardDisplays.Get()) rows->ForceFinish();
  // Cancelled only after the tweens are completed, so a bar sound scheduled by BottomBarWillAppear
  // up to that point is dropped too. The steps are then run directly, each only if its flag shows
  // that its timer had not fired.
  CancelInvoke(METHOD_NAME(ResultsPane, ShowBest));
  CancelInvoke(METHOD_NAME(ResultsPane, RollOutPopups));
  CancelInvoke(METHOD_NAME(ResultsPane, RefreshTopBarVals));
  CancelInvoke(METHOD_NAME(ResultsPane, PlayBottomBarSound));
  if (!bestShown) ShowBest();
  if (!popupsRolledOut) RollOutPopups();
  if (!topBarRefreshed) {
    topBarRefreshed = true;
    PlayerData::Refresh();
  }
  if (skipCollider) skipCollider->SetActive(false);
}

void ResultsPane::NextAction() {
  if (AdManager::CameBackFromGame()) {
    // The subscription is held in a member so that it outlives this call, and leaving waits until
    // the ad is dismissed. The handler tests its reference, as the pane may be gone by then.
    interstitialClosed = AdManager::InterstitialDismissedEvent.Subscribe([self = engine::Ref<ResultsPane>(this)] {
      if (self) self->InterstitialAdClosed();
    });
    return;
  }
  GoNext();
}

void ResultsPane::InterstitialAdClosed() {
  // Dropped before leaving, so a later ad's dismissal does not trigger another step back.
  interstitialClosed.Reset();
  GoNext();
}

void ResultsPane::GoNext() {
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBack();
  if (MultiplayerController::CanUseMultiplayer()) {
    // Cleared only on the way out: the panels ask for this flag while being filled and would
    // otherwise show the offline names.
    MultiplayerController::SetIsInMultiplayerRace(false);
    MultiplayerController::SetRankingOpponents();
  }
}

void ResultsPane::ProfileAction() {
  // Reached from the player's name bar; it goes straight to the profile without the ad check in
  // NextAction.
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBackTo(PaneType::Profile);
}
