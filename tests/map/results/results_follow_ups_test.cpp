// What follows the results screen: one follow-up per roll-out, in its order,
// and the level-up popup and the ranking window that two of them open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/device/escape_button_handler.h"
#include "engine/input/input.h"
#include "map/daily/daily_pane.h"
#include "live/promotion_manager.h"
#include "map/ranking/ranking_window.h"
#include "map/ranking/ranking_window_item.h"
#include "menu/popups/character_popup.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "core/string_extensions.h"
#include "menu/popups/popup_level.h"
#include "menu/popups/popup_manager.h"
#include "platform/services/stand_in_social_network_client.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "results_rig.h"
#include "social/social_media.h"
#include "online/game_service_event_relay.h"
#include "online/game_services.h"
#include "support/ranking_online.h"
#include "support/engine_fixture.h"
#include "text/rich_string_label.h"

namespace {

using engine::Engine;
using results_test::Finish;

// The default bound for FramesUntil: a window or pane that doesn't get ready fails its test
// instead of looping on.
constexpr int kFrameLimit = 120;

// Runs whole races through the results screen and reads what followed from the menu's and the
// managers' shared state. The helpers are static because they keep nothing of their own in the
// fixture.
class FollowUpTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    results_test::PrepareGame();
  }
  static PlayerCar& Car() { return *CarManager::Instance().CurrentPlayerCar(); }
  // Repeated calls give the same race object, which lets the tests build up losses in a row on one
  // race.
  static std::shared_ptr<RaceData> StreetRace() {
    return RaceManager::Instance().GetTierData(1)->zoneRaceGroup.races.front();
  }
  // The race run and its results skipped to their end: the roll-out has run.
  static ResultsPane& RaceAndSkip(std::shared_ptr<RaceData> data, bool won) {
    // Popups left by an earlier race are closed first, so that Advice() afterwards reads only what
    // this race brought.
    PopupManager::ClearAll();
    Finish finish;
    // A win runs on the defaults of Finish; only a loss changes the player's value.
    if (!won) finish.player = 16000;
    results_test::FinishRace(std::move(data), finish);
    ResultsPane& pane = results_test::OpenResults();
    pane.SkipAction();
    return pane;
  }
  // The body text of the advice on top, or "" when none is open.
  static std::string Advice() {
    // The text's id is returned rather than the displayed words, so the expectations don't depend
    // on a language. A popup of another kind on top also gives "", since it has no CharacterPopup
    // component.
    engine::GameObject* top = PopupManager::Top();
    const CharacterPopup* popup = top ? top->GetComponent<CharacterPopup>() : nullptr;
    return popup && popup->bodyDisplay ? popup->bodyDisplay->id : std::string();
  }
  // Dereferences the menu and its popup without a check, so call it only once the menu exists.
  static PopupLevel& LevelPopup() { return *MenuControl::instance->levelPopup; }
  template <class Condition>
  static bool FramesUntil(Condition done, int limit = kFrameLimit) {
    // The condition is tested before each step and once more for the result, so it must be free to
    // be called repeatedly. If it already holds, no frame runs.
    for (int i = 0; i < limit && !done(); ++i) Engine::Step();
    return done();
  }
};

TEST_F(FollowUpTest, LossesInARowOnOneRaceBringAdviceInTheirOrder) {
  Car().UnlockDecal("5");  // no decal prompt
  // Entry i is for loss i + 1. Every second loss brings the mechanic and every third the other
  // advice; at the sixth both are due and the third-loss advice wins. Losses 1 and 5 are due
  // neither.
  const char* expected[] = {"", "popup_losses_mechanic", "popup_consecutive_losses", "popup_losses_mechanic", "",
                            "popup_consecutive_losses"};
  for (int loss = 1; loss <= 6; ++loss) {
    SCOPED_TRACE(loss);
    RaceAndSkip(StreetRace(), false);
    // The expectations are indexed by the loss number, so the game's own count must agree with the
    // loop before the advice means anything.
    ASSERT_EQ(GameSessionInfo::timesLostLastRace, loss);
    // A pending level is a follow-up too, so it is ruled out before the advice is read.
    ASSERT_FALSE(PlayerData::IsLevelPending());
    EXPECT_EQ(Advice(), expected[loss - 1]);
  }
}

