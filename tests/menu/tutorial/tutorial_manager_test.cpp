/*
 * Checks how the tutorial manager reads its saved text, moves its steps on events, writes them
 * back, and holds or opens the first race tier. The text has five fields divided by dots: main
 * step, upgrade, mechanic, customise and nitro. Most tests write such a text, load it into a
 * manager of their own and compare the fields, the saved text or the tier's locks. Tests of the
 * static side go through Create() and the shared instance instead.
 */
#include "menu/tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "engine/world/log.h"
#include "player/i_tutorial.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

class TutorialManagerTest : public EngineTest {
 protected:
  // No tutorial manager is created here. Tests build a local one or call Create() themselves, and
  // the restriction test needs a moment at which there is none.
  void SetUp() override {
    EngineTest::SetUp();
    // The tests look at tiers 1 and 2, so the career must hold both. Tier() dereferences what it
    // looks up without a check.
    GameData::SetInstance(career_test::MakeCareer(2));
    SaveManager::Create();
    RaceManager::Create();
  }
  static RaceTier& Tier(int32_t number) { return *RaceManager::Instance().GetTierData(number); }
  // Locked but for its limited and modified races, as while the tutorial runs.
  static bool HeldForTheTutorial(const RaceTier& tier) {
    return !tier.influenceRaceGroup.isUnlocked && !tier.zoneRaceGroup.isUnlocked &&
           !tier.bossRaceGroup.isUnlocked && tier.limitedRaceGroup.isUnlocked && tier.modifiedGroup.isUnlocked;
  }
  // This is not the opposite of HeldForTheTutorial: a tier with only its zone races open is
  // neither. That is why the load test asserts both.
  static bool Open(const RaceTier& tier) {
    return tier.influenceRaceGroup.isUnlocked && tier.zoneRaceGroup.isUnlocked && tier.bossRaceGroup.isUnlocked &&
           tier.limitedRaceGroup.isUnlocked && tier.modifiedGroup.isUnlocked;
  }
};

TEST_F(TutorialManagerTest, LoadsEverySavedFormAndHoldsOrOpensTheFirstTier) {
  // The five numbers stand in the order of the text's fields. tierOpen is about tier 1, and logged
  // says whether the load writes its one error line.
  struct Case {
    std::optional<std::string> saved;
    int32_t step, upgrade, mechanic, customize, nitro;
    bool tierOpen;
    bool logged = false;
  };
  // Each field is judged by itself. In "40.15.11.20.7" the main step 40 and customise 20 are
  // taken, while 15, 11 and 7 are not known steps and leave their fields at 0. The three rejects
  // together still log one line.
  const Case cases[] = {
      {std::nullopt, 5, 0, 0, 0, 0, false},
      {"", 5, 0, 0, 0, 0, false},
      {"100.0.40.40.40", 100, 0, 40, 40, 40, true},
      {"62.10.10.20.30", 62, 10, 10, 20, 30, false},
      // Earlier versions wrote 1 for an upgrade tutorial not started.
      {"62.1.10.20.30", 62, 0, 10, 20, 30, false},
      // The earlier two-field form: the other side steps keep their values.
      {"40.10", 40, 10, 0, 0, 0, false},
      // A main step of 0 starts the tutorial; the side steps read stay.
      {"0.10.20.0.0", 5, 10, 20, 0, 0, false},
      {"x.1.2.3.4", 5, 0, 0, 0, 0, false, true},
      {"62.y.10", 62, 0, 10, 0, 0, false, true},
      // Forms this version never writes: one line, each field that does not
      // read keeps its value, a main step that does not read starts over.
      {"40.1", 40, 0, 0, 0, 0, false},
      {"100.40.40.40.40", 100, 40, 40, 40, 40, true},
      {"40", 40, 0, 0, 0, 0, false, true},
      {"40.10.20", 40, 10, 20, 0, 0, false, true},
      {"40.10.20.30", 40, 10, 20, 30, 0, false, true},
      {"40.1.1.1.1.1", 40, 0, 0, 0, 0, false, true},
      {"42.10.0.0.0", 5, 0, 0, 0, 0, false, true},
      {"40.15.11.20.7", 40, 0, 0, 20, 0, false, true},
      {"40.10.-5.x.", 40, 10, 0, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved.value_or("(none)"));
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, c.saved);
    // Opening the tier before each load means that a tier found held was closed by this load and
    // not by an earlier row.
    Tier(1).UnlockAllRaces();
    LogCapture log;
    // A new manager for each row makes a field that does not read fall back to 0, not to a value
    // from the row before.
    TutorialManager tutorial;
    tutorial.Load();
    EXPECT_EQ(static_cast<int32_t>(tutorial.Step()), c.step);
    EXPECT_EQ(tutorial.upgradeStep, c.upgrade);
    EXPECT_EQ(tutorial.mechanicStep, c.mechanic);
    EXPECT_EQ(tutorial.customizeStep, c.customize);
    EXPECT_EQ(tutorial.nitroStep, c.nitro);
    EXPECT_EQ(Open(Tier(1)), c.tierOpen);
    EXPECT_EQ(HeldForTheTutorial(Tier(1)), !c.tierOpen);
    EXPECT_TRUE(Open(Tier(2))) << "only the first tier belongs to the tutorial";
    EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1u : 0u);
  }
}

