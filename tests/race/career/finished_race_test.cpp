/*
 * Runs a race through FinishedRace::Keep, takes the game down, starts it again on the same store
 * and compares what Restore returns with the race still held in the test. The fixture supplies the
 * two halves of that path: StartGame builds catalogue, content, store and career, and Restart
 * discards them first. The other tests cover what Keep refuses and what Restore refuses, the
 * latter by writing altered text straight into the save section. A refusal shows as a null race,
 * with an error in the log where the test counts one.
 */
#include "race/career/finished_race.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "content/game_data.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

// The fields without a parameter get fixed values that differ from one another, so swapped fields
// can be told apart. 118.25 has an exact float form, so passing through text need not change it.
// An empty `to100` stands for a racer who did not reach that speed.
RaceResult Result(int32_t time, int32_t perfect, bool perfectStart, std::optional<int32_t> to100) {
  RaceResult result;
  result.timeMillis = time;
  result.perfectShifts = perfect;
  result.perfectStart = perfectStart;
  result.earlyShifts = 2;
  result.lateShifts = 1;
  result.finishSpeed = 118.25f;
  result.timeTo60Millis = 4321;
  result.timeTo100Millis = to100;
  return result;
}

class FinishedRaceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartGame();
  }
  // The order matters: RaceManager is created last because it takes its tiers from GameData and
  // its progress from the save store. MakeCareer builds new record objects on each call, so
  // records obtained before a restart are not those of the new career.
  void StartGame() {
    catalogue = std::make_unique<FakeCarCollection>();
    catalogue->cars = {FakeCarCollection::Car("7", 1, 200, 100), FakeCarCollection::Car("8", 2, 250, 130)};
    GameData::SetInstance(career_test::MakeCareer(2));
    SaveManager::Create();
    RaceManager::Create();
  }
  // The game gone and started again on what its store holds.
  void Restart() {
    // The fixture owns the catalogue, so Engine::Reset does not remove it; it goes first and
    // StartGame makes a new one.
    catalogue.reset();
    Engine::Reset();
    StartGame();
  }
  // Dereferences the pointer unchecked, so the tier must exist: 1 or 2 with the career built here.
  static RaceTier& Tier(int32_t tier) { return *RaceManager::Instance().GetTierData(tier); }
  // The seven upgrades share one stage, so Car("7", 3, 1) is a stage 3 car throughout.
  static CarParams Car(const std::string& id, int32_t stage, int32_t color) {
    CarParams car;
    car.id = id;
    car.decalId = "3";
    car.colorId = color;
    car.decalColorId = 2;
    car.SetUpgrades(UpgradeVals(stage, stage, stage, stage, stage, stage, stage));
    return car;
  }

  std::unique_ptr<FakeCarCollection> catalogue;
};