// Each case gives one of two reasons to withhold the upgrade advice: a modified race, or a car
// with nothing left to upgrade.
struct ThirdLossCase {
  const char* name;
  bool modified;
  bool maxed;
};

class ThirdLossTest : public FollowUpTest, public ::testing::WithParamInterface<ThirdLossCase> {};

// The same three losses on a street race with an ordinary car end in "popup_consecutive_losses",
// as the test above shows. Here that advice must be missing.
TEST_P(ThirdLossTest, NoUpgradeAdviceForAModifiedRaceOrAFullCar) {
  Car().UnlockDecal("5");
  if (GetParam().maxed) Car().SetAllUpgrades(5);
  std::shared_ptr<RaceData> race =
      GetParam().modified ? RaceManager::Instance().GetTierData(1)->modifiedGroup.races.front() : StreetRace();
  // The same race is passed each time, so the losses count as being in a row on one race.
  for (int loss = 1; loss <= 3; ++loss) RaceAndSkip(race, false);
  EXPECT_EQ(Advice(), "") << "nor the mechanic: three is odd";
}

INSTANTIATE_TEST_SUITE_P(Losses, ThirdLossTest,
                         ::testing::Values(ThirdLossCase{"ModifiedRace", true, false},
                                           ThirdLossCase{"FullyUpgradedCar", false, true}),
                         [](const ::testing::TestParamInfo<ThirdLossCase>& info) { return std::string(info.param.name); });

TEST_F(FollowUpTest, ACarWithoutADecalIsPromptedOnTheSecondScreenThenEveryFifth) {
  // The prompt depends on a car without a decal, so unlike its neighbours this test does not
  // unlock one.
  ASSERT_TRUE(Car().NeedsCustomization());
  std::vector<int> prompted;
  for (int screen = 1; screen <= 8; ++screen) {
    // The races are won so that no advice about losses competes for the single follow-up of a
    // roll-out.
    RaceAndSkip(StreetRace(), true);
    if (Advice() == "popup_get_decal") prompted.push_back(screen);
  }
  // The results fit a counter that wraps after five: screens 2 and 7 both leave 2, and after
  // screen 8 it stands at 3.
  EXPECT_EQ(prompted, (std::vector<int>{2, 7}));
  EXPECT_EQ(Car().decalPromptCounter, 3);
}

TEST_F(FollowUpTest, APendingLevelIsAwardedAndShownWhenNothingElseComes) {
  Car().UnlockDecal("5");
  // Earns enough for the next level without awarding it. The level is read after this line, so the
  // rise by one below must come from the roll-out.
  PlayerData::AddExp(PlayerData::NextLevelXP());
  const int32_t level = PlayerData::Level();
  RaceAndSkip(StreetRace(), true);
  EXPECT_EQ(Advice(), "");
  EXPECT_EQ(PlayerData::Level(), level + 1);
  EXPECT_TRUE(LevelPopup().gameObject().activeSelf());
  EXPECT_EQ(LevelPopup().level, level + 1);
}

TEST_F(FollowUpTest, DuringTheTutorialOnlyTheRankingWindowFollows) {
  // The car has no decal and loses three times on one race, which outside the tutorial would be
  // reason enough for advice. The tutorial step must suppress it, while a won ranking race still
  // opens its window.
  TutorialManager::Instance().DebugSetStep(TutorialStep::ZoneRace);
  for (int loss = 1; loss <= 3; ++loss) RaceAndSkip(StreetRace(), false);
  EXPECT_EQ(Advice(), "");
  EXPECT_FALSE(LevelPopup().gameObject().activeSelf());
  RaceAndSkip(results_test::RankingRace(), true);
  EXPECT_TRUE(MenuControl::instance->rankingWindow->IsActive());
}