// A reload over a running tutorial (the game-wide reload after a cloud save)
// keeps what the text does not say.
TEST_F(TutorialManagerTest, AReloadKeepsTheStepsAShortOrDamagedTextDoesNotSay) {
  // lines is the number of error lines expected. It is 1 unless a row says otherwise, and only the
  // two-field form sets it to 0.
  const struct {
    const char* saved;
    int32_t step, upgrade, mechanic, customize, nitro;
    size_t lines = 1;
  } cases[] = {
      {"62", 62, 20, 10, 30, 40},
      // The earlier two-field form is no fault.
      {"62.40", 62, 40, 10, 30, 40, 0},
      {"62.40.0", 62, 40, 0, 30, 40},
      {"62.x.0.y.z", 62, 20, 0, 30, 40},
      {"62.99.99.99.99", 62, 20, 10, 30, 40},
      // A main step that does not read starts the tutorial, as no text does.
      {"abc.0.0.0.0", 5, 20, 10, 30, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // The first load gives the four side steps different values, so a kept one can be told from
    // one that was read. With "62.x.0.y.z" the upgrade step stays 20, the mechanic step is read as
    // 0, and 30 and 40 stay.
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string("70.20.10.30.40"));
    TutorialManager tutorial;
    tutorial.Load();
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string(c.saved));
    // Capturing starts after the first load, so only lines from the reload are counted.
    LogCapture log;
    // The same manager loads again. A new one would have nothing to keep, and unread fields would
    // come out as 0.
    tutorial.Load();
    EXPECT_EQ(static_cast<int32_t>(tutorial.Step()), c.step);
    EXPECT_EQ(tutorial.upgradeStep, c.upgrade);
    EXPECT_EQ(tutorial.mechanicStep, c.mechanic);
    EXPECT_EQ(tutorial.customizeStep, c.customize);
    EXPECT_EQ(tutorial.nitroStep, c.nitro);
    EXPECT_EQ(log.Count(LogLevel::Error), c.lines) << "one line for the whole text";
  }
}

