// The results screen as the player meets it after a race: what it books in
// its first frame, its timeline sampled at fixed frames, a skip early and
// late, its offers, daily races, a capped car, an interstitial on the way
// out, and its panels' texts, names and cars.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "engine/animation/tweens.h"
#include "engine/assets/preferences.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_container.h"
#include "player/save_manager.h"
#include "race/audio/menu_audio.h"
#include "results_rig.h"
#include "services/analytics.h"
#include "platform/services/stand_in_social_network_client.h"
#include "social/social_media.h"
#include "support/engine_fixture.h"
#include "support/ad_network_script.h"
#include "support/sent_analytics.h"

namespace {

using engine::Engine;
using results_test::Finish;

// Twenty seconds at 60 frames a second. It bounds the stepping loops below, so a condition that
// never comes true ends in a failed check and not in an endless test.
constexpr int kFrameLimit = 60 * 20;

// A test first finishes a race, then calls Open(), then moves along the screen's timeline with
// RunTo(). Values that opening the screen changes, such as the cash, have to be read before
// Open().
class ResultsScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // This buys car "7" and creates the managers, so a test can use the current player car and the
    // tier data straight away. No race exists yet; each test makes its own.
    results_test::PrepareGame();
  }

  // OpenResults() steps two frames, and the second one is the screen's first. That frame is over
  // when this returns, so its bookings are already made, and a subscription added afterwards sees
  // only later changes.
  ResultsPane& Open() {
    ResultsPane& pane = results_test::OpenResults();
    openedFrame = engine::Time::frameCount();
    return pane;
  }
  // Steps to that many seconds after the screen opened (its first frame is 0).
  void RunTo(double seconds) {
    // The time is absolute, counted from the opening, not from the last call: RunTo(1.95) stops at
    // frame 117 and RunTo(2.3) at frame 138, 21 steps later. Rounding matters because a product
    // just under a whole number would lose a frame in a plain cast.
    const int target = openedFrame + static_cast<int>(std::lround(seconds * 60));
    // A target that has already passed steps nothing, so the times in a test must rise for each
    // call to have an effect.
    for (int i = 0; i < kFrameLimit && engine::Time::frameCount() < target; ++i) Engine::Step();
  }
  // The condition is tested before each step, so one that already holds costs no frame. It is
  // evaluated once more for the return value, which counts a success reached by the very last
  // step; it must therefore have no side effects.
  template <class Condition>
  static bool FramesUntil(Condition done, int limit = kFrameLimit) {
    for (int i = 0; i < limit && !done(); ++i) Engine::Step();
    return done();
  }
  // Spends or adds the difference to reach the exact amount. At most one of the two branches acts,
  // since after spending down the fuel is no longer below the target.
  static void SetFuel(int32_t fuel) {
    if (PlayerData::Fuel() > fuel) PlayerData::TrySpendingFuel(PlayerData::Fuel() - fuel, false);
    if (PlayerData::Fuel() < fuel) PlayerData::AddFuel(fuel - PlayerData::Fuel());
  }
  // The tier emblem's alpha stands for the whole panel's fade: 0 before the panel comes in, 1 when
  // it is fully shown.
  static float Alpha(const engine::Ref<ResultsRacerInfo>& panel) { return panel->infoBadge->tierPic->color().a; }
  static float LocalY(const engine::Transform& transform) { return transform.localPosition().y; }
  // A missing source counts as silent, so a check that expects sound also proves that the source
  // exists.
  static bool Playing(const engine::Ref<ImprovedAudioSource>& source) { return source && source->IsPlaying(); }

  int openedFrame = 0;
};