TEST_F(FollowUpTest, AfterADailyRaceTheNextSwitchGoesToTheDailyScreen) {
  career_test::RecordingDailyChain chain;
  for (bool won : {false, true}) {
    SCOPED_TRACE(won);
    // The flag is static and outlasts each round, so it is reset to make the value read below come
    // from this round's race.
    DailyPane::PlayWinAnimation() = false;
    std::shared_ptr<DailyRaceData> data = RaceManager::Instance().GetTierData(1)->dailyRaceGroup.races.front();
    // The daily race is set up by hand. It has to become Race::current before the two results can
    // be stored in it.
    ASSERT_TRUE(Race::SetNewDailyRace(data));
    RaceResult player;
    // The lower time wins: 11000 beats the opponent's 12500, and 14000 loses to it.
    player.timeMillis = won ? 11000 : 14000;
    Race::current->SetPlayerResult(player);
    RaceResult opponent;
    opponent.timeMillis = 12500;
    Race::current->SetOpponentResult(opponent);
    ResultsPane& pane = results_test::OpenResults();
    pane.SkipAction();
    // Skipping only records the daily screen as the next pane. The switch itself comes with
    // NextAction, and the current pane is read after the menu has settled.
    EXPECT_EQ(MenuControl::instance->forceNextPane, PaneType::Daily);
    EXPECT_EQ(DailyPane::PlayWinAnimation(), won);
    EXPECT_EQ(Advice(), "");
    pane.NextAction();
    ASSERT_TRUE(FramesUntil(menu_test::MenuSettled));
    EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Daily);
  }
}

TEST_F(FollowUpTest, TheRankingWindowAfterAWinRollsOutOnceMoreWhenClosedAndOnlyOnce) {
  Car().UnlockDecal("5");
  // The pending level serves as a marker. The ranking window takes the first roll-out, so the
  // level popup can appear only if closing that window runs the roll-out again.
  PlayerData::AddExp(PlayerData::NextLevelXP());
  ResultsPane& pane = RaceAndSkip(results_test::RankingRace(), true);
  RankingWindow& window = *MenuControl::instance->rankingWindow;
  ASSERT_TRUE(window.IsActive());
  // This mark on the pane goes with the second roll-out, which passes the ranking window by
  // instead of opening it again.
  EXPECT_TRUE(pane.rankingShown);
  EXPECT_TRUE(window.shownPreAdvance);
  EXPECT_FALSE(LevelPopup().gameObject().activeSelf()) << "the level waits for the window";

  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_TRUE(window.IsActive()) << "the back key waits for the advance";
  // The window can be closed only after its advance has finished, which escapeEnabled tells.
  ASSERT_TRUE(FramesUntil([&window] { return window.escapeEnabled; }));
  window.ButtonAction();
  EXPECT_FALSE(window.IsActive());
  EXPECT_TRUE(LevelPopup().gameObject().activeSelf()) << "the roll-out again, past the ranking window";
  // Closed here so that the check after the map's visit starts from a hidden popup.
  LevelPopup().Close();

  // Opened again from the map: closing it repeats nothing.
  window.SetForTier(1, false);
  window.Show();
  window.ButtonAction();
  EXPECT_FALSE(LevelPopup().gameObject().activeSelf());
  window.Show();
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_FALSE(window.IsActive()) << "from the map the back key closes it";
}

TEST_F(FollowUpTest, TheBackKeyOnTheSpecialPromotionLeadsToTheDealerAsItsButtonDoes) {
  Car().UnlockDecal("5");
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  PromotionManager::Instance().specialPromotions = {"8"};
  GameSessionInfo::winCount = 7;
  RaceAndSkip(StreetRace(), true);
  // The back key acts on what is in front, so the promotion must be the top popup before the key
  // is pressed.
  ASSERT_EQ(Advice(), "popup_special_promotion");
  // The key press is only queued here; the step after it lets the game handle it.
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_EQ(PopupManager::Count(), 0);
  ASSERT_TRUE(FramesUntil(menu_test::MenuSettled));
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::CarShop);
  EXPECT_EQ(MenuControl::instance->paneStack.Count(), 2) << "the dealer in the results screen's place";
}

// The places for a ladder of 20 races, which has 21 places with the player's own. The player
// stands at 21 minus the wins: after five wins that is 16, index 3 of {13, 14, 15, 16, 17}. One
// beaten rival shows below the player where the ladder has one, and near the top the rows stop at
// place 1.
struct LadderCase {
  const char* name;
  int32_t won;
  std::vector<int32_t> places;  // rows from the top; 0: hidden
  int playerRow;
};