// The transitions, from a saved state, with what each saves.
TEST_F(TutorialManagerTest, MovesTheStepsByWhatThePlayerDid) {
  struct Case {
    const char* from;
    std::vector<TutorialEvent> events;
    const char* saved;  // null: nothing saved
    int changes;        // main-step change announcements
  };
  using E = TutorialEvent;
  // Most rows send one event. From 84, three finished races each announce a main-step change and
  // end at 90, giving 3 changes. From 52 the same event writes the unchanged text and announces
  // nothing. Rows with null are events that the current step ignores.
  const Case cases[] = {
      {"5.0.0.0.0", {E::NameChosen}, "10.0.0.0.0", 1},
      {"41.0.0.0.0", {E::CarBought}, "50.0.0.10.0", 1},
      {"50.0.0.10.0", {E::CarBought}, nullptr, 0},
      {"50.0.0.0.0", {E::ZoneRaceWon}, "52.0.0.0.0", 1},
      {"50.0.0.0.0", {E::ZoneRaceLost}, "53.0.0.0.0", 1},
      {"52.0.0.0.0", {E::ZoneRaceWon}, nullptr, 0},
      {"60.0.0.0.0", {E::InfluenceRaceWon}, "62.0.0.0.0", 1},
      {"60.0.0.0.0", {E::InfluenceRaceLost}, "70.0.10.0.0", 1},
      {"62.0.0.0.0", {E::InfluenceRaceCongratulated}, "70.0.10.0.0", 1},
      {"60.0.0.0.0", {E::InfluenceRaceCongratulated}, nullptr, 0},
      {"70.0.0.0.0", {E::BossRaceWon}, "74.0.0.0.0", 1},
      {"70.0.0.0.0", {E::BossRaceLost}, "75.0.0.0.0", 1},
      {"81.0.0.0.0", {E::MechanicVisited}, "90.0.0.0.0", 1},
      {"84.0.0.0.0", {E::FinishedRaceAfterRanking, E::FinishedRaceAfterRanking, E::FinishedRaceAfterRanking},
       "90.0.0.0.0", 3},
      // In any other step it only saves.
      {"52.0.0.0.0", {E::FinishedRaceAfterRanking}, "52.0.0.0.0", 0},
      {"90.0.0.0.0", {E::DailyRaceFinished}, "100.0.0.0.0", 1},
      {"100.0.0.0.0", {E::DailyRaceFinished}, nullptr, 0},
      {"100.0.0.0.20", {E::NitroBought}, "100.0.0.0.30", 0},
      {"100.0.0.0.40", {E::NitroBought}, nullptr, 0},
      {"100.0.0.0.30", {E::NitroUsed}, "100.0.0.0.40", 0},
      {"100.0.20.0.0", {E::FreeMechanicUsed}, "100.0.40.0.0", 0},
      {"100.0.0.0.0", {E::FreeMechanicUsed}, nullptr, 0},
      {"100.0.0.10.0", {E::CustomizeColorChanged, E::CustomizeDecalChanged, E::CustomizeLeft}, "100.0.0.40.0", 0},
      {"100.0.0.10.0", {E::CustomizeDecalChanged}, nullptr, 0},
      {"100.0.0.20.0", {E::CustomizeDecalBought}, "100.0.0.40.0", 0},
      {"100.0.0.0.0", {E::LostARace}, "100.10.0.0.0", 0},
      {"100.10.0.0.0", {E::UpgradesEntered}, "100.20.0.0.0", 0},
      {"100.25.0.0.0", {E::UpgradesEntered}, nullptr, 0},
      // The upgrade step's change is announced with the main step's.
      {"100.20.0.0.0", {E::UpgradeChanged}, "100.25.0.0.0", 1},
      {"100.25.0.0.0", {E::UpgradeBought}, "100.30.0.0.0", 0},
      {"100.40.0.0.0", {E::UpgradeBought}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " event " << static_cast<int>(c.events[0]));
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string(c.from));
    TutorialManager tutorial;
    tutorial.Load();
    // The text is removed once it is loaded, so whatever is found afterwards was written by the
    // events, and an empty entry means that nothing was saved. Without this, a row that saves
    // nothing would find its own starting text.
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::nullopt);
    int changes = 0;
    // Subscribing after the load keeps anything the load might announce out of the count. The
    // event is static and so is not tied to this manager.
    engine::Subscription counted = TutorialManager::StepChangedEvent.Subscribe([&changes] { ++changes; });
    for (TutorialEvent event : c.events) tutorial.TutorialEventCompleted(event);
    EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey),
              c.saved ? std::optional<std::string>(c.saved) : std::nullopt);
    EXPECT_EQ(changes, c.changes);
  }
}

// A step counts as done as soon as it is reached: BossRace is step 70, so it is done at 70 and at
// 74 but not at 62.
TEST_F(TutorialManagerTest, StepIsDoneComparesTheStepsInOrder) {
  const struct {
    const char* saved;
    TutorialStep asked;
    bool done;
  } cases[] = {{"74.0.0.0.0", TutorialStep::BossRace, true},
               {"62.0.0.0.0", TutorialStep::BossRace, false},
               {"70.0.0.0.0", TutorialStep::BossRace, true},
               {"100.0.0.0.0", TutorialStep::DailyRaceExplained, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string(c.saved));
    TutorialManager tutorial;
    tutorial.Load();
    EXPECT_EQ(tutorial.StepIsDone(c.asked), c.done);
  }
}

TEST_F(TutorialManagerTest, SavesTheExplainingStepsAsTheStepTheyExplain) {
  // Main steps 51, 61, 71 and 91 are written one lower, so "51.10.20.30.40" comes back as
  // "50.1.20.30.40" and a restart explains the step again. 81 also ends in 1 but is written as it
  // is, so the rule is not simply to round down to tens.
  const std::pair<int32_t, const char*> cases[] = {
      {51, "50.1.20.30.40"}, {61, "60.1.20.30.40"}, {71, "70.1.20.30.40"}, {91, "90.1.20.30.40"},
      {81, "81.1.20.30.40"}, {62, "62.1.20.30.40"}, {100, "100.1.20.30.40"},
  };
  // 51, upgrade 20, mechanic 0, customise 10, nitro 0.
  SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string("51.20.0.10.0"));
  TutorialManager explained;
  explained.Load();
  explained.Save();
  EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), "50.20.0.10.0");
  for (const auto& [step, saved] : cases) {
    SCOPED_TRACE(step);
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey,
                                      std::to_string(step) + ".10.20.30.40");
    TutorialManager tutorial;
    tutorial.Load();
    // The upgrade step is set in memory because a load turns a 1 into 0. It also makes the text
    // differ from the one loaded, which shows that Save() wrote it and that it writes this field
    // as it stands.
    tutorial.upgradeStep = 1;
    tutorial.Save();
    EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), saved);
  }
}