TEST_F(ResultsScreenTest, AWonRaceBooksAtOnceAndPlaysItsTimeline) {
  // Read before the screen opens, because the reward is added to the cash in its first frame.
  const int32_t cash = PlayerData::Cash();
  const std::shared_ptr<Race> race = results_test::FinishRace(results_test::RankingRace(), {});
  const Reward total = race->GetTotalReward(true);
  ASSERT_GT(total.PremiumCurrency(), 0) << "the premium row has something to show";
  ResultsPane& pane = Open();
  int changes = 0;
  // Subscribed after the opening, so the counter starts at zero with the money already booked.
  // What it measures is when the listeners are told, which is a separate and later step.
  engine::Subscription counted = PlayerData::ChangedEvent.Subscribe([&] { ++changes; });
  ResultsRewards& rows = *pane.rewardDisplays;
  const ResultsReward* cashRows[] = {rows.raceFinishReward.Get(), rows.idealShiftsReward.Get(),
                                     rows.idealStartReward.Get(), rows.bonusDecalsReward.Get()};
  std::vector<float> rolledOut;
  // The rows' starting places are recorded while they are still rolled out. Later checks compare
  // against them, so the test holds no layout numbers.
  for (const ResultsReward* row : cashRows) rolledOut.push_back(row->icon->localPosition().x);
  const float opponentY = LocalY(pane.opponentDisplay->transform());
  const float barY = LocalY(*pane.bottomBar);

  EXPECT_EQ(PlayerData::Cash(), cash + total.Cash()) << "booked in the first frame";
  EXPECT_EQ(ProfileData::OverallBestTime().BestQuarterTime(), 12000);
  EXPECT_FALSE(pane.newBest->activeSelf());
  EXPECT_TRUE(pane.skipCollider->activeSelf());
  EXPECT_EQ(rows.totalCashReward->count, 0);

  // The samples sit just before and a little after each mark: 1.95 s is frame 117, three frames
  // short of the 2 s mark at 120, and 2.3 s is frame 138, when the fade must have begun but need
  // not be done.
  RunTo(1.95);
  EXPECT_EQ(Alpha(pane.playerDisplay), 0) << "the winner's panel waits for 2 s";
  RunTo(2.3);
  EXPECT_GT(Alpha(pane.playerDisplay), 0);
  RunTo(2.95);
  EXPECT_EQ(Alpha(pane.opponentDisplay), 0) << "the loser's panel waits for 3 s";
  RunTo(3.3);
  EXPECT_GT(Alpha(pane.opponentDisplay), 0);
  RunTo(3.95);
  EXPECT_FALSE(pane.bestShown);
  RunTo(4.05);
  EXPECT_TRUE(pane.bestShown);
  EXPECT_TRUE(pane.newBest->activeSelf()) << "the first time is a record";
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Row k is due at 5.5 + 0.1k seconds. For k = 2 that is frame 342, sampled at 340 and 345; the
    // next row's first sample is frame 346, so the windows never overlap and time only moves
    // forward.
    RunTo(5.5 + 0.1 * static_cast<double>(k) - 0.03);
    EXPECT_FLOAT_EQ(cashRows[k]->icon->localPosition().x, rolledOut[k]);
    RunTo(5.5 + 0.1 * static_cast<double>(k) + 0.05);
    EXPECT_LT(cashRows[k]->icon->localPosition().x, rolledOut[k]) << "rows roll in 0.1 s apart";
  }
  RunTo(5.95);
  EXPECT_FLOAT_EQ(LocalY(pane.opponentDisplay->transform()), opponentY);
  RunTo(6.1);
  EXPECT_LT(LocalY(pane.opponentDisplay->transform()), opponentY);
  EXPECT_TRUE(Playing(MenuAudio::instance->swishSource));
  // Three frames before the 7 s mark, the last moment at which the bar, the skip collider and the
  // old money must all be untouched.
  RunTo(6.95);
  EXPECT_EQ(changes, 0) << "the top bar keeps the old money until 7 s";
  EXPECT_FLOAT_EQ(LocalY(*pane.bottomBar), barY);
  EXPECT_TRUE(pane.skipCollider->activeSelf());
  RunTo(7.1);
  // At least one, not exactly one: the timeline may tell the listeners more than once. The skip
  // test below is stricter.
  EXPECT_GE(changes, 1);
  EXPECT_TRUE(pane.popupsRolledOut);
  EXPECT_FALSE(pane.skipCollider->activeSelf()) << "the bar takes the taps from here";
  EXPECT_TRUE(MenuControl::InputEnabled());
  RunTo(7.25);
  EXPECT_FALSE(Playing(MenuAudio::instance->woosh2Source));
  // The mark at 7.3 s is frame 438; the samples at frames 435 and 441 enclose it by three frames
  // on each side.
  RunTo(7.35);
  EXPECT_TRUE(Playing(MenuAudio::instance->woosh2Source)) << "the woosh at 7.3 s";
  RunTo(7.6);
  // The bar's move is measured from the place read at the opening, so only the distance travelled
  // is fixed here.
  EXPECT_FLOAT_EQ(LocalY(*pane.bottomBar), barY + ResultsPane::kBottomBarTravel);
  EXPECT_FLOAT_EQ(rows.totalCashReward->count, static_cast<float>(total.Cash()));
  EXPECT_FLOAT_EQ(rows.totalPremiumReward->count, static_cast<float>(total.PremiumCurrency()));
  EXPECT_TRUE(rows.totalLabel->activeSelf());
  EXPECT_TRUE(pane.buttons->shareButton->activeSelf());
  EXPECT_FALSE(pane.buttons->restartButton->activeSelf());
}

// What the skip must leave running: another screen's finite tween and a
// spinner's endless loop.
struct Bystanders {
  // Both tweens belong to objects outside the results pane. A skip that finished or killed every
  // running tween, and not just the pane's own, would show up in one of them.
  Bystanders() {
    engine::GameObject* other = engine::GameObject::Create("OtherScreenPanel");
    // Ten seconds long, so it is still under way when the test skips at 1 s.
    finite = engine::Tweens::LocalMoveX(other->transform(), 100, 10);
    engine::GameObject* spinner = engine::GameObject::Create("Spinner");
    loop = engine::Tweens::LocalRotate(spinner->transform(), {0, 0, 360}, 1)->SetLoops(-1);
  }
  // The handles are kept so that the test can ask about the tweens' state after the skip.
  engine::TweenPtr finite;
  engine::TweenPtr loop;
};