class RankingRowsTest : public FollowUpTest, public ::testing::WithParamInterface<LadderCase> {
 protected:
  // A ladder of `count` races, race i against "Driver i".
  static InfluenceRaceGroup& Ladder(int32_t count, int32_t won) {
    // Tier 1's ladder is replaced in the shared RaceManager, and the reference returned is to that
    // same group, so a test can still change its races.
    InfluenceRaceGroup& ladder = RaceManager::Instance().GetTierData(1)->influenceRaceGroup;
    ladder.races = career_test::Ladder<InfluenceRaceData>(count, 16000);
    for (int32_t i = 0; i < count; ++i) ladder.races[static_cast<size_t>(i)]->opponent->name = "Driver " + std::to_string(i);
    // Set after the new races are in, since the step counts wins on this ladder and not on the one
    // it replaces.
    ladder.SetCurrentStep(won);
    return ladder;
  }
  // The display name of race i's own car.
  static std::string RankingCarName(int32_t i) {
    // Goes from the race's opponent to the car's id and from there to the display name. An unknown
    // car gives an empty string instead of a null dereference.
    const auto& race = RaceManager::Instance().GetTierData(1)->influenceRaceGroup.races[static_cast<size_t>(i)];
    const CarData* car = CarManager::Instance().GetCar(race->GetOpponent()->carParams->id);
    return car ? car->displayName : std::string();
  }
  // A hidden row is reported as 0, the way LadderCase writes it, whatever place its item still
  // holds.
  static std::vector<int32_t> Places(const RankingWindow& window) {
    std::vector<int32_t> places;
    for (const engine::Ref<RankingWindowItem>& item : window.items)
      places.push_back(item->gameObject().activeSelf() ? item->place : 0);
    return places;
  }
};

TEST_P(RankingRowsTest, FiveRowsAroundThePlayer) {
  const LadderCase& c = GetParam();
  // The results screen is opened first because the ranking window is reached through the menu.
  results_test::OpenResults();
  Ladder(20, c.won);
  RankingWindow& window = *MenuControl::instance->rankingWindow;
  window.SetForTier(1, false);
  EXPECT_EQ(Places(window), c.places);
  EXPECT_EQ(window.playerRow, c.playerRow);
  const RankingWindowItem& player = *window.items[static_cast<size_t>(c.playerRow)];
  EXPECT_EQ(player.underlay->sprite(), window.playerBG);
  // The trophy is looked up by place: 18 wins give 21 - 18 = 3, and all 20 wins give 1.
  EXPECT_EQ(player.trophyDisplay->sprite(), window.GetTrophy(21 - c.won));
  for (int row = 0; row < RankingWindow::kRows; ++row) {
    const RankingWindowItem& item = *window.items[static_cast<size_t>(row)];
    // Rows above the player are rivals still to beat and use the active background; rows below are
    // already beaten and use the inactive one.
    const std::shared_ptr<engine::Sprite> expected =
        row < c.playerRow ? window.activeBG : row > c.playerRow ? window.inactiveBG : window.playerBG;
    EXPECT_EQ(item.underlay->sprite(), expected) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ladder, RankingRowsTest,
    ::testing::Values(LadderCase{"NoWinYet", 0, {17, 18, 19, 20, 21}, 4},
                      LadderCase{"FiveWon", 5, {13, 14, 15, 16, 17}, 3},
                      LadderCase{"EighteenWon", 18, {1, 2, 3, 4, 5}, 2},
                      LadderCase{"NineteenWon", 19, {1, 2, 3, 4, 5}, 1},
                      LadderCase{"AllWon", 20, {1, 2, 3, 4, 5}, 0}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return std::string(info.param.name); });

TEST_F(RankingRowsTest, TheAdvanceOfTheSixthWinLeavesThePlayerFifteenthAndTheRivalSixteenth) {
  results_test::OpenResults();
  RankingWindow& window = *MenuControl::instance->rankingWindow;
  Ladder(20, 5);
  window.SetForTier(1, false);
  // The rows as they stand after five wins, with the player 16th. The fill for an advance after
  // six wins must start from exactly this picture.
  const std::vector<int32_t> before = Places(window);
  Ladder(20, 6);
  window.SetForTier(1, true);
  EXPECT_EQ(Places(window), before) << "one win earlier";
  // The rows are held as references and not by index, because the advance swaps the player with
  // the rival. Afterwards the player's index must lead to the same row object.
  const engine::Ref<RankingWindowItem> player = window.items[static_cast<size_t>(window.playerRow)];
  // The row directly above the player. This needs a player row above 0, and five wins put the
  // player in row 3.
  const engine::Ref<RankingWindowItem> rival = window.items[static_cast<size_t>(window.playerRow - 1)];
  window.Show();
  window.AnimateForNext();
  ASSERT_TRUE(FramesUntil([&window] { return window.escapeEnabled; }));
  // Player and rival trade places: the player goes from 16 to 15 and the rival from 15 to 16.
  EXPECT_EQ(player->place, 15);
  EXPECT_EQ(player->positionDisplay->text(), "15th");
  EXPECT_EQ(rival->place, 16);
  EXPECT_EQ(rival->underlay->sprite(), window.inactiveBG) << "the rival is beaten";
  EXPECT_EQ(window.items[static_cast<size_t>(window.playerRow)], player);
  EXPECT_GT(player->transform().localPosition().y, rival->transform().localPosition().y) << "the player's row rose";
  EXPECT_FLOAT_EQ(window.progressTo, 6.0f / 20);
}

TEST_F(RankingRowsTest, AShortLadderFillsTheRowsItCanAndNamesAreCutOffline) {
  results_test::OpenResults();
  // Three races and the player make four places for five rows, so one row must stay hidden.
  InfluenceRaceGroup& ladder = Ladder(3, 1);
  // With one race won, race 1 is the next to beat, so its long name is sure to be on show.
  ladder.races[1]->opponent->name = "Maximilian Longname";
  RankingWindow& window = *MenuControl::instance->rankingWindow;
  window.SetForTier(1, false);
  std::vector<int32_t> shown = Places(window);
  // Drops the hidden row wherever it lies, so the test fixes the visible places but not which row
  // is left empty.
  std::erase(shown, 0);
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4})) << "three rivals and the player";
  bool cut = false;
  for (const engine::Ref<RankingWindowItem>& item : window.items)
    if (item->gameObject().activeSelf() && item->nameDisplay->text() == "Maximilia...") cut = true;
  // Offline the name keeps nine letters and gains three dots, 12 characters in all.
  EXPECT_TRUE(cut);
}

