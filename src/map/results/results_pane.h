#pragma once
// The screen after every finished race that is neither forfeited nor a
// tutorial race. Its first frame books the reward, the statistics and the
// best times; then it plays: the winner's panel at 2 s, the loser's at 3 s,
// the new-record badge at 4 s, the reward rows from 5.5 s, the opponent out
// at 6 s, and at 7 s the bottom bar with continue, share or restart and one
// offer. A tap anywhere skips to that end state. Leaving it in any
// direction removes the cars, gives a lowered car its stages back and
// clears the finished race.
//
// Every tween of the screen and its parts carries ResultsReward::kTweenId:
// a skip completes those (without their callbacks) and no other.

#include <memory>

#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "map/results/results_button_group.h"
#include "map/results/results_car_anim.h"
#include "map/results/results_racer_info.h"
#include "map/results/results_rewards.h"
#include "menu/control/pane.h"
#include "race/career/race.h"

class ResultsPane : public Pane {
  CALLABLE_METHODS(ResultsPane, Pane, SkipAction, NextAction, RestartAction, ShareAction, ProfileAction,
                   FreeFuelAction, RefillAction, UpgradeAction, MechanicAction, SpecialPromoAction, CustomizeAction,
                   ShowBest, RefreshTopBarVals, BottomBarWillAppear, PlayBottomBarSound, OpponentWillHide,
                   InterstitialAdClosed, RollOutPopups, RankingWindowClosed, GoToSpecialPromotion, CheckForLevels,
                   ReportResultToAnalytics)

 public:
  static constexpr float kBestDelay = 4;
  static constexpr float kBottomBarDelay = 7;
  static constexpr float kBottomBarTravel = 600;
  static constexpr float kRowsDelay = 5.5f;
  static constexpr float kOpponentOutDelay = 6;
  static constexpr float kOpponentTravel = 800;
  static constexpr float kWooshDelay = 0.3f;
  static constexpr int kNameLength = 14;

  ResultsPane() { type = PaneType::Results; }

  void WillShow() override;
  void ShowFinished() override;
  void WillHide() override;

  // Buttons.
  void SkipAction();
  void NextAction();
  void RestartAction();
  void ShareAction();
  void ProfileAction();
  // The offers.
  void FreeFuelAction();
  void RefillAction();
  void UpgradeAction();
  void MechanicAction();
  void SpecialPromoAction();
  void CustomizeAction();
  void ReportBarClickToAnalytics(const char* offerId);

  // Timed and tween callbacks.
  void ShowBest();
  void RefreshTopBarVals();
  void BottomBarWillAppear();
  void PlayBottomBarSound();
  void OpponentWillHide();
  void InterstitialAdClosed();
  void RollOutPopups();
  void RankingWindowClosed();
  void GoToSpecialPromotion();
  void CheckForLevels();
  void ReportResultToAnalytics();

  // Scene references.
  engine::Ref<ResultsRacerInfo> playerDisplay;
  engine::Ref<ResultsRacerInfo> opponentDisplay;
  engine::Ref<ResultsRewards> rewardDisplays;
  engine::Ref<engine::GameObject> newBest;
  engine::Ref<engine::GameObject> skipCollider;
  engine::Ref<engine::Transform> bottomBar;
  engine::Ref<ResultsButtonGroup> buttons;
  engine::Ref<ResultsCarAnim> carAnim;

  std::shared_ptr<Race> race;
  bool newRecord = false;
  bool resultsShown = false;
  bool bestShown = false;
  bool popupsRolledOut = false;
  bool topBarRefreshed = false;
  bool rankingShown = false;
  bool shareStarted = false;
  bool skipped = false;

 private:
  void ShowResults();
  void FillPlayerResult();
  void FillOpponentResult();
  void GoNext();

  engine::Subscription interstitialClosed;
};