TEST_F(ResultsScreenTest, ASkipAtOneSecondJumpsToTheEndAndTouchesNothingElse) {
  const std::shared_ptr<Race> race = results_test::FinishRace(results_test::RankingRace(), {});
  const Reward total = race->GetTotalReward(true);
  ResultsPane& pane = Open();
  const float barY = LocalY(*pane.bottomBar);
  // Made right after the opening, so the tweens' clocks start together with the screen's.
  Bystanders others;
  int changes = 0;
  engine::Subscription counted = PlayerData::ChangedEvent.Subscribe([&] { ++changes; });
  RunTo(1);

  // The checks that follow step no frame, so the skip has to bring the panels, the bar and the
  // rows to their end state within the call itself.
  pane.SkipAction();
  EXPECT_FALSE(pane.opponentDisplay->gameObject().activeSelf()) << "the opponent's panel vanishes at once";
  EXPECT_FLOAT_EQ(Alpha(pane.playerDisplay), 1);
  EXPECT_FLOAT_EQ(LocalY(*pane.bottomBar), barY + ResultsPane::kBottomBarTravel);
  EXPECT_FLOAT_EQ(pane.rewardDisplays->raceFinishReward->count, static_cast<float>(race->GetBaseReward().Cash()));
  EXPECT_TRUE(pane.newBest->activeSelf());
  EXPECT_TRUE(pane.popupsRolledOut);
  // Exactly one notice: the one due at 7 s is brought forward, and the check at 9 s proves that
  // the original does not come as well.
  EXPECT_EQ(changes, 1) << "the top bar shows the new money";
  EXPECT_FALSE(pane.skipCollider->activeSelf());
  EXPECT_TRUE(pane.rewardDisplays->totalLabel->activeSelf());
  EXPECT_EQ(pane.rewardDisplays->totalCashReward->count, 0) << "the total rolls in once more";
  EXPECT_TRUE(others.finite->IsPlaying()) << "another screen's tween runs on";
  // About one second has passed. A skip that completed this tween would have moved it to its full
  // ten.
  EXPECT_LT(others.finite->Elapsed(), 1.5f);
  EXPECT_TRUE(others.loop->IsPlaying());

  // The first skip set the total back to zero and let it roll in again, so it needs this time to
  // reach the full sum before the second skip is tried.
  RunTo(2.2);
  EXPECT_FLOAT_EQ(pane.rewardDisplays->totalCashReward->count, static_cast<float>(total.Cash()));
  // Were the skip to run again, the total would fall back to zero as it did the first time, and
  // the check a few frames later would catch it still counting.
  pane.SkipAction();
  RunTo(2.3);
  EXPECT_FLOAT_EQ(pane.rewardDisplays->totalCashReward->count, static_cast<float>(total.Cash()))
      << "a second skip does nothing";
  // Past every mark of the normal timeline, including the notice at 7 s and the woosh at 7.3 s.
  // Any callback left over from before the skip would have fired by now.
  RunTo(9);
  EXPECT_EQ(changes, 1) << "nothing pending runs later";
  EXPECT_FALSE(Playing(MenuAudio::instance->woosh2Source));
  EXPECT_FALSE(Playing(MenuAudio::instance->resultsRollSource));
  EXPECT_TRUE(others.loop->IsPlaying());
}

TEST_F(ResultsScreenTest, ASkipAfterSevenSecondsRepeatsNothing) {
  results_test::FinishRace(results_test::RankingRace(), {});
  ResultsPane& pane = Open();
  // Between two marks: the money notice at 7 s is out, the woosh at 7.3 s is not. The counter is
  // added after that notice, so a single repeat would make it 1.
  RunTo(7.2);
  int changes = 0;
  engine::Subscription counted = PlayerData::ChangedEvent.Subscribe([&] { ++changes; });
  // Compared with its own earlier value, as the point is that the late skip changes nothing,
  // whatever the badge shows.
  const bool best = pane.newBest->activeSelf();
  pane.SkipAction();
  RunTo(8.5);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(pane.newBest->activeSelf(), best);
  EXPECT_TRUE(pane.skipped);
}

// The bottom bar's offer, with a click on it.
struct OfferCase {
  const char* name;
  int32_t fuel;
  bool unlimited;
  bool video;
  int32_t games;  // this race included
  bool won;
  RaceVariant variant;
  bool maxed;
  const char* icon;  // none: no offer bar
  const char* action;
  const char* barId;  // none: the click reports nothing
  bool share;
  bool restart;
};

// Picks a race of tier 1. The ranking group gives its current race, the other three groups their
// first one, so those lists must not be empty.
std::shared_ptr<RaceData> RaceOf(RaceVariant variant) {
  RaceTier& tier = *RaceManager::Instance().GetTierData(1);
  switch (variant) {
    case RaceVariant::Zone: return tier.zoneRaceGroup.races.front();
    case RaceVariant::Boss: return tier.bossRaceGroup.races.front();
    case RaceVariant::Modified: return tier.modifiedGroup.races.front();
    default: return tier.influenceRaceGroup.GetCurrentRace();
  }
}