// Every race the menu books after the card, kept at its finish: the next
// run makes it anew on the career's own record, with what it was run with
// and what it scored.
TEST_F(FinishedRaceTest, AKeptRaceComesBackOnTheCareersRecordAsItWasRun) {
  struct Case {
    const char* what;
    // A function and not a pointer, because the restart replaces the career. It is called once
    // before and again after, and gives the matching record of whichever career is running.
    std::function<std::shared_ptr<RaceData>()> record;
    std::optional<int32_t> to100;  // the player's time to 100 mph, when reached
  };
  const Case cases[] = {
      {"a boss race, boosted", [] { return std::shared_ptr<RaceData>(Tier(2).bossRaceGroup.races[4]); }, 9876},
      {"a street race", [] { return std::shared_ptr<RaceData>(Tier(1).zoneRaceGroup.races[2]); }, std::nullopt},
      {"a daily race", [] { return std::shared_ptr<RaceData>(Tier(1).dailyRaceGroup.races[1]); }, 9000},
      {"a master race", [] { return std::shared_ptr<RaceData>(Tier(2).masterRaceGroup.races[1]); }, 9100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<RaceData> record = c.record();
    Race race(record, Car("7", 3, 1));
    // The boss case is the one that covers the boost together with its part group; the daily case
    // below covers a rating override, with -1 for the others.
    race.isPlayerBoosted = record->Variant() == RaceVariant::Boss;
    if (race.isPlayerBoosted) race.playerCarParams.partGroupId = "2";
    race.playerRatingOverride = record->Variant() == RaceVariant::Daily ? 130 : -1;
    race.playerResult = Result(11234, 4, true, c.to100);
    race.opponentResult = Result(11800, 1, false, std::nullopt);
    ASSERT_TRUE(race.opponent);
    // The shown name differs from the stored one, which is emptied next, so the name checked after
    // the restart can come from nowhere but `currentName`.
    race.opponent->currentName = "Shown name";
    race.opponent->name.clear();
    race.opponent->carParams->colorId = 2;
    race.opponent->currentDecal = "5";
    FinishedRace::Keep(race);

    Preferences::ReloadForTests();  // what a kill leaves: it is on disk already
    ASSERT_NE(Preferences::GetString(SaveManager::kSaveKey).find(FinishedRace::kSection), std::string::npos);
    // Taken before the restart, to be compared with the text of the restored race at the end.
    // `race` itself stays alive through the restart because it shares ownership of its record.
    const std::string text = FinishedRace::ToText(race);
    Restart();

    ASSERT_TRUE(FinishedRace::IsKept());
    const std::shared_ptr<Race> back = FinishedRace::Restore();
    ASSERT_TRUE(back);
    // Comparing shared pointers compares addresses, so a record with equal content would fail
    // here.
    EXPECT_EQ(back->raceData, c.record()) << "the career's own record, not a copy";
    EXPECT_EQ(back->playerCarParams.ToString(), race.playerCarParams.ToString());
    EXPECT_EQ(back->playerCarParams.decalColorId, 2);
    EXPECT_EQ(back->isPlayerBoosted, race.isPlayerBoosted);
    EXPECT_EQ(back->playerRatingOverride, race.playerRatingOverride);
    EXPECT_FALSE(back->forfeited);
    ASSERT_TRUE(back->playerResult && back->opponentResult);
    EXPECT_EQ(back->playerResult->ToString(), race.playerResult->ToString());
    EXPECT_EQ(back->opponentResult->ToString(), race.opponentResult->ToString());
    EXPECT_EQ(back->HasPlayerWon(), race.HasPlayerWon());
    EXPECT_EQ(back->GetTotalReward(true).ToString(), race.GetTotalReward(true).ToString());
    ASSERT_TRUE(back->opponent);
    EXPECT_EQ(back->opponent->Name(), "Shown name");
    EXPECT_EQ(back->opponent->rating, race.opponent->rating);
    EXPECT_EQ(back->opponent->carParams->ToString(), race.opponent->carParams->ToString());
    EXPECT_EQ(back->opponent->currentDecal, "5");
    EXPECT_EQ(FinishedRace::ToText(*back), text) << "kept again, the same text";

    // Clearing must leave neither a kept mark nor anything for Restore to return, and the next
    // case starts from that state.
    FinishedRace::Clear();
    EXPECT_FALSE(FinishedRace::IsKept());
    EXPECT_FALSE(FinishedRace::Restore());
  }
}

// The tutorial record is made in the test and belongs to no tier group, so Restore cannot look it
// up in the career. What must return is its kind, its tier and the presence or absence of an
// opponent.
TEST_F(FinishedRaceTest, ATutorialRaceIsMadeAnewWithTheOpponentItWasRunAgainst) {
  for (const bool solo : {true, false}) {
    SCOPED_TRACE(solo ? "solo" : "against an opponent");
    auto record = std::make_shared<TutorialRaceData>();
    record->SetTier(1);
    record->opponent = solo ? nullptr : career_test::MakeOpponent("8", 0);
    Race race(record, Car("7", 0, 1));
    // The race stores both racers' results, the empty one of a solo race too.
    race.playerResult = Result(15000, 0, false, std::nullopt);
    // In the solo run the opponent's result is present but empty, which differs from having no
    // result at all. In the other run 14000 beats the player's 15000, so the player has lost.
    race.opponentResult = solo ? RaceResult{} : Result(14000, 3, true, 9000);
    FinishedRace::Keep(race);
    Restart();
    const std::shared_ptr<Race> back = FinishedRace::Restore();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Variant(), RaceVariant::Tutorial);
    EXPECT_EQ(back->raceData->Tier(), 1);
    EXPECT_EQ(static_cast<bool>(back->opponent), !solo);
    EXPECT_EQ(back->HasPlayerWon(), solo) << "alone, the player always wins; against the opponent, lost";
    EXPECT_EQ(back->GetTimeDifference(), race.GetTimeDifference());
    FinishedRace::Clear();
  }
}

