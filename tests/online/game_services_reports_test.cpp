// The online service's reports: scores kept as each board's best until the
// service confirms them, and achievement unlocks reported until confirmed.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/preferences.h"
#include "game_services_fixture.h"
#include "online/game_services.h"
#include "player/i_achievement_book.h"
#include "player/i_leaderboards.h"

namespace {

using engine::Engine;
using engine::Preferences;
using online_test::FakeTutorial;
using Submitted = platform::StandInGameServiceClient::SubmittedScore;

// Gives an empty text when nothing is stored, the same as when every score has been confirmed.
std::string Stored() { return Preferences::GetString("SavedReportScoreData", ""); }

std::string Board(LeaderboardID board) { return GameServices::GetLeaderboardId(board); }

class GameServicesReportsTest : public online_test::GameServicesTest {
 protected:
  // Signed in with the start-up over, nothing sent yet.
  void SignedIn() {
    SignIn();
    // Drops whatever the sign-in itself sent, so the lists compared later hold only the test's own
    // scores.
    service->submittedScores.clear();
  }
};

TEST_F(GameServicesReportsTest, EachBoardKeepsItsBestScoreUntilTheServiceConfirmsIt) {
  const std::string a = Board(LeaderboardID::Tier_3_BestTimeQuarterMile);
  const std::string b = Board(LeaderboardID::TotalCashEarned);
  // Makes sure this is a real id: the placeholder "empty_id" used below has only 8 characters.
  ASSERT_EQ(a.size(), 18u);
  // The stored text is a row of pairs, each an id and its score, with a bar closing every field.
  Preferences::SetString("SavedReportScoreData", a + "|12000|");
  struct Step {
    const char* what;
    std::string board;
    int64_t score;
    bool lowerIsBetter;
    std::string stored;
  };
  // The steps build on each other, so their order matters. The stored 12000 gives way to 11500,
  // which then holds against 12500. From the fourth step on, the second board's pair follows the
  // first.
  const Step steps[] = {
      {"a lower time is better", a, 11500, true, a + "|11500|"},
      {"a higher time is not", a, 12500, true, a + "|11500|"},
      {"an equal one changes nothing", a, 11500, true, a + "|11500|"},
      {"another board is appended", b, 300, false, a + "|11500|" + b + "|300|"},
      {"higher is better there", b, 299, false, a + "|11500|" + b + "|300|"},
      {"a score of 0 is no score", a, 0, true, a + "|11500|" + b + "|300|"},
      {"a half-mile board has no board on the service", Board(LeaderboardID::Tier_3_BestTimeHalfMile), 9000, true,
       a + "|11500|" + b + "|300|"},
      {"nor has the placeholder", "empty_id", 9000, true, a + "|11500|" + b + "|300|"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    GameServices::ReportScore(step.board, step.score, step.lowerIsBetter);
    EXPECT_EQ(Stored(), step.stored);
  }
  EXPECT_TRUE(service->submittedScores.empty()) << "signed out, nothing is sent";

  // Called directly, as if the service had confirmed the board, since nothing was sent while
  // signed out.
  GameServices::UpdateReportScoreData(a);
  EXPECT_EQ(Stored(), b + "|300|") << "a confirmed board leaves, the others stay";
}

// What was stored by a damaged write still reads: empty fields never shift
// the pairs, and a record without a number goes.
TEST_F(GameServicesReportsTest, AStoredTextThatIsNotWholeStillReads) {
  // Empty fields are skipped before pairing, so "A||12000|||B|300|" reads as A with 12000 and B
  // with 300. In the second row A goes because "x" is no number, in the third B goes because its
  // score is missing, and in the last the score is too large for a 64-bit integer.
  const struct {
    const char* stored;
    const char* after;
  } cases[] = {
      {"A||12000|||B|300|", "A|12000|B|300|C|5|"},
      {"|A|x|B|300|", "B|300|C|5|"},
      {"A|12000|B", "A|12000|C|5|"},
      {"A|99999999999999999999|", "C|5|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Preferences::SetString("SavedReportScoreData", c.stored);
    // The damaged text is only seen repaired once something writes it anew, so a score for a
    // further board is reported; its pair ends up last in each result.
    GameServices::ReportScore("C", 5, false);
    EXPECT_EQ(Stored(), c.after);
  }
}

// After every race: the tier's board, the lifetime distance, and a new best
// on its own board.
TEST_F(GameServicesReportsTest, ARaceReportsItsTimeTheDistanceAndANewBest) {
  SignedIn();
  struct Case {
    const char* what;
    int32_t tier;
    RaceDistance distance;
    int32_t time;
    // The distance is sent in hundredths: 12.25 becomes 1225. 0.125 gives 12.5, which lies halfway
    // and goes to the even 12, where ordinary rounding would give 13.
    float miles;
    bool newBest;
    // Order counts as well: the tier's board, then the distance, then the personal best. The
    // boards are independent, so tier 6 or a half mile still sends its distance.
    std::vector<Submitted> sent;
  };
  const std::string distance = Board(LeaderboardID::TotalDistance);
  const Case cases[] = {
      {"tier 3, quarter mile, a new best", 3, RaceDistance::Quarter, 11234, 12.25f, true,
       {{Board(LeaderboardID::Tier_3_BestTimeQuarterMile), 11234},
        {distance, 1225},
        {Board(LeaderboardID::PersonalBestTimeQuarterMile), 11234}}},
      {"tier 5, quarter mile", 5, RaceDistance::Quarter, 10500, 12.5f, false,
       {{Board(LeaderboardID::Tier_5_BestTimeQuarterMile), 10500}, {distance, 1250}}},
      {"half mile boards are not on the service", 2, RaceDistance::Half, 21000, 13.0f, true, {{distance, 1300}}},
      {"a tier outside the career", 6, RaceDistance::Quarter, 11000, 13.25f, false, {{distance, 1325}}},
      {"no time, no distance", 1, RaceDistance::Quarter, 0, 0, true, {}},
      {"hundredths, halves to even", 1, RaceDistance::Quarter, 12000, 0.125f, false,
       {{Board(LeaderboardID::Tier_1_BestTimeQuarterMile), 12000}, {distance, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service->submittedScores.clear();
    ILeaderboards::Current()->TryReportTimeAndDistance(c.time, c.tier, "7", c.distance, c.miles, c.newBest);
    EXPECT_EQ(service->submittedScores, c.sent);
  }
  // The half-mile and tier 6 races must not leave a pair under the placeholder id, which no
  // confirmation would ever clear.
  EXPECT_EQ(Stored().find("empty_id"), std::string::npos);
}

TEST_F(GameServicesReportsTest, TheCountsOfTheProfileAndTheBookGoToTheirBoards) {
  SignedIn();
  ILeaderboards::Current()->TryReportTotalCash(250000);
  // One call feeds two boards, so three calls give four scores; the counts are sent as they are,
  // without scaling.
  ILeaderboards::Current()->TryReportPerfetShiftsAndPerfectStarts(60, 25);
  GameServices::TryReportCollectedCars(4);
  EXPECT_EQ(service->submittedScores,
            (std::vector<Submitted>{{Board(LeaderboardID::TotalCashEarned), 250000},
                                    {Board(LeaderboardID::AllPerfectShifts), 60},
                                    {Board(LeaderboardID::AllPerfectStarts), 25},
                                    {Board(LeaderboardID::CollectedCars), 4}}));
}

// A score that cannot be sent now waits for the next sign-in; only the
// service's confirmation drops it.
TEST_F(GameServicesReportsTest, ScoresThatCannotBeSentWaitForTheNextSignIn) {
  const std::string cash = Board(LeaderboardID::TotalCashEarned);
  const std::string cars = Board(LeaderboardID::CollectedCars);
  const std::string shifts = Board(LeaderboardID::AllPerfectShifts);
  SignedIn();
  {
    // Stands as the current tutorial only inside this block, so it holds back the cash score and
    // none of those after it.
    FakeTutorial running(false);
    GameServices::ReportScore(cash, 500, false);
  }
  EnterScene("Loader");
  GameServices::ReportScore(cars, 3, false);
  EnterScene("Menu");
  // The third way to wait: this score does go out but is refused, so it shows up among the sent
  // ones and stays stored too.
  service->failSubmits = true;
  GameServices::ReportScore(shifts, 12, false);
  Engine::Run(2);
  EXPECT_EQ(service->submittedScores, (std::vector<Submitted>{{shifts, 12}})) << "only the refused one was sent";
  EXPECT_EQ(Stored(), cash + "|500|" + cars + "|3|" + shifts + "|12|");

  // A killed game keeps them; the next sign-in sends every one.
  Preferences::Save();
  // Drops the values in memory and reads back what was saved, as a new start of the game would.
  Preferences::ReloadForTests();
  service->failSubmits = false;
  service->submittedScores.clear();
  // The service has to be signed out first, so that the call below leads to a new sign-in, which
  // is what sends the waiting scores.
  service->signedIn = false;
  GameServices::ForceAuthenticatePlayer();
  Engine::Run(3);
  EXPECT_EQ(service->submittedScores, (std::vector<Submitted>{{cash, 500}, {cars, 3}, {shifts, 12}}));
  EXPECT_EQ(Stored(), "") << "all confirmed";
}

// Sending and confirming an unlock, by the service's id of the book's entry.
class RecordingBook final : public IAchievementBook {
 public:
  // The book is the current one from here until its destructor runs, so a test must create it
  // before signing in.
  RecordingBook() { SetCurrent(this); }
  ~RecordingBook() override { ClearCurrent(this); }
  std::vector<std::string> UnreportedUnlocks() const override {
    // The map sorts its ids as text, so "25" comes before "3"; the expected lists below follow
    // that order.
    std::vector<std::string> ids;
    for (const auto& [id, reported] : unlocked)
      if (!reported) ids.push_back(id);
    return ids;
  }
  void MarkReported(const std::string& id) override { unlocked[id] = true; }
  void Save() override { ++saves; }
  // Unlocked ids, with whether the service confirmed each.
  std::map<std::string, bool> unlocked;
  int saves = 0;
};

TEST_F(GameServicesReportsTest, UnconfirmedUnlocksAreReportedAtEachSignInUntilConfirmed) {
  RecordingBook book;
  book.unlocked = {{"3", false}, {"25", false}, {"41", true}};
  // Set before SignIn(), because the unlocks are reported during the sign-in. Entry 41 is already
  // confirmed and must not be sent.
  service->failUnlocks = true;
  SignIn();
  EXPECT_EQ(service->unlockCalls, (std::vector<std::string>{GameServices::GetAchieveBundleId("25"),
                                                            GameServices::GetAchieveBundleId("3")}));
  // One save covers both reports.
  EXPECT_EQ(book.saves, 1) << "the book is saved after the reports";
  EXPECT_EQ(book.UnreportedUnlocks(), (std::vector<std::string>{"25", "3"})) << "refused: still unconfirmed";

  service->failUnlocks = false;
  service->unlockCalls.clear();
  service->signedIn = false;
  GameServices::ForceAuthenticatePlayer();
  Engine::Run(3);
  EXPECT_EQ(service->unlockCalls.size(), 2u);
  EXPECT_TRUE(book.UnreportedUnlocks().empty()) << "confirmed";

  // An unlock during the start-up loader is not sent; it waits, unconfirmed.
  EnterScene("Loader");
  // Entry 7 has a service id and the player is signed in, so only the loader scene can be what
  // keeps it from being sent.
  service->unlockCalls.clear();
  IAchievementReports::Current()->ReportAchievement("7");
  EXPECT_TRUE(service->unlockCalls.empty());
}

TEST_F(GameServicesReportsTest, OnlyTheBooksIdsHaveAServiceId) {
  // The ids run from 1 to 41, and the whole text has to be the number: a leading space or a
  // fraction is refused, even where the number itself would fit.
  const struct {
    const char* id;
    bool known;
  } cases[] = {{"1", true},  {"41", true},   {"17", true}, {"0", false},   {"42", false},
               {"-1", false}, {"x", false},  {"", false},  {" 1", false},  {"1.0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string serviceId = GameServices::GetAchieveBundleId(c.id);
    EXPECT_EQ(!serviceId.empty(), c.known);
    if (c.known) {
      EXPECT_EQ(serviceId.size(), 18u);
    }
  }
  EXPECT_NE(GameServices::GetAchieveBundleId("1"), GameServices::GetAchieveBundleId("2"));

  // Signed in first, so that nothing being sent is due to the missing service id and not to a
  // missing sign-in.
  SignIn();
  IAchievementReports::Current()->ReportAchievement("42");
  GameServices::ReportAchiev("");
  EXPECT_TRUE(service->unlockCalls.empty()) << "nothing without a service id";
}

}  // namespace