TEST_F(TutorialManagerTest, IsTheTutorialTheGameAsksAndMovesOnAfterTheFirstRaces) {
  TutorialManager::Create();
  TutorialManager& tutorial = TutorialManager::Instance();
  // Create() alone must make the manager the one that the ITutorial interface hands out.
  EXPECT_EQ(ITutorial::Current(), &tutorial);
  EXPECT_FALSE(tutorial.IsDone());
  int changes = 0;
  engine::Subscription counted = TutorialManager::StepChangedEvent.Subscribe([&changes] { ++changes; });
  tutorial.TutorialEventCompleted(TutorialEvent::SoloRaceFinished);
  EXPECT_EQ(tutorial.Step(), TutorialStep::InitialOpponentRace);
  tutorial.TutorialEventCompleted(TutorialEvent::FirstRaceFinishedLoss);
  EXPECT_EQ(tutorial.Step(), TutorialStep::InitialOpponentRaceLost);
  // The win is sent from the step of the lost race, so this covers a player who loses first and
  // then wins.
  tutorial.TutorialEventCompleted(TutorialEvent::FirstRaceFinishedWin);
  EXPECT_EQ(tutorial.Step(), TutorialStep::BuyCar);
  EXPECT_TRUE(tutorial.StepIsDone(TutorialStep::InitialOpponentRaceLost));
  EXPECT_FALSE(tutorial.StepIsDone(TutorialStep::ZoneRace));
  // Reported by nobody, and nothing when it is.
  tutorial.TutorialEventCompleted(TutorialEvent::SoloRaceShifted);
  EXPECT_EQ(tutorial.Step(), TutorialStep::BuyCar);
  // The solo race, the loss and the win announce one change each, and the event that does nothing
  // adds none.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), std::nullopt)
      << "these steps are not saved";
}

TEST_F(TutorialManagerTest, ARefreshOpensTheFirstTierOnlyOnceTheTutorialIsFinished) {
  TutorialManager tutorial;
  // No text has been saved in this test, so the load starts the tutorial and holds the tier, and
  // the refresh must leave it held.
  tutorial.Load();
  tutorial.RefreshTut();
  EXPECT_TRUE(HeldForTheTutorial(Tier(1)));
  SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, "100.0.0.0.0");
  tutorial.Load();
  // Loading a finished tutorial opens the tier by itself. Locking it again makes sure that the
  // open tier seen below is the work of RefreshTut().
  Tier(1).LockAllRaces();
  tutorial.RefreshTut();
  EXPECT_TRUE(Open(Tier(1)));
}

}  // namespace

namespace {

// The buy-car steps' list lets only its own tags through, exactly; with no
// list, after the tutorial or without a tutorial at all, nothing is held back.
TEST_F(TutorialManagerTest, RestrictsEveryActionButTheListedOnesWhileTheTutorialRuns) {
  // This must come before Create(), as it asks the static check while there is no manager to
  // consult.
  EXPECT_FALSE(TutorialManager::IsActionRestricted("escape")) << "no tutorial yet";
  struct Case {
    const char* saved;
    std::vector<std::string> allowed;
    const char* tag;
    bool restricted;
  };
  const std::vector<std::string> buyCar{"buy_car", "cycle_car"};
  // Tags are compared whole and by case, so "Buy_car" and "buy" are held back although "buy_car"
  // is listed. An empty list holds nothing back, and a finished tutorial at 100 ignores its list.
  const Case cases[] = {
      {"40.0.0.0.0", buyCar, "buy_car", false},
      {"40.0.0.0.0", buyCar, "cycle_car", false},
      {"40.0.0.0.0", buyCar, "escape", true},
      {"40.0.0.0.0", buyCar, "Buy_car", true},
      {"40.0.0.0.0", buyCar, "buy", true},
      {"40.0.0.0.0", buyCar, "", true},
      {"40.0.0.0.0", {}, "escape", false},
      {"100.0.0.0.0", buyCar, "escape", false},
  };
  TutorialManager::Create();
  TutorialManager& tutorial = TutorialManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.saved << " \"" << c.tag << "\"");
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string(c.saved));
    tutorial.Load();
    // The list belongs to the manager and not to the saved text, so each row sets it after
    // loading.
    tutorial.allowedActions = c.allowed;
    EXPECT_EQ(TutorialManager::IsActionRestricted(c.tag), c.restricted);
  }
}

}  // namespace