// Each race is refused for a different reason, and IsKept must stay false after each Keep. The log
// is captured for the last one, where the refusal is also reported as an error.
TEST_F(FinishedRaceTest, RacesGivenUpOrMadeByTheDeveloperAreNotKept) {
  Race forfeited(Tier(1).influenceRaceGroup.races[0], Car("7", 1, 1));
  forfeited.forfeited = true;
  FinishedRace::Keep(forfeited);
  EXPECT_FALSE(FinishedRace::IsKept());
  Race developer(Tier(1).influenceRaceGroup.races[0], Car("7", 1, 1));
  developer.isDebug = true;
  FinishedRace::Keep(developer);
  EXPECT_FALSE(FinishedRace::IsKept());
  // A record the career does not hold has no place to be found at again.
  LogCapture log;
  // The clone has the content of a career record but is another object, so equal content is not
  // enough for a race to be kept.
  Race stray(Tier(1).influenceRaceGroup.races[0]->Clone(), Car("7", 1, 1));
  FinishedRace::Keep(stray);
  EXPECT_FALSE(FinishedRace::IsKept());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// A kept text that does not read, or that names a race this content does not
// have, is not booked: one log line with the text, and nothing else breaks.
TEST_F(FinishedRaceTest, AKeptTextThatDoesNotReadIsNotBooked) {
  // The case edits below depend on these values: boss race index 4 of tier 2, a stage 3 car, time
  // 11234 and 4 perfect shifts all appear literally in the text.
  Race race(Tier(2).bossRaceGroup.races[4], Car("7", 3, 1));
  race.playerResult = Result(11234, 4, true, 9876);
  const std::string good = FinishedRace::ToText(race);
  // Replaces the first occurrence of `from`. If the text no longer contains it, the expectation
  // fails, so a change of format cannot quietly turn a damaged case into the good text.
  auto with = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // Each entry damages one thing. Tier 7 is outside the two-tier career and index 40 outside the
  // nine boss races. 4294967296 is 2 to the power of 32; cut to 32 bits it would become 0 and pass
  // for a plausible count, so it has to be refused before narrowing.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not JSON", good.substr(0, good.size() / 2)},
      {"not an object", "[1,2]"},
      {"another format", with("\"version\":1", "\"version\":2")},
      {"a tier the content lacks", with("\"tier\":2", "\"tier\":7")},
      {"an index past the group", with("\"index\":4", "\"index\":40")},
      {"a kind without a group", with("\"variant\":2", "\"variant\":6")},
      {"a stage past 5", with("\"stages\":[3,", "\"stages\":[9,")},
      {"a time that is text", with("\"time\":11234", "\"time\":\"11234\"")},
      {"a count past 32 bits", with("\"perfect\":4", "\"perfect\":4294967296")},
      {"no player's car", with("\"player\":", "\"someone\":")},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    // Writes the section directly, since Keep would produce well-formed text.
    SaveManager::Instance().SetString(FinishedRace::kSection, text);
    // A new capture for each case, so the count of one error belongs to this text alone.
    LogCapture log;
    EXPECT_FALSE(FinishedRace::Restore());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << "the text is kept in the log";
  }
}

}  // namespace
