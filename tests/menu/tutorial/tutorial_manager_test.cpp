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
  void SetUp() override {
    EngineTest::SetUp();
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
  static bool Open(const RaceTier& tier) {
    return tier.influenceRaceGroup.isUnlocked && tier.zoneRaceGroup.isUnlocked && tier.bossRaceGroup.isUnlocked &&
           tier.limitedRaceGroup.isUnlocked && tier.modifiedGroup.isUnlocked;
  }
};

TEST_F(TutorialManagerTest, LoadsEverySavedFormAndHoldsOrOpensTheFirstTier) {
  struct Case {
    std::optional<std::string> saved;
    int32_t step, upgrade, mechanic, customize, nitro;
    bool tierOpen;
    bool logged = false;
  };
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
      {"62.y.3", 62, 0, 3, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved.value_or("(none)"));
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, c.saved);
    Tier(1).UnlockAllRaces();
    LogCapture log;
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

TEST_F(TutorialManagerTest, SavesTheExplainingStepsAsTheStepTheyExplain) {
  const std::pair<int32_t, const char*> cases[] = {
      {51, "50.1.2.3.4"}, {61, "60.1.2.3.4"}, {71, "70.1.2.3.4"}, {91, "90.1.2.3.4"},
      {81, "81.1.2.3.4"}, {62, "62.1.2.3.4"}, {100, "100.1.2.3.4"},
  };
  for (const auto& [step, saved] : cases) {
    SCOPED_TRACE(step);
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey,
                                      std::to_string(step) + ".10.2.3.4");
    TutorialManager tutorial;
    tutorial.Load();
    tutorial.upgradeStep = 1;
    tutorial.Save();
    EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), saved);
  }
}

TEST_F(TutorialManagerTest, IsTheTutorialTheGameAsksAndMovesOnAfterTheFirstRaces) {
  TutorialManager::Create();
  TutorialManager& tutorial = TutorialManager::Instance();
  EXPECT_EQ(ITutorial::Current(), &tutorial);
  EXPECT_FALSE(tutorial.IsDone());
  int changes = 0;
  engine::Subscription counted = TutorialManager::StepChangedEvent.Subscribe([&changes] { ++changes; });
  tutorial.TutorialEventCompleted(TutorialEvent::SoloRaceFinished);
  EXPECT_EQ(tutorial.Step(), TutorialStep::InitialOpponentRace);
  tutorial.TutorialEventCompleted(TutorialEvent::FirstRaceFinishedLoss);
  EXPECT_EQ(tutorial.Step(), TutorialStep::InitialOpponentRaceLost);
  tutorial.TutorialEventCompleted(TutorialEvent::FirstRaceFinishedWin);
  EXPECT_EQ(tutorial.Step(), TutorialStep::BuyCar);
  EXPECT_TRUE(tutorial.StepIsDone(TutorialStep::InitialOpponentRaceLost));
  EXPECT_FALSE(tutorial.StepIsDone(TutorialStep::ZoneRace));
  tutorial.TutorialEventCompleted(TutorialEvent::NitroUsed);
  EXPECT_EQ(tutorial.Step(), TutorialStep::BuyCar);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), std::nullopt)
      << "these steps are not saved";
}

TEST_F(TutorialManagerTest, ARefreshOpensTheFirstTierOnlyOnceTheTutorialIsFinished) {
  TutorialManager tutorial;
  tutorial.Load();
  tutorial.RefreshTut();
  EXPECT_TRUE(HeldForTheTutorial(Tier(1)));
  SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, "100.0.0.0.0");
  tutorial.Load();
  Tier(1).LockAllRaces();
  tutorial.RefreshTut();
  EXPECT_TRUE(Open(Tier(1)));
}

}  // namespace

namespace {

// The buy-car steps' list lets only its own tags through, exactly; with no
// list, after the tutorial or without a tutorial at all, nothing is held back.
TEST_F(TutorialManagerTest, RestrictsEveryActionButTheListedOnesWhileTheTutorialRuns) {
  EXPECT_FALSE(TutorialManager::IsActionRestricted("escape")) << "no tutorial yet";
  struct Case {
    const char* saved;
    std::vector<std::string> allowed;
    const char* tag;
    bool restricted;
  };
  const std::vector<std::string> buyCar{"buy_car", "cycle_car"};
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
    tutorial.allowedActions = c.allowed;
    EXPECT_EQ(TutorialManager::IsActionRestricted(c.tag), c.restricted);
  }
}

}  // namespace