class ResultsOfferTest : public ResultsScreenTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ResultsOfferTest, TheBarOffersOneThingAndCountsItsClick) {
  const OfferCase& c = GetParam();
  // All of this state has to be in place before the screen opens, since the offer is checked right
  // after its first frame.
  SetFuel(c.fuel);
  if (c.unlimited) PlayerData::SetUnlimitedFuel();
  ad_script::VideoLoaded(c.video);
  // Before the race is finished, because FinishRace() takes the car's parameters as they are at
  // that moment.
  if (c.maxed) CarManager::Instance().CurrentPlayerCar()->SetAllUpgrades(5);
  // Gives the refill rows gold to pay with when the button is clicked.
  PlayerData::AddPremium(100);
  // One less than the row's number, as the race under test is the one that completes it: a row
  // with 3 starts from 2.
  GameSessionInfo::totalGameCount = c.games - 1;
  Finish finish;
  // Half a second behind the opponent's 12500, which makes it a loss.
  if (!c.won) finish.player = 13000;
  results_test::FinishRace(RaceOf(c.variant), finish);
  ResultsPane& pane = Open();
  ResultsButtonGroup& bar = *pane.buttons;

  EXPECT_EQ(bar.shareButton->activeSelf(), c.share);
  EXPECT_EQ(bar.restartButton->activeSelf(), c.restart);
  // Counted for each row, also for those where no offer bar appears.
  EXPECT_EQ(GameSessionInfo::resultsOfferShownTimes, 1);
  EXPECT_EQ(bar.middleGroup->activeSelf(), c.icon != nullptr);
  for (const engine::Ref<engine::GameObject>* icon :
       {&bar.freeFuelIcon, &bar.refillIcon, &bar.upgradeIcon, &bar.boostIcon, &bar.dealerIcon})
    EXPECT_EQ((*icon)->activeSelf(), c.icon && (*icon)->name == c.icon) << (*icon)->name;
  if (!c.icon) return;
  ASSERT_TRUE(bar.middleButton->methodToCall);
  EXPECT_EQ(bar.middleButton->methodToCall->Name(), c.action);
  if (std::string(c.action) == "RefillAction") {
    EXPECT_EQ(bar.description->parameters,
              (std::vector<std::string>{"[gold]", std::to_string(GameData::InstanceOrDefault().mechanic.fullRefillCost)}));
  }

  // The click goes through the method bound to the button, not straight to the action, so a wrong
  // binding would fail here as well.
  pane.Invoke(*bar.middleButton->methodToCall, 0);
  Engine::Step();
  EXPECT_EQ(GameSessionInfo::resultsOfferClicks, 1);
  const std::vector<AnalyticsEvent> reported = SentAnalytics("result_bar");
  // An assertion, because the lines below index the first event and must not run on an empty list.
  ASSERT_EQ(reported.size(), c.barId ? 1u : 0u);
  if (!c.barId) return;
  EXPECT_EQ(reported[0].TextParameter("result_bar_id"), c.barId);
  EXPECT_EQ(reported[0].IntParameter("result_bar_show"), 1);
  EXPECT_EQ(reported[0].IntParameter("result_bar_click"), 1);
}