TEST_F(RankingRowsTest, OnlineTheRowsShowTheLeaderboardsPlayersWithTheRacesOwnCars) {
  results_test::OpenResults();
  Ladder(20, 5);
  platform::StandInGameServiceClient& service = ranking_online::GoOnline();
  service.holdAnswers = true;
  service.playerName = "Me On The Service";
  MultiplayerController::Init();
  engine::Engine::Step();
  // The service's answers: the player's own entry and the tier's pages.
  const std::string quarter = GameServices::GetLeaderboardId(LeaderboardID::Tier_1_BestTimeQuarterMile);
  // Ids follow the rank, as in "id5" for rank 5. The player's own entry gets its id replaced
  // below.
  const auto entry = [](const std::string& board, int rank, const std::string& name, const std::string& avatar) {
    platform::LeaderboardScore score;
    score.leaderboardId = board;
    score.rank = rank;
    score.playerId = "id" + std::to_string(rank);
    score.playerName = name;
    score.avatarUrl = avatar;
    return score;
  };
  platform::LeaderboardScore me = entry(quarter, 30, "Me On The Leaderboard", "content://service/me");
  me.playerId = "me";
  me.formattedValue = "0:15.100";
  std::vector<platform::LeaderboardScore> page;
  // Entry i has rank i + 1 and the name "Player i", so the entry for race i can be recognised in
  // the rows. Race 6, for example, must show "Player 6".
  for (int i = 0; i < 20; ++i) page.push_back(entry(quarter, i + 1, "Player " + std::to_string(i), ""));
  page[4] = entry(quarter, 5, "Sixteen Characters", "https://pics.example/4.png");  // beaten, below
  page[5] = entry(quarter, 6, "A Name Of Twenty-Five Chr", "content://service/5");  // next to beat
  page[7] = entry(quarter, 8, "A Name Of Thirty Characters Ok", "");                // two above that
  // Added last, so the indices above still match the races.
  page.push_back(me);
  RankingWindow& window = *MenuControl::instance->rankingWindow;
  window.SetForTier(1, false);
  EXPECT_EQ(window.items[3]->nameDisplay->text(), "Me On The Se...")
      << "no entry of the player's own yet: the service's name of the player";
  ASSERT_EQ(MultiplayerController::currentLoadingLeaderboardId(), LeaderboardID::Tier_1_BestTimeQuarterMile);
  // The loader is sent two answers for a board, the player's own score and the page of scores,
  // before it is expected to have moved on to the next board.
  GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreSucceeded.Fire(me);
  GameServiceEventRelay::loadScoresSucceeded.Fire(page);
  ASSERT_EQ(MultiplayerController::currentLoadingLeaderboardId(), LeaderboardID::Tier_1_BestTimeHalfMile);
  // A player without a score on the half-mile board must not stop the tier from loading: the page
  // still follows, and the tier then counts as loaded.
  GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Fire("", "STATUS_OK");
  GameServiceEventRelay::loadScoresSucceeded.Fire({entry("", 1, "Half Miler", "")});
  ASSERT_EQ(MultiplayerController::loadedLeaderboards(), 1) << "tier 1's boards are in";
  // The rows were filled before the scores arrived, so the window is filled again to take them in.
  window.SetForTier(1, false);

  // Names have two limits. A rival still to beat has room for 25 characters: the name of exactly
  // 25 stays whole, and the longer one keeps 22 and three dots. The player and the beaten rival
  // have 15, so "Sixteen Characters" keeps 12 and three dots.
  struct Row {
    int32_t place;
    std::string name;
    std::string avatar;
  };
  // Rows from the top: races 7, 6, 5 to beat, the player, race 4 beaten.
  const std::vector<Row> rows = {{13, "A Name Of Thirty Chara...", ""},
                                 {14, "Player 6", ""},
                                 {15, "A Name Of Twenty-Five Chr", "content://service/5"},
                                 {16, "Me On The Le...", ""},
                                 {17, "Sixteen Char...", "https://pics.example/4.png"}};
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    const RankingWindowItem& item = *window.items[r];
    EXPECT_EQ(item.place, rows[r].place);
    EXPECT_EQ(item.nameDisplay->text(), rows[r].name);
    EXPECT_EQ(item.avatarUrl, rows[r].avatar) << "the player's own picture is never fetched";
  }
  // The cars come from the ladder's races even when the names come from the leaderboard. The
  // player's row is listed with its own text, so the comparison tells something only about the
  // four rivals.
  const std::vector<std::string> cars = {RankingCarName(7), RankingCarName(6), RankingCarName(5),
                                         window.items[3]->carDisplay->text(), RankingCarName(4)};
  for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(window.items[r]->carDisplay->text(), cars[r]) << r;
  EXPECT_FALSE(window.nonGratsGroup->activeSelf());
}

