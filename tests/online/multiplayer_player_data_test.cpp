/*
 * Checks how ranking opponents are stored, drawn and ruled out once raced. Entries reach
 * MultiplayerPlayerData either through AddData, which fills the shared pool, or as a decoded text
 * record at the next start. MarkOpponentAsUsed then moves players onto a used list, which the
 * drawing calls consult and which can force the controller to reload the boards. The calls are
 * static, so within a test each step builds on the state left by the earlier ones, and the order
 * of the statements matters.
 */
#include "online/multiplayer_player_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "online/multiplayer_controller.h"
#include "online/ranking_fixture.h"
#include "player/player_data.h"

namespace {

using ranking_test::AnswerEveryBoard;
using ranking_test::Entry;
using ranking_test::Page;
using ranking_test::Players;
using L = LeaderboardID;

using MultiplayerPlayerDataTest = ranking_test::RankingTest;

// Sets just the two fields that decide identity; a test that needs a rank, picture or score text
// fills it in afterwards.
Entry Player(const std::string& id, const std::string& name) {
  Entry entry;
  entry.playerId = id;
  entry.playerName = name;
  return entry;
}

TEST_F(MultiplayerPlayerDataTest, TheSamePlayerIsTheSameIdOrTheSameName) {
  Start();
  MultiplayerPlayerData::MarkOpponentAsUsed(Player("a", "Ann"));
  MultiplayerPlayerData::MarkOpponentAsUsed(Player("b", "Bob"));
  struct Case {
    Entry entry;
    bool used;
  };
  // Either field is enough for a match. With Ann/a and Bob/b marked, "a"/"Someone" matches by id
  // and "x"/"Ann" by name, while "x"/"Bobby" shares neither and stays free.
  const std::vector<Case> cases = {
      {Player("a", "Ann"), true},    {Player("a", "Someone"), true}, {Player("x", "Ann"), true},
      {Player("b", "Bobby"), true},  {Player("x", "Bobby"), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MultiplayerPlayerData::WasPlayerUsed(c.entry), c.used) << c.entry.playerId << " " << c.entry.playerName;
  // The name Ann is already on the list, so this new id adds nothing and the size stays at the two
  // players marked above.
  MultiplayerPlayerData::MarkOpponentAsUsed(Player("x", "Ann"));
  EXPECT_EQ(MultiplayerPlayerData::usedPlayersData().size(), 2u) << "a namesake is not added again";
  Opponent raced;
  raced.name = "Cid";
  raced.multiPlayerId = "c";
  MultiplayerPlayerData::MarkOpponentAsUsed(raced);
  // The empty name cannot match "Cid", so this hit comes from the id, which shows that marking an
  // Opponent records its multiPlayerId.
  EXPECT_TRUE(MultiplayerPlayerData::WasPlayerUsed(Player("c", "")));

  // Namesakes share one place in the pool.
  MultiplayerController::SetCurrentLoadingLeaderboardId(L::Tier_1_BestTimeQuarterMile);
  MultiplayerPlayerData::AddData(L::Tier_1_BestTimeQuarterMile, {Player("n1", "Sam"), Player("n2", "Sam")});
  EXPECT_EQ(std::count_if(MultiplayerPlayerData::allPlayerData().begin(), MultiplayerPlayerData::allPlayerData().end(),
                          [](const Entry& e) { return e.playerName == "Sam"; }),
            1);
}

// A page is stored as it comes and read back at the next start in rank
// order, whatever the names hold.
TEST_F(MultiplayerPlayerDataTest, StoredPagesSurviveAKillInRankOrderWithTheirNamesWhole) {
  Start();
  AnswerEveryBoard(2);
  // The names hold the record's own separator, a percent sign and text that already looks like an
  // escape. Storing must escape both characters, or "%7C" would come back as a bar and "Pipe|Name"
  // would split into two fields.
  Page page = {Player("p3", "Pipe|Name"), Player("p1", "100% | sure %7C"), Player("p2", "")};
  // The ranks 3, 1 and 2.5 run against the page order, so the restored order must be p1, p2, p3.
  // The fraction also shows that ranks are not rounded to whole numbers.
  page[0].rank = 3;
  page[0].avatarUrl = "https://pics.example/a|b%";
  page[1].rank = 1;
  page[2].rank = 2.5;
  MultiplayerPlayerData::SavePlayerData(L::Tier_2_BestTimeQuarterMile, page);
  Entry own = Player("me", "Me|Myself");
  own.formattedValue = "0:11.234";
  MultiplayerPlayerData::AddCurrentPlayerData(L::Tier_2_BestTimeQuarterMile, own);

  Restart();
  // Signed out before the second start, so the pages checked below have to come from storage and
  // the racer's name cannot come from the service.
  service->signedIn = false;
  Start();
  const Page& restored = MultiplayerPlayerData::playerData().at(L::Tier_2_BestTimeQuarterMile);
  ASSERT_EQ(restored.size(), 3u);
  EXPECT_EQ(restored[0].playerName, "100% | sure %7C");
  EXPECT_EQ(restored[1].rank, 2.5);
  EXPECT_EQ(restored[1].avatarUrl, "");
  EXPECT_EQ(restored[2].playerName, "Pipe|Name");
  EXPECT_EQ(restored[2].avatarUrl, "https://pics.example/a|b%");
  EXPECT_TRUE(service->playerScoreCalls.empty()) << "every board was stored: nothing to ask";
  EXPECT_EQ(MultiplayerController::loadedLeaderboards(), 2) << "the stored half-mile pages count";
  EXPECT_TRUE(MultiplayerPlayerData::currentPlayerData().empty()) << "a stored own entry has no score text";
  // Without an own entry the racer is the service's player, else the player's own name.
  EXPECT_EQ(MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition(L::Tier_2_BestTimeQuarterMile)->Name(),
            PlayerData::Name().value_or(""));
  service->signedIn = true;
  service->playerName = "Service Name";
  EXPECT_EQ(MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition(L::Tier_2_BestTimeQuarterMile)->Name(),
            "Service Name");
  // Once an own entry exists it wins over the service's name, although the service is still signed
  // in. The next call passes the board as a string and must reach the same board as the
  // enumerator.
  MultiplayerPlayerData::AddCurrentPlayerData(L::Tier_2_BestTimeQuarterMile, own);
  EXPECT_EQ(MultiplayerPlayerData::OpponentCurrentPlayerFromScorePosition("Tier_2_BestTimeQuarterMile")->Name(),
            "Me|Myself");
  EXPECT_TRUE(MultiplayerPlayerData::WasPlayerUsed(own)) << "the player never draws themselves";
}

TEST_F(MultiplayerPlayerDataTest, ADamagedRecordReadsWhatIsWhole) {
  struct Case {
    const char* record;
    std::vector<std::string> names;
    std::vector<double> ranks;
  };
  // An entry takes four fields: name, picture, rank, id. In the third record Bob has just two of
  // them and is dropped, while "Ann|[none]|1|a" is whole even without its closing bar. The five
  // bars give one entry of four empty fields plus a leftover that is ignored. A rank that is no
  // number reads as 0, and "1e3" reads as 1000.
  const std::vector<Case> cases = {
      {"", {}, {}},
      {"Ann|[none]|1|a|", {"Ann"}, {1}},
      {"Ann|[none]|1|a|Bob|[none]|", {"Ann"}, {1}},
      {"Ann|[none]|one|a|Bob|x|2|b|", {"Ann", "Bob"}, {0, 2}},
      {"Ann|[none]|1|a", {"Ann"}, {1}},
      {"|||||", {""}, {0}},
      {"A%|x|1e3|a|", {"A%"}, {1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const Page page = MultiplayerPlayerData::DecodeEntries(c.record);
    // Stops the test on a wrong count, since the loop below indexes the expected names and ranks
    // by the page's own size.
    ASSERT_EQ(page.size(), c.names.size());
    for (size_t i = 0; i < page.size(); ++i) {
      EXPECT_EQ(page[i].playerName, c.names[i]);
      EXPECT_EQ(page[i].rank, c.ranks[i]);
    }
  }
}

TEST_F(MultiplayerPlayerDataTest, RacingNearlyThePoolAsksForFreshPlayers) {
  Start();
  AnswerEveryBoard(0);
  MultiplayerController::SetCurrentLoadingLeaderboardId(L::Tier_3_BestTimeQuarterMile);
  MultiplayerPlayerData::AddData(L::Tier_3_BestTimeQuarterMile, Players(L::Tier_3_BestTimeQuarterMile, 25));
  ASSERT_EQ(MultiplayerPlayerData::allPlayerData().size(), 25u);
  const auto mark = [](int i) { MultiplayerPlayerData::MarkOpponentAsUsed(Player("p" + std::to_string(i), "")); };
  // Fourteen of 25 raced is 56 percent and must not trigger a reload; the fifteenth makes it 60
  // percent and does. Checking after each mark catches a threshold that fires too early.
  for (int i = 1; i <= 14; ++i) {
    MultiplayerPlayerData::MarkOpponentAsUsed(Player("p" + std::to_string(i), "p" + std::to_string(i)));
    ASSERT_FALSE(MultiplayerController::forcedReload()) << i;
  }
  MultiplayerPlayerData::MarkOpponentAsUsed(Player("p15", "p15"));
  EXPECT_TRUE(MultiplayerController::forcedReload()) << "the 15th of 25";
  EXPECT_EQ(MultiplayerController::LoadScoresInterations(), 1);
  AnswerEveryBoard(0);
  // p15 is already on the used list, so the list does not grow, yet the share is still past the
  // threshold and a second round of loading starts.
  MultiplayerPlayerData::MarkOpponentAsUsed(Player("p15", "p15"));
  EXPECT_EQ(MultiplayerController::LoadScoresInterations(), 2) << "one raced again asks again";
  mark(0);
}

TEST_F(MultiplayerPlayerDataTest, DrawingEndsWhenEveryoneIsRaced) {
  Start();
  AnswerEveryBoard(0);
  EXPECT_EQ(MultiplayerPlayerData::OpponentFromScorePosition(0, L::Tier_3_BestTimeQuarterMile, true), nullptr)
      << "no page, nobody in the pool";
  MultiplayerController::SetCurrentLoadingLeaderboardId(L::Tier_3_BestTimeQuarterMile);
  MultiplayerPlayerData::AddData(L::Tier_3_BestTimeQuarterMile, Players(L::Tier_3_BestTimeQuarterMile, 3));
  // The "q" prefix gives these two players ids and names of their own, so they join the three
  // above as new pool members instead of merging with them.
  MultiplayerPlayerData::AddData(L::Tier_4_BestTimeQuarterMile, Players(L::Tier_4_BestTimeQuarterMile, 2, 1, "q"));
  // Positions count from zero: position 1 is the second entry of the page, p2.
  std::shared_ptr<Opponent> first = MultiplayerPlayerData::OpponentFromScorePosition(1, L::Tier_3_BestTimeQuarterMile, true);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "p2");
  EXPECT_EQ(first->multiPlayerId, "p2");
  EXPECT_EQ(first->multiplayerAvatarUrl, "https://pics.example/p2");
  // The page has three entries, so position 7 has no row of its own and the draw falls back to the
  // pool instead of returning null.
  std::shared_ptr<Opponent> beyond = MultiplayerPlayerData::OpponentFromScorePosition(7, L::Tier_3_BestTimeQuarterMile, true);
  ASSERT_TRUE(beyond) << "past the page: someone of the pool";
  MultiplayerPlayerData::MarkOpponentAsUsed(*first);
  // Position 1 still points at p2, which has just been raced, so with the last argument false
  // someone else must be drawn. Repeating the draw makes it unlikely that a raced player slips
  // through by chance.
  for (int i = 0; i < 20; ++i) {
    std::shared_ptr<Opponent> fresh = MultiplayerPlayerData::OpponentFromScorePosition(1, L::Tier_3_BestTimeQuarterMile, false);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(MultiplayerPlayerData::WasPlayerUsed(*fresh));
  }
  // Marking happens while the pool is being walked, so MarkOpponentAsUsed must not add or remove
  // pool entries during the call.
  for (const Entry& entry : MultiplayerPlayerData::allPlayerData()) MultiplayerPlayerData::MarkOpponentAsUsed(entry);
  EXPECT_EQ(MultiplayerPlayerData::OpponentFromScorePosition(1, L::Tier_3_BestTimeQuarterMile, false), nullptr);
  // With the last argument true a raced player is acceptable, so the same position that just gave
  // null yields an opponent again.
  EXPECT_TRUE(MultiplayerPlayerData::OpponentFromScorePosition(1, L::Tier_3_BestTimeQuarterMile, true));
}

}  // namespace