// The first two rows differ only in the result: the offer stays the same while share and restart
// change places. Every lost row allows a restart, and every won row allows sharing except the
// street race. The row names become test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Offers, ResultsOfferTest,
    ::testing::Values(
        OfferCase{"LowFuelVideoWon", 2, false, true, 2, true, RaceVariant::Influence, false, "FreeFuelIcon",
                  "FreeFuelAction", "fuel_video", true, false},
        OfferCase{"LowFuelVideoLost", 2, false, true, 2, false, RaceVariant::Influence, false, "FreeFuelIcon",
                  "FreeFuelAction", "fuel_video", false, true},
        OfferCase{"LowFuelOddGame", 2, false, false, 3, true, RaceVariant::Influence, false, "RefillIcon",
                  "RefillAction", "fuel_refill", true, false},
        OfferCase{"LowFuelEvenGame", 2, false, false, 2, false, RaceVariant::Influence, false, nullptr, nullptr,
                  nullptr, false, true},
        OfferCase{"UnlimitedFuel", 2, true, true, 3, true, RaceVariant::Influence, false, "UpgradeIcon",
                  "UpgradeAction", "mech_upgr", true, false},
        OfferCase{"WonThirdGame", 5, false, false, 3, true, RaceVariant::Influence, false, "UpgradeIcon",
                  "UpgradeAction", "mech_upgr", true, false},
        OfferCase{"WonSeventhGameMaxed", 5, false, false, 7, true, RaceVariant::Influence, true, nullptr, nullptr,
                  nullptr, true, false},
        OfferCase{"WonFourthGameNoPromo", 5, false, false, 4, true, RaceVariant::Influence, false, nullptr, nullptr,
                  nullptr, true, false},
        OfferCase{"WonFifthGame", 5, false, false, 5, true, RaceVariant::Boss, false, nullptr, nullptr, nullptr,
                  true, false},
        OfferCase{"LostModified", 5, false, false, 1, false, RaceVariant::Modified, false, "BoostIcon",
                  "MechanicAction", "mech_boost", false, true},
        OfferCase{"WonStreetRace", 5, false, false, 3, true, RaceVariant::Zone, false, "UpgradeIcon",
                  "UpgradeAction", "mech_upgr", false, false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(ResultsScreenTest, ARefillWithoutGoldKeepsEverythingAndOneWithItHidesTheBar) {
  SetFuel(1);
  // With a video ready the low-fuel offer would be the free fuel, as in the cases above, and not
  // the refill.
  ad_script::VideoLoaded(false);
  // Makes this the first game, an odd one, for which the bar offers the refill; the assertion
  // below confirms it.
  GameSessionInfo::totalGameCount = 0;
  results_test::FinishRace(results_test::RankingRace(), {});
  ResultsPane& pane = Open();
  ASSERT_TRUE(pane.buttons->refillIcon->activeSelf());
  // Empties the gold after the screen is open, so the offer is already on show when it can no
  // longer be paid.
  PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency());
  pane.RefillAction();
  EXPECT_EQ(PlayerData::Fuel(), 1);
  EXPECT_EQ(PopupManager::Count(), 1) << "the insufficient-funds popup";
  EXPECT_TRUE(pane.buttons->middleGroup->activeSelf());

  // Exactly the price, so a balance of zero afterwards proves that it was taken once and in full.
  PlayerData::AddPremium(GameData::InstanceOrDefault().mechanic.fullRefillCost);
  pane.RefillAction();
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
  EXPECT_EQ(PlayerData::PremiumCurrency(), 0);
  // On disk at once, the price with the fuel: a kill now keeps the two together.
  const std::string record = PlayerData::GetSaveString();
  // Drops the values held in memory, so that the reads below show what was really written and not
  // what is merely pending.
  engine::Preferences::ReloadForTests();
  // The fuel has a preference key of its own, while the gold sits in the player section of the
  // save. Both places must be checked to know that price and fuel were stored together.
  EXPECT_EQ(engine::Preferences::GetInt(PlayerData::kFuelKey), PlayerData::MaxFuel());
  std::string error;
  const std::optional<SaveContainer::Sections> saved =
      SaveContainer::Parse(engine::Preferences::GetString(SaveManager::kSaveKey), error);
  ASSERT_TRUE(saved) << error;
  const std::optional<std::string>* player = saved->Find(PlayerData::kPlayerSection);
  // Two levels can be empty: the pointer when the section is not found, and the optional it points
  // to. Both must hold before the double dereference.
  ASSERT_TRUE(player && *player);
  EXPECT_EQ(**player, record) << "the premium spent";
  EXPECT_FALSE(pane.buttons->middleGroup->activeSelf());
  // One event for two attempts: the refill that could not be paid is not reported.
  ASSERT_EQ(SentAnalytics("premium_fuel").size(), 1u);
  EXPECT_EQ(SentAnalytics("premium_fuel")[0].IntParameter("refills_total"), 1);
}

struct DailyCase {
  const char* name;
  bool won;
};

class ResultsDailyTest : public ResultsScreenTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(ResultsDailyTest, ADailyRaceBooksNoBestTimeAndPaysNoDecal) {
  const DailyCase& c = GetParam();
  career_test::RecordingDailyChain chain;
  SetFuel(8);
  std::shared_ptr<DailyRaceData> data = RaceManager::Instance().GetTierData(1)->dailyRaceGroup.races.front();
  // The overrides are set before the race is made from this data. The name differs from the owned
  // car's "Coupe", so the badge shows which of the two it used.
  data->carNameOverride = "Police Cruiser";
  data->carModelOverride = results_test::kModelId;
  // Daily races are started by their own call, so FinishRace() does not fit and both results are
  // set by hand below.
  ASSERT_TRUE(Race::SetNewDailyRace(data));
  RaceResult player;
  // Against the opponent's 12500 the first time wins by 1.5 s and the second loses by 1.5 s.
  player.timeMillis = c.won ? 11000 : 14000;
  Race::current->SetPlayerResult(player);
  RaceResult opponent;
  opponent.timeMillis = 12500;
  Race::current->SetOpponentResult(opponent);
  // Read after the race but before the screen opens, as the first frame is where the booking would
  // happen.
  const float distance = ProfileData::TotalDistance();

  ResultsPane& pane = Open();
  EXPECT_EQ(ProfileData::TotalDistance(), distance) << "no best-time booking";
  EXPECT_FALSE(ProfileData::OverallBestTime().HasBestQuarterTime());
  EXPECT_EQ(pane.playerDisplay->infoBadge->carNameDisplay->text(), "Police Cruiser");
  EXPECT_TRUE(pane.carAnim->playerCarModel) << "the race's own model";
  EXPECT_FALSE(pane.buttons->restartButton->activeSelf());
  EXPECT_EQ(pane.buttons->shareButton->activeSelf(), c.won);
  EXPECT_EQ(pane.buttons->middleGroup->activeSelf(), false);
  // Brings the reward rows to their final values. Without it the decal row would read zero simply
  // because its count had not begun.
  pane.SkipAction();
  EXPECT_EQ(pane.rewardDisplays->bonusDecalsReward->count, 0);
}

INSTANTIATE_TEST_SUITE_P(Daily, ResultsDailyTest, ::testing::Values(DailyCase{"Won", true}, DailyCase{"Lost", false}),
                         [](const ::testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

TEST_F(ResultsScreenTest, LeavingGivesALoweredCarItsStagesBackAndEndsTheRace) {
  PlayerCar& car = *CarManager::Instance().CurrentPlayerCar();
  car.SetAllUpgrades(5);
  const UpgradeVals fitted = car.GetUsedUpgrades();
  // The record has to come before the adjustment; taken after it, the lowered stages would be the
  // ones given back.
  CarManager::Instance().RecordPreRaceUpgrades();
  CarManager::Instance().AutoAdjustCurrentPlayerCar(110);
  // If the adjustment had lowered nothing, the comparison at the end would pass without proving
  // anything.
  ASSERT_NE(car.GetUsedUpgrades(), fitted);
  results_test::FinishRace(results_test::RankingRace(), {});
  ResultsPane& pane = Open();
  ASSERT_TRUE(pane.carAnim->playerCarModel);
  // Past 7 s, when the bottom bar takes the taps, so leaving happens as a player could do it.
  RunTo(8);

  pane.NextAction();
  EXPECT_EQ(car.GetUsedUpgrades(), fitted);
  // The record is used up when it is applied, so it cannot overwrite upgrades fitted later.
  EXPECT_FALSE(CarManager::Instance().preRacePlayerUpgrades);
  EXPECT_FALSE(Race::current);
  EXPECT_FALSE(pane.carAnim->playerCarModel) << "the cars go with the screen";
  ASSERT_TRUE(FramesUntil(menu_test::MenuSettled));
  MenuControl& control = *MenuControl::instance;
  EXPECT_EQ(control.GetCurrentPaneType(), PaneType::Main);
  // A single pane on the stack: the main menu has replaced the results screen and does not lie on
  // top of it.
  EXPECT_EQ(control.paneStack.Count(), 1);
}

TEST_F(ResultsScreenTest, ContinueWaitsForADueInterstitialToBeDismissed) {
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  ProfileData::FuelUsed(60);  // an interstitial every second race
  ad_script::InterstitialLoaded();
  // Counts as the return from a first race. At one ad in every two races it is not due yet;
  // opening the results screen then counts the second.
  ASSERT_FALSE(AdManager::CameBackFromGame()) << "the first race of two";
  results_test::FinishRace(results_test::RankingRace(), {});
  ResultsPane& pane = Open();
  ASSERT_EQ(AdManager::AdFrequency(), 2);
  RunTo(8);

  pane.NextAction();
  EXPECT_EQ(ad_script::InterstitialsShown(), 1u);
  // One more second with the ad open, to show that the screen does not leave by itself after a
  // delay.
  RunTo(9);
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Results) << "the screen stays behind the ad";
  ad_script::CloseAd();
  ASSERT_TRUE(FramesUntil([] { return MenuControl::instance->GetCurrentPaneType() == PaneType::Main; }));
  EXPECT_FALSE(Race::current);
}

TEST_F(ResultsScreenTest, ThePanelsShowTimesNamesAndCars) {
  Finish finish;
  // Under ten seconds, so the plain form "9.500" and the two-digit form "09.500" can be told
  // apart.
  finish.player = 9500;
  finish.timeTo60 = std::nullopt;
  const std::shared_ptr<Race> race = results_test::FinishRace(results_test::RankingRace(), finish);
  // The name holds a text tag and an icon tag. Both must appear as plain characters, which is why
  // the label's rich text has to be off.
  PlayerData::SetName(std::string("<b>[cash]A</b>"));
  race->opponent->name = "Bartholomew Maximilian Jr";  // 25 characters
  ResultsPane& pane = Open();
  ResultsRacerInfo& player = *pane.playerDisplay;
  RacerInfoBadge& badge = *player.infoBadge;

  EXPECT_EQ(player.totalTimeDisplay->text(), "9.500");
  EXPECT_EQ(player.timeTo60Display->text(), "--.---");
  EXPECT_EQ(player.finishSpeedDisplay->text(), "112.35");
  EXPECT_EQ(badge.playerNameDisplay->text(), "<b>[cash]A</b>") << "a name is shown as written";
  EXPECT_FALSE(badge.playerNameDisplay->richText());
  EXPECT_EQ(badge.carNameDisplay->text(), "Coupe");
  // A long name is cut to 20 characters in all: the first 17, "Bartholomew Maxim", and three dots.
  EXPECT_EQ(pane.opponentDisplay->infoBadge->playerNameDisplay->text(), "Bartholomew Maxim...");
  EXPECT_EQ(pane.opponentDisplay->infoBadge->carNameDisplay->text(), "Roadster");
  EXPECT_EQ(player.resultPlate->sprite(), player.winnerPlateSprite);
  EXPECT_EQ(pane.opponentDisplay->resultPlate->sprite(), pane.opponentDisplay->loserPlateSprite);

  // The player's model drives in; the opponent's has no template, so its box stays empty.
  CarModel* model = pane.carAnim->playerCarModel.Get();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->transform().IsChildOf(pane.carAnim->playerBox->transform()));
  // Root, body and wheels each have an animator of their own, so each must be started on its own.
  // The rig registers both the L and the R states, so a part sent to the wrong side shows in its
  // state's name.
  EXPECT_EQ(model->GetComponent<engine::Animator>()->GetCurrentStateName(), "drive_winlose_root_L");
  EXPECT_EQ(model->frontWheelR->gameObject().GetComponent<engine::Animator>()->GetCurrentStateName(),
            "drive_winlose_wheel_Front_L");
  EXPECT_EQ(model->backWheelL[0]->gameObject().GetComponent<engine::Animator>()->GetCurrentStateName(),
            "drive_winlose_wheel_Back_L");
  EXPECT_EQ(model->bodyGroup->gameObject().GetComponent<engine::Animator>()->GetCurrentStateName(),
            "drive_winlose_body_L");
  EXPECT_FALSE(model->isRaceMode) << "dressed for the menu";
  EXPECT_FALSE(pane.carAnim->opponentCarModel);
  EXPECT_EQ(pane.carAnim->opponentBox->transform().childCount(), 0);
  // Read while the box is still in its starting place; the sink is measured from here.
  const float boxY = LocalY(pane.carAnim->opponentBox->transform());

  RunTo(7.5);
  EXPECT_EQ(player.totalTimeDisplay->text(), "09.500") << "the count-up ends in the two-digit form";
  EXPECT_FLOAT_EQ(LocalY(pane.carAnim->opponentBox->transform()), boxY - ResultsCarAnim::kOpponentSink)
      << "the box sinks from its own place";
  EXPECT_FLOAT_EQ(badge.tierPic->transform().localPosition().x, -120) << "the emblem is back in its place";
}

TEST_F(ResultsScreenTest, AWinIsSharedOnceAndOnlyOnline) {
  results_test::FinishRace(results_test::RankingRace(), {});
  ResultsPane& pane = Open();
  // No network has been set up yet, so this tap ends in a popup and must leave shareStarted off,
  // or the later taps would be ignored.
  pane.ShareAction();
  EXPECT_EQ(PopupManager::Count(), 1) << "the no-network popup";
  EXPECT_FALSE(pane.shareStarted) << "a later tap may try again";

  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInSocialNetworkClient& facebook = platform::StandInSocialNetworkClient::Install();
  facebook.accountAvailable[0] = true;
  pane.ShareAction();
  // The second tap comes while the login is still waiting for its answer. Only one share may
  // result, so the guard has to be set when the sharing starts and not when it is posted.
  pane.ShareAction();
  EXPECT_TRUE(SocialMedia::Instance()->postedShares.empty()) << "it logs in first";
  // Lets the waiting login finish, and the share is posted as a result.
  facebook.DeliverAnswers();
  ASSERT_EQ(SocialMedia::Instance()->postedShares.size(), 1u);
  const Share& share = SocialMedia::Instance()->postedShares[0];
  EXPECT_EQ(share.kind, ShareKind::RaceWon);
  EXPECT_NE(share.description.find("Rival 7"), std::string::npos) << share.description;
  EXPECT_NE(share.description.find("Tier 1"), std::string::npos) << share.description;
  EXPECT_EQ(share.silver, 500);
}

// The first fields choose the race, the decal and the result; raceId and decalKind are the texts
// expected in the event.
struct AnalyticsCase {
  const char* name;
  RaceVariant variant;
  const char* decalId;
  bool won;
  const char* raceId;  // none: the last boss's id
  const char* decalKind;
};

class ResultsAnalyticsTest : public ResultsScreenTest, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(ResultsAnalyticsTest, RankingAndBossRacesReportTheirThreeEvents) {
  const AnalyticsCase& c = GetParam();
  Finish finish;
  if (!c.won) finish.player = 13000;
  const std::shared_ptr<Race> race = results_test::FinishRace(RaceOf(c.variant), finish);
  // Set on the race's copy of the car's parameters after the race was made, not on the car in the
  // garage. The events must therefore describe the car as it was raced.
  race->playerCarParams.decalId = c.decalId;
  race->playerCarParams.upgradeLevels.SetVal(UpgradeType::Engine, 3);
  Open();
  std::vector<std::string> names;
  // Keeps the events whose name starts with the prefix, as others may be sent in the same frame.
  // The list is compared as a whole, so a missing, extra or reordered event fails.
  for (const AnalyticsEvent& event : SentAnalytics())
    if (event.name.rfind("race_end_", 0) == 0) names.push_back(event.name);
  ASSERT_EQ(names, (std::vector<std::string>{"race_end_basic", "race_end_upg", "race_end_eco_skill"}));
  const AnalyticsEvent basic = SentAnalytics("race_end_basic")[0];
  const std::string lastBoss = RaceManager::Instance().GetLastBossAnalyticsId().value_or("");
  EXPECT_EQ(basic.TextParameter("race_id"), c.raceId ? std::string(c.raceId) : lastBoss);
  EXPECT_EQ(basic.TextParameter("last_boss"), lastBoss);
  EXPECT_EQ(basic.TextParameter("which_decal"), c.decalKind);
  EXPECT_EQ(basic.BoolParameter("win_status"), c.won);
  EXPECT_EQ(basic.BoolParameter("boost_used"), false);
  // Negative for a win: 12000 - 12500 gives -500, while the lost case gives 13000 - 12500 = 500.
  EXPECT_EQ(basic.IntParameter("time_diff"), finish.player - finish.opponent);
  EXPECT_EQ(basic.IntParameter("race_in_session"), 1);
  // The level is sent as text with a "u" before it: engine level 3 is "u3", and the gearbox, which
  // was not touched, is "u0".
  EXPECT_EQ(SentAnalytics("race_end_upg")[0].TextParameter("upg_engine"), "u3");
  EXPECT_EQ(SentAnalytics("race_end_upg")[0].TextParameter("upg_gearbox"), "u0");
  const AnalyticsEvent economy = SentAnalytics("race_end_eco_skill")[0];
  EXPECT_EQ(economy.IntParameter("current_silver"), PlayerData::Cash()) << "after this race's reward";
  EXPECT_EQ(economy.IntParameter("perfect_count"), finish.perfectShifts);
}

// The decal ids match the rig's catalogue: "5" costs cash and is reported as "s_decal", "6" costs
// gold and is reported as "g_decal". The boss row has no fixed race id and expects that of the
// last boss.
INSTANTIATE_TEST_SUITE_P(
    RaceEnd, ResultsAnalyticsTest,
    ::testing::Values(AnalyticsCase{"FirstRankingRaceWon", RaceVariant::Influence, "1", true, "ranking_1_1", "no_decal"},
                      AnalyticsCase{"RankingLostCashDecal", RaceVariant::Influence, "5", false, "ranking_1_1", "s_decal"},
                      AnalyticsCase{"BossGoldDecal", RaceVariant::Boss, "6", true, nullptr, "g_decal"}),
    [](const ::testing::TestParamInfo<AnalyticsCase>& info) { return std::string(info.param.name); });

TEST_F(ResultsScreenTest, OtherRacesReportNoRaceEndEvents) {
  // Both kinds run in one test, each with a newly finished race and a newly opened screen.
  for (RaceVariant variant : {RaceVariant::Zone, RaceVariant::Modified}) {
    SCOPED_TRACE(static_cast<int>(variant));
    results_test::FinishRace(RaceOf(variant), {});
    Open();
    EXPECT_TRUE(SentAnalytics("race_end_basic").empty());
    EXPECT_TRUE(SentAnalytics("race_end_upg").empty());
  }
}

// Uses no fixture, as the badge needs neither the menu nor a race. The engine is reset at both
// ends, so nothing passes between this test and its neighbours.
TEST(RacerInfoBadgeTest, TheShownPictureSlidesBackToItsPlace) {
  engine::Engine::Reset();
  for (bool online : {false, true}) {
    SCOPED_TRACE(online);
    engine::GameObject* object = engine::GameObject::Create("Badge");
    RacerInfoBadge* badge = object->AddComponent<RacerInfoBadge>();
    // Pointers to the badge's own fields, so one loop can create both pictures and store each in
    // its place.
    for (engine::Ref<engine::SpriteDisplay>* pic : {&badge->tierPic, &badge->multiplayerPic}) {
      engine::GameObject* child = engine::GameObject::Create("Pic");
      child->transform().SetParent(&object->transform(), false);
      // The resting place has to be set before the animation starts, since that is where the slide
      // must end.
      child->transform().SetLocalPosition({-120, 0, 0});
      *pic = child->AddComponent<engine::SpriteDisplay>();
    }
    if (online) badge->SetForMultiplayer(nullptr);
    else badge->TierPicOn();
    badge->StartAnimation(0.2f);
    engine::Engine::Run(6);
    engine::SpriteDisplay& shown = online ? *badge->multiplayerPic : *badge->tierPic;
    EXPECT_LT(shown.transform().localPosition().x, -120) << "it slides in from the side";
    engine::Engine::Run(60);
    // Both pictures are checked in both rounds, so the one that is not shown must also be at its
    // resting place.
    EXPECT_FLOAT_EQ(badge->tierPic->transform().localPosition().x, -120);
    EXPECT_FLOAT_EQ(badge->multiplayerPic->transform().localPosition().x, -120);
    // The next round builds a new badge, so the old one must not go on animating beside it.
    engine::Destroy(object);
  }
  engine::Engine::Reset();
}

}  // namespace