TEST_F(RankingRowsTest, TheAdvanceToATrophyBurstsAtItAndEveryFillClearsTheCharacterPicture) {
  results_test::OpenResults();
  RankingWindow& window = *MenuControl::instance->rankingWindow;
  // Both parts are dereferenced below, so the test stops here if the window lacks either.
  ASSERT_TRUE(window.particles && window.characterPic);
  // Stands for a picture left by an earlier fill; the next fill has to remove it.
  engine::GameObject* leftover = engine::GameObject::Create("Leftover");
  leftover->transform().SetParent(&window.characterPic->transform(), false);
  Ladder(20, 18);
  window.SetForTier(1, true);
  // The picture's children are looked at only after a frame has run, which gives the removal time
  // to take effect.
  Engine::Step();
  EXPECT_TRUE(window.characterPic->transform().Children().empty()) << "cleared by the fill";
  window.Show();
  window.AnimateForNext();
  ASSERT_TRUE(FramesUntil([&window] { return window.escapeEnabled; }));
  // The player's row is looked up after the advance, since its index changes when the rows swap.
  const RankingWindowItem& player = *window.items[static_cast<size_t>(window.playerRow)];
  EXPECT_EQ(player.place, 3);
  // Eighteen wins end at place 21 - 18 = 3, the bronze one, reached from place 4 where the advance
  // began.
  EXPECT_EQ(player.trophyDisplay->sprite(), window.trophyBronze);
  EXPECT_TRUE(window.particles->isPlaying()) << "the burst at the new trophy";
  const engine::Vector3 cup = player.trophyDisplay->transform().position();
  // Only x and y are compared, so the burst may lie at another depth than the trophy.
  EXPECT_NEAR(window.particles->transform().position().x, cup.x, 1e-3);
  EXPECT_NEAR(window.particles->transform().position().y, cup.y, 1e-3);

  // Fourth place has no trophy: no burst.
  window.particles->Stop();
  // Seventeen wins lead from place 5 to place 4. The particles were stopped just before, so if
  // they play at the end, this advance started them.
  Ladder(20, 17);
  window.SetForTier(1, true);
  window.AnimateForNext();
  ASSERT_TRUE(FramesUntil([&window] { return window.escapeEnabled; }));
  EXPECT_EQ(window.items[static_cast<size_t>(window.playerRow)]->place, 4);
  EXPECT_FALSE(window.particles->isPlaying());
}

