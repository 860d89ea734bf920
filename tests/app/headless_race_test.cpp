// The demo race of `dragstrip --race` on the race scene: both cars driven by
// the AI, started through the HUD as a player's race is.

#include "app/headless_race.h"

#include <gtest/gtest.h>

#include "race/career/career_test_support.h"
#include "race/hud/race_countdown.h"
#include "race/hud/race_tutorial_elements.h"
#include "race/scene/race_scene_support.h"

namespace {

using race_scene::RaceSceneTest;

class HeadlessRaceTest : public RaceSceneTest {};

TEST_F(HeadlessRaceTest, TheDemoPlaysTheCountdownTeachesNothingAndFinishes) {
  // A save still in the tutorial: its prompts would stand over the dial all race.
  career_test::RecordingTutorial tutorial(TutorialStep::ZoneRace);
  Race::SetNew(race_scene::MakeRace(race_scene::MakeOpponent(race_scene::kStreetCar, 230, 0.97f)),
               race_scene::PlayerCarParams());
  ASSERT_TRUE(HeadlessRace::Create());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  RaceUI& hud = Hud(*control);

  StepUntil([&hud] { return hud.countdown->IsPlaying(); }, 60 * 10, "countdown");
  EXPECT_FALSE(control->player.car->IsRaceStarted());
  EXPECT_FALSE(hud.tutorialActive);
  const RaceTutorialElements& prompts = *hud.tutorialElements;
  for (const engine::GameObject* prompt : {prompts.rev.Get(), prompts.keepGreen.Get(), prompts.perfectEssential.Get()})
    EXPECT_FALSE(prompt->activeSelf()) << prompt->name;

  StepUntil([control] { return control->player.car->IsRaceStarted(); }, 60 * 10, "start after the countdown");
  RunToTheEnd(*control);
  EXPECT_TRUE(control->player.finished);
  EXPECT_TRUE(control->opponent.finished);
}

}  // namespace