class LevelPopupTest : public FollowUpTest {
 protected:
  // Opens the popup directly instead of through a roll-out, so a test can choose the level and the
  // reward freely. The race and the results screen come first because the popup is reached through
  // the menu.
  PopupLevel& ShowLevel(int32_t level, int32_t reward) {
    results_test::FinishRace(results_test::RankingRace(), {});
    results_test::OpenResults();
    PlayerLevelData data;
    data.reward = reward;
    LevelPopup().Show(level, data);
    Engine::Run(2);
    return LevelPopup();
  }
};

TEST_F(LevelPopupTest, ItShowsTheLevelsAndGrantsItsRewardOnce) {
  PopupLevel& popup = ShowLevel(2, 30);
  // The old level is one below the level passed in, so showing level 2 must give "1" and "2".
  EXPECT_EQ(popup.oldLevelDisplay->text(), "1");
  EXPECT_EQ(popup.newLevelDisplay->text(), "2");
  EXPECT_EQ(popup.rewardDisplay->text(), "+30");
  // Both balances are read once the popup is open, so the differences below come from collecting
  // alone.
  const int32_t premium = PlayerData::PremiumCurrency();
  const int64_t lifetime = ProfileData::TotalPremium();
  popup.CollectRewardAction();
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium + 30);
  EXPECT_EQ(ProfileData::TotalPremium(), lifetime + 30);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  // A second tap on the closed popup, as a quick double press could give; the reward must not be
  // paid again.
  popup.CollectRewardAction();
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium + 30) << "closed, it grants nothing more";
}

TEST_F(LevelPopupTest, TheBackKeyClosesItWithoutTheReward) {
  PopupLevel& popup = ShowLevel(3, 30);
  // Read after the popup is shown, so an unchanged balance means that closing by the back key paid
  // nothing.
  const int32_t premium = PlayerData::PremiumCurrency();
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium);
}

TEST_F(LevelPopupTest, ItSharesOncePerShowingAndOfflineOpensTheNoNetworkDialogInFront) {
  PopupLevel& popup = ShowLevel(4, 30);
  popup.ShareAction();
  ASSERT_EQ(PopupManager::Count(), 1);
  EXPECT_FLOAT_EQ(PopupManager::Top()->transform().localPosition().z, -240);
  // The offline attempt must not use up the one share of this showing, because the popup shares
  // for real once the network is back.
  EXPECT_FALSE(popup.shared);

  PopupManager::ClearAll();
  platform::StandInDeviceFacts::Install().networkAccess = platform::NetworkAccess::LocalNetwork;
  platform::StandInSocialNetworkClient& facebook = platform::StandInSocialNetworkClient::Install();
  facebook.sessionValid[0] = true;
  facebook.accountAvailable[0] = true;
  SocialMedia::Instance()->LoginToFb();
  facebook.DeliverAnswers();
  // Two taps in one showing must leave a single post.
  popup.ShareAction();
  popup.ShareAction();
  ASSERT_EQ(SocialMedia::Instance()->postedShares.size(), 1u);
  EXPECT_EQ(SocialMedia::Instance()->postedShares[0].kind, ShareKind::LevelUp);
  // The level, 4, must appear somewhere in the post's description; the rest of the wording is left
  // open.
  EXPECT_NE(SocialMedia::Instance()->postedShares[0].description.find('4'), std::string::npos);
  popup.Close();
  // One post at a time: the next waits for this one's answer.
  facebook.DeliverAnswers();
  PlayerLevelData data;
  popup.Show(4, data);
  popup.ShareAction();
  // The count includes the post of the first showing, so 2 means that this showing added one.
  EXPECT_EQ(SocialMedia::Instance()->postedShares.size(), 2u) << "a new showing may share again";
}

}  // namespace
