/*
 * Runs RaceControl in the built race scene, from its set-up to leaving for the next scene. A test
 * puts a race into Race::current, loads the scene, takes the state through NotStarted, Revving,
 * Started and Finished, and then reads the racers, the HUD's recorded calls, the finish card and
 * the results written back to Race::current. Tests of a single step write distances, speeds and
 * times straight into the racers and call one method. The race has to be set before the scene
 * starts, because the controller takes it over during its set-up.
 */
#include "race/control/race_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/creation_helper.h"
#include "core/device/m_touch_s_cam_controller.h"
#include "engine/render/text_label.h"
#include "core/game_utils.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/random.h"
#include "engine/world/time.h"
#include "player/i_tutorial.h"
#include "player/profile_data.h"
#include "player/progress_fakes.h"
#include "race/physics/ai.h"
#include "race/audio/ambient_audio.h"
#include "race/career/career_test_support.h"
#include "race/control/debug_opponent.h"
#include "race/control/debug_player.h"
#include "race/physics/game_simulator.h"
#include "race/control/i_race_loader.h"
#include "race/audio/improved_audio_source.h"
#include "race/camera/race_camera_control.h"
#include "race/camera/race_end_camera.h"
#include "race/finish/race_finished_overlay.h"
#include "race/scene/race_scene_support.h"
#include "race/physics/race_test_support.h"
#include "race/hud/race_tutorial_elements.h"
#include "race/effects/road_texture_swapper.h"
#include "text/rich_string_label.h"

namespace {

using namespace race_scene;
using engine::Engine;

// Matches a whole recorded line at any position, so it tells that a call was made but not when.
bool Called(const std::vector<std::string>& calls, const std::string& line) {
  return std::find(calls.begin(), calls.end(), line) != calls.end();
}

// The finish card waits for its start.
bool CardScheduled(const RaceFinishedOverlay& overlay) {
  // True from the moment the end of the race schedules Play. The card's object stays inactive
  // until about a second later, so tests look for the pending call instead of waiting.
  return overlay.IsInvoking(METHOD_NAME(RaceFinishedOverlay, Play));
}

// Miles of the strip still to go for that many metres.
float MilesLeft(const RaceControl& control, float metres) {
  // A racer's distance counts up in miles from the start. With 0 metres to go this gives the full
  // length of the strip, which is the finish line.
  return control.currentTrackVariant.distance - metres / RaceControl::MetersPerMile;
}

class RaceControlTest : public RaceSceneTest {
 protected:
  // The counter is a static that outlives a test, so it is set back to 0 here before the hook can
  // count.
  void SetUp() override {
    RaceSceneTest::SetUp();
    loadMaps() = 0;
    IRaceLoader::InstallLoadMap([] { ++loadMaps(); });
  }
  void TearDown() override {
    // The hook is global as well; it is taken out so that later tests do not count into this
    // fixture.
    IRaceLoader::InstallLoadMap(nullptr);
    RaceSceneTest::TearDown();
  }

  // A static function holding its own static can be reached from the hook's lambda, which captures
  // nothing.
  static int& loadMaps() {
    static int count = 0;
    return count;
  }

  // A race against the street car held back to 230 of its 250 rating and
  // to 97 % of its base power: a little slower than the player's car.
  static RaceControl* StartRaceScene(RaceDistance distance = RaceDistance::Quarter) {
    // The race comes first: StartScene runs the set-up that reads it.
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 230, 0.97f), distance), PlayerCarParams());
    return StartScene();
  }
};

TEST_F(RaceControlTest, TheSceneSetsUpBothCarsOnTheStripOfTheRace) {
  struct Case {
    RaceDistance distance;
    float startZ;
    float miles;
  };
  const Case cases[] = {{RaceDistance::Quarter, kQuarterStartZ, 0.25f}, {RaceDistance::Half, kHalfStartZ, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.distance));
    auto data = MakeRace(MakeOpponent(kStreetCar, 230, 0.97f), c.distance);
    // The override reaches the controller's mapTier and nothing else here: the player's car below
    // still has tier 2.
    data->mapTierOverride = 4;
    Race::SetNew(data, PlayerCarParams());
    RaceControl* control = StartScene();
    ASSERT_TRUE(control);

    EXPECT_EQ(control->race, Race::current);
    EXPECT_EQ(control->state, RaceControlState::NotStarted);
    EXPECT_FLOAT_EQ(control->currentTrackVariant.distance, c.miles);
    // The cars drive towards falling z, so the start has the larger coordinate and the length in
    // the world is start minus finish.
    EXPECT_FLOAT_EQ(control->currentTrackVariant.worldDistance, c.startZ - kFinishLineZ);
    EXPECT_FLOAT_EQ(control->startLine->localPosition().z, c.startZ);
    EXPECT_FLOAT_EQ(control->finishLine->localPosition().z, kFinishLineZ);
    EXPECT_EQ(control->mapTier, 4);
    EXPECT_FALSE(control->soloRace);

    Car& player = *control->player.car;
    CarParams params = PlayerCarParams();
    EXPECT_EQ(control->player.carId, kStreetCar);
    EXPECT_EQ(control->player.stats, params.Stats());
    EXPECT_EQ(player.Stats(), params.Stats());
    EXPECT_EQ(player.PowerMultiplier(), 1.0f);
    EXPECT_EQ(player.Gears().size(), 7u);
    EXPECT_EQ(player.tier, 2);
    EXPECT_FALSE(player.ai);
    EXPECT_FLOAT_EQ(player.transform().localPosition().z, c.startZ);

    Car& rival = *control->opponent.car;
    Opponent& opponent = *Race::current->opponent;
    // Both cars are the same model. The opponent is weaker twice over, by reduced stats and by a
    // power multiplier below 1, and both must reach the car in the scene.
    EXPECT_EQ(rival.Stats(), opponent.GetStats());
    EXPECT_LT(rival.Stats().Power(), params.Stats().Power());
    EXPECT_EQ(rival.PowerMultiplier(), opponent.GetPowerMultiplier());
    EXPECT_LT(rival.PowerMultiplier(), 1.0f);
    EXPECT_TRUE(rival.ai);
    EXPECT_FLOAT_EQ(rival.transform().localPosition().z, c.startZ);

    const std::vector<std::string>& calls = Hud(*control).calls;
    ASSERT_FALSE(calls.empty());
    // Input has to be shut off before any other HUD call, so that a tap during the set-up cannot
    // act on a race that is not ready.
    EXPECT_EQ(calls.front(), "SetInputActive false");
    EXPECT_TRUE(Called(calls, "SetForRaceState NotStarted"));
    EXPECT_TRUE(Called(calls, "SetCar PlayerCar"));
    EXPECT_EQ(Hud(*control).timeDisplay->text(), "00.000");

    ASSERT_TRUE(control->finishedOverlay);
    EXPECT_FALSE(control->finishedOverlay->gameObject().activeSelf());
    EXPECT_FALSE(control->finishedOverlay->isDaily);
    EXPECT_FALSE(CardScheduled(*control->finishedOverlay));
    EXPECT_EQ(control->cameraControl->control, control);
    EXPECT_FLOAT_EQ(control->cameraControl->StartPivot()->position().z, c.startZ);
    ASSERT_TRUE(AmbientAudio::Instance());
    EXPECT_TRUE(AmbientAudio::Instance()->carrierMode);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
  // The ambience is one for the whole run, switched once: its race loop
  // started once.
  ASSERT_TRUE(AmbientAudio::Instance()->carrierSource);
  // Two scenes have been set up by now, one for each distance, and the count must still be 1.
  EXPECT_EQ(AmbientAudio::Instance()->carrierSource->Source()->playCount(), 1);
}

TEST_F(RaceControlTest, PowerMultipliersOfBothCars) {
  const float boost = GameData::InstanceOrDefault().mechanic.helpPowerMultiplier;
  CarParams street = PlayerCarParams();
  const int32_t rating = street.Rating();
  struct Case {
    const char* what;
    std::shared_ptr<RaceData> data;
    bool boosted;
    float player;
    float opponent;
  };
  // Makes a new opponent for each case, since a race shares the object it is given with its data.
  auto opponent = [] { return MakeOpponent(kStreetCar, 230); };
  // Kept in a variable so that the loop can recognise this case by its pointer: a daily race goes
  // through SetNewDailyRace and takes no player's car.
  auto daily = MakeRace<DailyRaceData>(opponent());
  // A multiplier of 1 is full power. An opponent with rating 0 gives nothing to scale by and stays
  // at 1; the tutorial takes a further fifth off the opponent's usual value; a boost changes the
  // player's side alone.
  const Case cases[] = {
      {"ranking race", MakeRace(opponent()), false, 1, GameUtils::GetPowerMultiplier(rating, 230)},
      {"boosted", MakeRace(opponent()), true, boost, GameUtils::GetPowerMultiplier(rating, 230)},
      {"an opponent without a rating", MakeRace(MakeOpponent(kStreetCar, 0)), false, 1, 1},
      {"tutorial race", MakeRace<TutorialRaceData>(opponent()), false, 1,
       GameUtils::GetPowerMultiplier(rating, 230) * 0.8f},
      // The player drives the opponent's car, handicapped to its rating.
      {"daily race", daily, false, GameUtils::GetPowerMultiplier(rating, 230),
       GameUtils::GetPowerMultiplier(rating, 230)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.data == daily) {
      daily->carModelOverride.clear();
      ASSERT_TRUE(Race::SetNewDailyRace(daily));
    } else {
      Race::SetNew(c.data, PlayerCarParams());
    }
    // Belongs between the two calls: the race has to exist, and the scene's set-up turns the flag
    // into the car's multiplier.
    Race::current->isPlayerBoosted = c.boosted;
    RaceControl* control = StartScene();
    ASSERT_TRUE(control);
    EXPECT_FLOAT_EQ(control->player.car->PowerMultiplier(), c.player);
    EXPECT_FLOAT_EQ(control->opponent.car->PowerMultiplier(), c.opponent);
    EXPECT_EQ(control->finishedOverlay->isDaily, c.data == daily);
  }
}

TEST_F(RaceControlTest, TheChaseCameraBlendsFasterBehindStrongerCars) {
  struct Case {
    int32_t power;
    float multiplier;
  };
  // The expected values lie on a straight line from 1 at power 200 to 0.55 at 1400 and are held
  // level outside it. Power 800 is half-way, so (1 + 0.55) / 2 = 0.775.
  for (const Case& c : {Case{100, 1}, Case{200, 1}, Case{800, 0.775f}, Case{1400, 0.55f}, Case{3000, 0.55f}}) {
    SCOPED_TRACE(c.power);
    CarData car = sim_catalogue::StreetCar("30");
    car.modelId.clear();
    car.stats = StatGroup(c.power, 2679, 3174, 510, 3, 100);
    catalogue->cars.push_back(car);
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams("30"));
    RaceControl* control = StartScene();
    ASSERT_TRUE(control);
    // Makes sure the power under test really reached the racer; otherwise the multiplier below
    // would be checked for the wrong car.
    ASSERT_EQ(control->player.stats.Power(), c.power);
    EXPECT_FLOAT_EQ(control->cameraControl->startChaseMult, c.multiplier);
    // Every pass adds a car with the id 30, so the old one has to go before the next is added.
    catalogue->cars.pop_back();
  }
}

TEST_F(RaceControlTest, DeveloperOverridesApplyOnlyWhereTheyMay) {
  struct Case {
    const char* what;
    bool debugRace;
    bool forceOpponent;
    const char* playerCar;
    const char* opponentCar;
  };
  // In a developer race the use flag is enough for both overrides. In a normal race it is ignored,
  // unless the opponent's override also sets forceUse; the player's override has no such way in.
  const Case cases[] = {
      {"a developer race", true, false, kWeakCar, kWeakCar},
      {"a normal race", false, false, kStreetCar, kStreetCar},
      {"a normal race, the opponent forced", false, true, kStreetCar, kWeakCar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
    Race::current->isDebug = c.debugRace;
    // The scene is loaded by hand here because the overrides must be in place before the cars are
    // set up. The first step brings the controller into being, and the second, after the overrides
    // are attached, builds the cars from them.
    engine::SceneManager::LoadScene(kRaceSceneName);
    Engine::Step();
    RaceControl* control = engine::FindFirstComponent<RaceControl>();
    ASSERT_TRUE(control);
    // Children of the controller, as the scene would hold them.
    engine::GameObject* overrides = engine::GameObject::Create("DebugOverrides");
    overrides->transform().SetParent(&control->transform());
    DebugPlayer* debugPlayer = overrides->AddComponent<DebugPlayer>();
    debugPlayer->use = true;
    debugPlayer->carParams = PlayerCarParams(kWeakCar);
    DebugOpponent* debugOpponent = overrides->AddComponent<DebugOpponent>();
    debugOpponent->use = true;
    debugOpponent->forceUse = c.forceOpponent;
    debugOpponent->opponent = *MakeOpponent(kWeakCar, 0);
    Engine::Step();
    EXPECT_EQ(control->player.carId, c.playerCar);
    CarParams expected = PlayerCarParams(c.opponentCar);
    EXPECT_EQ(control->opponent.car->Stats(), expected.Stats());
  }
}

TEST_F(RaceControlTest, WithoutALoadingScreenTheIntroStartsASecondAfterTheScene) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  RaceUI& hud = Hud(*control);
  RaceCameraControl& director = *control->cameraControl;
  EXPECT_FALSE(hud.input->IsActive());
  EXPECT_FALSE(control->CanPause());

  // A second of scaled time after the first frame.
  Engine::Run(58);
  // 58 frames of 1/60 s are about 0.97 s, just short of the second, so the intro may not be under
  // way yet. It has to come within the three frames that follow.
  EXPECT_FALSE(director.IsInvoking(METHOD_NAME(RaceCameraControl, SwitchIntroCamera)));
  StepUntil([&] { return director.IsInvoking(METHOD_NAME(RaceCameraControl, SwitchIntroCamera)); }, 3, "intro");
  // Input opens together with the intro, so that a tap can skip it. Pausing stays shut until the
  // intro is over.
  EXPECT_TRUE(hud.input->IsActive());
  EXPECT_TRUE(hud.skipIntroCollider->activeSelf());
  EXPECT_FALSE(control->CanPause());

  StepUntil([&] { return director.introFinished; }, 60 * 4, "end of the intro");
  EXPECT_TRUE(control->pauseAllowed);
  EXPECT_TRUE(control->CanPause());
  EXPECT_TRUE(Called(hud.calls, "FadeFromBlack"));
  EXPECT_FALSE(hud.skipIntroCollider->activeSelf());
}

TEST_F(RaceControlTest, SkippingTheIntroEndsItAtOnce) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  // Called by hand, this begins the intro without the wait of a second.
  control->LoaderHidden();
  EXPECT_FALSE(control->pauseAllowed);
  control->SkipIntroCameras();
  EXPECT_TRUE(control->pauseAllowed);
  // On the last intro shot.
  RaceCameraControl& director = *control->cameraControl;
  // The index points one past the last shot, so no further one will follow, while the last shot's
  // camera stays on.
  EXPECT_EQ(director.introCameraIndex, static_cast<int32_t>(director.introCameras.size()));
  EXPECT_TRUE(director.introCameras.back().camera->gameObject().activeInHierarchy());
}

TEST_F(RaceControlTest, WithoutACameraDirectorPausingIsAllowedOnceTheLoaderHides) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  // With no director nobody would report the end of the intro, so LoaderHidden itself has to allow
  // pausing or it would stay shut for the whole race.
  control->cameraControl = nullptr;
  control->LoaderHidden();
  EXPECT_TRUE(control->pauseAllowed);
  EXPECT_TRUE(Hud(*control).input->IsActive());
}

TEST_F(RaceControlTest, OnlineRacesStartOnTheirOwnAndCannotBePaused) {
  career_test::RecordingOnlinePlay online;
  online.usable = true;
  struct Case {
    const char* what;
    std::shared_ptr<RaceData> data;
    bool canPause;
  };
  const Case cases[] = {
      {"ranking race", MakeRace(MakeOpponent(kStreetCar, 0)), false},
      {"boss race", MakeRace<BossRaceData>(MakeOpponent(kStreetCar, 0)), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Race::SetNew(c.data, PlayerCarParams());
    RaceControl* control = StartScene();
    ASSERT_TRUE(control);
    // Ends the intro by hand. While it runs CanPause is false for any race, and the difference
    // between the two cases would not show.
    control->IntroCamerasFinished();
    EXPECT_EQ(control->CanPause(), c.canPause);
    // The automatic start comes five seconds after the intro. 298 frames must still be too few,
    // and it has to follow within the next four.
    Engine::Run(60 * 5 - 2);
    EXPECT_EQ(control->state, RaceControlState::NotStarted);
    StepUntil([&] { return control->state == RaceControlState::Revving; }, 4, "automatic start");
    EXPECT_TRUE(Called(Hud(*control).calls, "ManualStartCountdown"));
  }
}

TEST_F(RaceControlTest, RevvingOnlyFromTheStartAndTheRaceOnlyOnce) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  control->StartRevving();
  EXPECT_EQ(control->state, RaceControlState::Revving);
  EXPECT_TRUE(control->opponent.car->ai->Revving());
  // The clock already runs during the revving: 90 frames are about 1.5 s. The car, however, must
  // not have moved.
  Engine::Run(90);
  EXPECT_GT(control->raceTime, 1.0f);
  EXPECT_EQ(control->player.distance, 0.0f);

  control->StartRace();
  EXPECT_EQ(control->state, RaceControlState::Started);
  // The time spent revving is dropped, so the race clock counts from the launch.
  EXPECT_EQ(control->raceTime, 0.0f);
  EXPECT_TRUE(control->player.car->IsRaceStarted());
  EXPECT_TRUE(control->opponent.car->IsRaceStarted());
  EXPECT_TRUE(control->cameraControl->IsInvoking(METHOD_NAME(RaceCameraControl, AfterDelay)));
  // A late call must not take a running race back to the revving.
  control->StartRevving();
  EXPECT_EQ(control->state, RaceControlState::Started);

  Engine::Run(30);
  const float clock = control->raceTime;
  // A second start must leave the clock alone; resetting it would give the player a better time.
  control->StartRace();
  EXPECT_EQ(control->raceTime, clock);
}

TEST_F(RaceControlTest, TheClockMovesInFixedSlicesOfTheTimeScale) {
  struct Case {
    const char* what;
    bool fixedStep;
    float timeScale;
    float raceTime;
  };
  // 60 frames of 1/60 s: 60 slices of 0.0166 s at normal speed, the rest
  // waiting; at half speed slices of 0.0083 s, one a frame.
  const Case cases[] = {
      {"normal speed", true, 1, 60 * 0.0166f},
      {"half speed", true, 0.5f, 60 * 0.0083f},
      {"stopped", true, 0, 0},
      {"steps of the frame", false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceControl* control = StartRaceScene();
    ASSERT_TRUE(control);
    control->fixedStep = c.fixedStep;
    control->StartRevving();
    control->StartRace();
    engine::Time::SetTimeScale(c.timeScale);
    Engine::Step();  // the scale applies from the next frame
    // The step before may have moved the clock and left a remainder. Both are cleared so that the
    // next 60 frames are counted from nothing.
    control->raceTime = 0;
    control->fixedStepAccumulator = 0;
    Engine::Run(60);
    // 60 slices of 0.0166 s come to 0.996 s, not 1. The tolerance is tight enough to tell the two
    // apart, so a clock that simply added up frame times would fail the first case.
    EXPECT_NEAR(control->raceTime, c.raceTime, 1e-4f);
    // The time scale is global, so the next case would start its scene with the changed value.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(RaceControlTest, TheHudClockReadsTheRaceClockUntilThePlayerFinishes) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  control->raceTime = 3.4567f;
  // The clock holds a value, but before the start the HUD has to show 0 all the same.
  EXPECT_EQ(control->GetPlayerRaceTime(), 0);
  control->StartRevving();
  control->StartRace();
  // Set a second time because StartRace has put the clock back to 0.
  control->raceTime = 3.4567f;
  // 3.4567 s are 3456.7 ms, cut and not rounded to 3456.
  EXPECT_EQ(control->GetPlayerRaceTime(), 3456);
  // Once the player has finished, the racer's own stored time is shown, although the race clock
  // still stands at 3.4567 s.
  control->player.finished = true;
  control->player.time = 3400;
  EXPECT_EQ(control->GetPlayerRaceTime(), 3400);
}

TEST_F(RaceControlTest, TheFinishTimeIsInterpolatedWithinTheLastStep) {
  // 10 s on the clock at the end of the step before, 0.2499 miles then and
  // 0.2501 miles after this one: half-way through it, 10.0083 s.
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  RaceControl::Racer& player = control->player;
  player.distance = player.lastDistance = 0.2499f;
  // Speed is in miles per hour. To cover 0.0002 miles in one step of 0.0166 s the car needs about
  // 43.4 mph.
  player.car->SetSpeed(0.0002f / RaceControl::FixedStepSeconds * 3600.0f);
  // The two times must lie one step apart, because the finish is placed between them by the share
  // of the step's distance driven up to the line: 0.0001 of 0.0002 miles, or half a step.
  control->lastTickTime = 10.0f;
  control->raceTime = 10.0f + RaceControl::FixedStepSeconds;
  control->ProcessRacer(player, RaceControl::FixedStepSeconds);
  ASSERT_TRUE(player.finished);
  EXPECT_NEAR(player.distance, 0.2501f, 1e-6f);
  EXPECT_EQ(player.time, 10008);
}

TEST_F(RaceControlTest, AnOpponentBehindAtTheLineIsTimedFromTheLastRealStep) {
  // The player crossed in the step that ended at 10 s; the opponent is
  // 0.0001 miles short at 100 mph, 3.6 ms from the line. The step before
  // ended at 9.9834 s: an estimate from there would put it over the line
  // before the step in which the player crossed it had even ended.
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  RaceControl::Racer& player = control->player;
  RaceControl::Racer& opponent = control->opponent;
  player.finished = true;
  player.time = 9995;
  player.finishSpeed = 90;
  opponent.distance = opponent.lastDistance = 0.2499f;
  // Not launched, so the car keeps its speed through the estimate.
  opponent.car->SetSpeed(100);
  control->raceTime = 10.0f;
  // Counting 3.6 ms from here would put the opponent at about 9.987 s, ahead of the player's 9.995
  // s.
  control->lastTickTime = 10.0f - RaceControl::FixedStepSeconds;

  control->EstimateOpponentTime();
  ASSERT_TRUE(opponent.finished);
  // 10 s plus 3.6 ms is 10003.6 ms, cut to whole milliseconds.
  EXPECT_EQ(opponent.time, 10003);
  EXPECT_FLOAT_EQ(opponent.finishSpeed, 100);
  // Its own distance stays where the last real step left it; the clock
  // stands at the end of the estimate's step.
  EXPECT_FLOAT_EQ(opponent.distance, 0.2499f);
  EXPECT_FLOAT_EQ(control->raceTime, 10.1f);
  EXPECT_FLOAT_EQ(control->lastTickTime, 10.1f);
}

TEST_F(RaceControlTest, AnOpponentBehindAtTheLineNeverWinsTheSameMillisecond) {
  // Both at 10003 ms, the opponent the faster at the line: as a tie it would
  // win on speed, but it crossed after the player.
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  RaceControl::Racer& player = control->player;
  RaceControl::Racer& opponent = control->opponent;
  player.finished = true;
  // Chosen to meet the opponent's estimate exactly: with the same distance and speed as in the
  // test before, that comes out at 10003 ms too.
  player.time = 10003;
  player.finishSpeed = 90;
  opponent.distance = opponent.lastDistance = 0.2499f;
  opponent.car->SetSpeed(100);
  control->raceTime = 10.0f;
  control->lastTickTime = 10.0f - RaceControl::FixedStepSeconds;

  control->EstimateOpponentTime();
  // The estimate itself moves the opponent one millisecond behind the player, so the tie-break in
  // RaceFinished finds no equal times.
  EXPECT_EQ(opponent.time, 10004);
  // Given equal times this call would decide on speed at the line, 100 against 90, and hand the
  // race to the opponent.
  control->RaceFinished();
  EXPECT_EQ(player.time, 10003);
  EXPECT_TRUE(control->HasPlayerWon());
  EXPECT_TRUE(Race::current->HasPlayerWon());
}

TEST_F(RaceControlTest, AnOpponentThatCannotReachTheLineHasNoTimeAndLoses) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  RaceControl::Racer& opponent = control->opponent;
  control->player.finished = true;
  control->player.time = 14000;
  // 0.15 miles short and standing still, so however many steps the estimate takes, the line stays
  // out of reach.
  opponent.distance = opponent.lastDistance = 0.1f;
  opponent.car->SetSpeed(0);
  control->raceTime = 14.0f;
  engine::LogCapture log;

  // The estimate has to give up by itself. A loop that ran until the opponent crossed the line
  // would not end here.
  control->EstimateOpponentTime();
  EXPECT_FALSE(opponent.finished);
  EXPECT_EQ(opponent.time, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not reach the line"));
  // Fifty seconds of steps and no more.
  EXPECT_NEAR(control->raceTime, 64.0f, 0.01f);

  // A time of 0 means not finished. Read as a number it would beat the player's 14000, so the
  // winner must not be found by comparing the two alone.
  control->RaceFinished();
  EXPECT_TRUE(control->HasPlayerWon());
  ASSERT_TRUE(Race::current->opponentResult);
  EXPECT_EQ(Race::current->opponentResult->timeMillis, 0);
  EXPECT_TRUE(Race::current->HasPlayerWon());
  EXPECT_TRUE(control->finishedOverlay->win);
}

TEST_F(RaceControlTest, AWholeRaceAgainstACarThatNeverFinishes) {
  // Reaches the same end by driving instead of by set values: the race has to close although its
  // opponent will not arrive.
  Race::SetNew(MakeRace(MakeOpponent(kStuckCar, 0)), PlayerCarParams());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  RunToTheEnd(*control);
  EXPECT_TRUE(control->player.finished);
  EXPECT_FALSE(control->opponent.finished);
  EXPECT_EQ(control->opponent.time, 0);
  EXPECT_TRUE(Race::current->HasPlayerWon());
}

TEST_F(RaceControlTest, APlayerAheadAtTheLineWinsAndTheOpponentIsDrivenToTheLine) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  RunToTheEnd(*control);

  const RaceControl::Racer& player = control->player;
  const RaceControl::Racer& opponent = control->opponent;
  ASSERT_TRUE(player.finished);
  ASSERT_TRUE(opponent.finished);
  // The player was first over the line, so the opponent's time may be close but must be the
  // greater one.
  EXPECT_GT(opponent.time, player.time);
  // Still short of the line by its own steps: its time came from the estimate.
  EXPECT_LT(opponent.distance, control->currentTrackVariant.distance);
  EXPECT_TRUE(opponent.timeTo60);
  EXPECT_TRUE(opponent.timeTo100);
  EXPECT_TRUE(control->HasPlayerWon());

  ASSERT_TRUE(Race::current->playerResult);
  ASSERT_TRUE(Race::current->opponentResult);
  // The results handed to the race must carry the very times the racers hold, after any tie has
  // been split.
  EXPECT_EQ(Race::current->playerResult->timeMillis, player.time);
  EXPECT_EQ(Race::current->opponentResult->timeMillis, opponent.time);
  EXPECT_TRUE(Race::current->playerResult->perfectStart);
  EXPECT_EQ(Race::current->playerResult->perfectShifts, 4);
  EXPECT_FALSE(Race::current->forfeited);
  EXPECT_TRUE(Race::current->HasPlayerWon());

  RaceUI& hud = Hud(*control);
  EXPECT_FALSE(hud.input->IsActive());
  EXPECT_TRUE(Called(hud.calls, "SetForFinished false"));
  EXPECT_EQ(hud.raceState, RaceControlState::Finished);
  RaceFinishedOverlay& overlay = *control->finishedOverlay;
  EXPECT_TRUE(CardScheduled(overlay));
  EXPECT_TRUE(overlay.win);
  EXPECT_FALSE(overlay.quitRace);
  // A second later.
  EXPECT_GE(StepUntil([&] { return overlay.gameObject().activeSelf(); }, 62, "finish card"), 59);

  // The cars roll on past the line.
  const float rolled = player.distance;
  Engine::Run(10);
  EXPECT_GT(player.distance, rolled);
  EXPECT_LT(control->player.car->transform().localPosition().z, kFinishLineZ);
}

TEST_F(RaceControlTest, CloseRivalsBehindAtTheLineAreNeverCreditedWithABetterTime) {
  // Opponents ever closer to the player's own car: each crosses after it.
  for (int32_t rating : {240, 246, 248, 249}) {
    // The player's own rating is 250, so the gap at the line shrinks from case to case, and with
    // it the error that the estimate may make without turning the result round.
    SCOPED_TRACE(rating);
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, rating)), PlayerCarParams());
    RaceControl* control = StartScene();
    ASSERT_TRUE(control);
    StartWithAI(*control);
    RunToTheEnd(*control);
    ASSERT_TRUE(control->opponent.finished);
    EXPECT_LT(control->player.time, control->opponent.time);
    EXPECT_TRUE(Race::current->HasPlayerWon());
  }
}

TEST_F(RaceControlTest, AnOpponentThatFinishesFirstHasTheSimulatorsTime) {
  auto rival = MakeOpponent(kStreetCar, 230, 0.97f);
  // The weak car gives the opponent time to reach the line first, so its time comes from its own
  // steps and not from the estimate.
  Race::SetNew(MakeRace(rival), PlayerCarParams(kWeakCar));
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);

  StepUntil([&] { return control->opponent.finished; }, 60 * 30, "opponent at the line");
  // The race goes on until the player crosses the line.
  EXPECT_EQ(control->state, RaceControlState::Started);
  EXPECT_FALSE(control->player.finished);
  RunToTheEnd(*control);

  GameSimulator* simulator = CreationHelper::SpawnScriptInstance<GameSimulator>(nullptr);
  ASSERT_TRUE(simulator);
  // Same car, distance, rating and base multiplier as in the scene, so both runs drive an equally
  // handicapped car.
  simulator->Setup(*rival->carParams, 0.25f, rival->rating, false);
  const int32_t simulated = simulator->SimulateCompletionTime(rival->baseEngineMultiplier);
  // The match is exact to the millisecond. The scene and the simulator therefore have to step the
  // car and place the finish in the same way; a change to the step or to the interpolation in one
  // of them has to be made in the other.
  EXPECT_EQ(control->opponent.time, simulated);
  EXPECT_GT(control->player.time, control->opponent.time);
  EXPECT_FALSE(Race::current->HasPlayerWon());
  EXPECT_FALSE(control->finishedOverlay->win);
  EXPECT_TRUE(CardScheduled(*control->finishedOverlay));
}

TEST_F(RaceControlTest, EqualTimesAreSplitByAMillisecond) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  struct Case {
    const char* what;
    int32_t playerTime;
    float playerSpeed;
    bool playerFinished;
    int32_t opponentTime;
    float opponentSpeed;
    bool opponentFinished;
    int32_t playerAfter;
    int32_t opponentAfter;
  };
  // On a tie the car that was slower at the line pays one millisecond. Times that already differ
  // stay as they are even if the later car was faster, and two zeros stay zeros, because nobody
  // finished and there is no tie to split.
  const Case cases[] = {
      {"the player faster at the line", 12000, 101, true, 12000, 99, true, 12000, 12001},
      {"the opponent faster at the line", 12000, 99, true, 12000, 101, true, 12001, 12000},
      {"times that differ", 12000, 99, true, 12001, 101, true, 12000, 12001},
      {"nobody finished", 0, 0, false, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    control->player.time = c.playerTime;
    control->player.finishSpeed = c.playerSpeed;
    control->player.finished = c.playerFinished;
    control->opponent.time = c.opponentTime;
    control->opponent.finishSpeed = c.opponentSpeed;
    control->opponent.finished = c.opponentFinished;
    control->ResolveEqualTimes();
    EXPECT_EQ(control->player.time, c.playerAfter);
    EXPECT_EQ(control->opponent.time, c.opponentAfter);
  }
}

TEST_F(RaceControlTest, EqualTimesAndSpeedsAreSplitByASeededFairDraw) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  // Sets up a complete tie in time and speed and returns whether the player was the one to pay the
  // millisecond.
  auto tie = [control] {
    control->player.time = control->opponent.time = 12000;
    control->player.finishSpeed = control->opponent.finishSpeed = 100;
    control->player.finished = control->opponent.finished = true;
    control->ResolveEqualTimes();
    return control->player.time == 12001;
  };
  // The same seed gives the same draw: 0 costs the player the millisecond.
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    // Seeding, looking at the draw and seeding again lets the test foretell the result. This holds
    // as long as ResolveEqualTimes makes Range(0, 2) its first draw; another draw before it would
    // shift the sequence.
    engine::Random::Seed(seed);
    const bool playerLoses = engine::Random::Range(0, 2) == 0;
    engine::Random::Seed(seed);
    EXPECT_EQ(tie(), playerLoses) << "seed " << seed;
    // 12000 + 12001: exactly one of the two cars pays.
    EXPECT_EQ(control->player.time + control->opponent.time, 24001);
  }
  engine::Random::Seed(42);
  int32_t playerLosses = 0;
  for (int32_t i = 0; i < 2000; ++i)
    if (tie()) ++playerLosses;
  // A fair draw gives about 1000 losses in 2000 ties, with a standard deviation near 22, so a
  // margin of 100 is wide. The fixed seed also makes the count the same on every run.
  EXPECT_GT(playerLosses, 900);
  EXPECT_LT(playerLosses, 1100);
}

TEST_F(RaceControlTest, QuittingDuringTheRevvingForfeitsWithNoTimes) {
  // Gives the player the street car, whose best time is looked at near the end of the test.
  FakePlayerCars cars;
  cars.Add(kStreetCar);
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  // The intro has not ended, so pausing is opened by hand; otherwise Pause would do nothing.
  control->pauseAllowed = true;
  control->StartRevving();
  control->Pause();
  control->QuitToMain();

  EXPECT_EQ(control->state, RaceControlState::Finished);
  // Quitting from the pause has to bring the time scale back from 0, or the game would stand still
  // after the race.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(control->isPaused);
  Race& race = *Race::current;
  EXPECT_TRUE(race.forfeited);
  ASSERT_TRUE(race.playerResult);
  ASSERT_TRUE(race.opponentResult);
  // Nobody crossed the line: no tie to split, no time for either.
  EXPECT_EQ(race.playerResult->timeMillis, 0);
  EXPECT_EQ(race.opponentResult->timeMillis, 0);
  EXPECT_FALSE(race.HasPlayerWon());
  EXPECT_FALSE(control->HasPlayerWon());
  EXPECT_FALSE(Hud(*control).input->IsActive());

  RaceFinishedOverlay& overlay = *control->finishedOverlay;
  EXPECT_TRUE(overlay.quitRace);
  EXPECT_TRUE(CardScheduled(overlay));
  EXPECT_FALSE(overlay.win);
  EXPECT_EQ(loadMaps(), 0);

  // What the results screen books of it is no best time.
  EXPECT_FALSE(ProfileData::RaceCompleted(race.raceData->distance, race.playerResult->timeMillis,
                                          race.raceData->Tier(), kStreetCar));
  // Taken as a real time, 0 would beat every other, so it must be turned down both for the overall
  // best and for the car's own.
  EXPECT_FALSE(ProfileData::OverallBestTime().HasBestQuarterTime());
  EXPECT_FALSE(cars.GetPlayerCar(kStreetCar)->bestTime.HasBestQuarterTime());

  // The countdown ending afterwards starts nothing, and a race given up
  // cannot be given up again.
  control->StartRace();
  EXPECT_EQ(control->state, RaceControlState::Finished);
  EXPECT_FALSE(control->player.car->IsRaceStarted());
  control->RaceForfeited(true);
  // The second forfeit has no effect: the fuel is still full and no map is loaded.
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
  EXPECT_EQ(loadMaps(), 0);
}

TEST_F(RaceControlTest, QuittingAfterTheOpponentFinishedLosesWithoutAPlayerTime) {
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams(kWeakCar));
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  StepUntil([&] { return control->opponent.finished; }, 60 * 30, "opponent at the line");
  // The opponent keeps the time it really drove, while the player, who has not reached the line,
  // gets 0 and with it the loss.
  control->QuitToMain();
  ASSERT_TRUE(Race::current->playerResult);
  EXPECT_EQ(Race::current->playerResult->timeMillis, 0);
  EXPECT_EQ(Race::current->opponentResult->timeMillis, control->opponent.time);
  EXPECT_GT(control->opponent.time, 0);
  EXPECT_FALSE(Race::current->HasPlayerWon());
}

TEST_F(RaceControlTest, PausingStopsTheRaceAndResumingContinuesIt) {
  std::vector<bool> pauses;
  // The handler writes into pauses. As the later of the two locals, the subscription is destroyed
  // before the vector.
  engine::Subscription subscription =
      RaceControl::PausedEvent().Subscribe([&](bool paused) { pauses.push_back(paused); });
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  // Less than the shortest chase delay: the intro is not over yet.
  Engine::Run(20);

  // Not before the intro is over.
  control->Pause();
  EXPECT_FALSE(control->isPaused);
  EXPECT_TRUE(pauses.empty());

  control->pauseAllowed = true;
  control->Pause();
  EXPECT_TRUE(control->isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const float clock = control->raceTime;
  const float distance = control->player.distance;
  const float rivalDistance = control->opponent.distance;
  const float speed = control->player.car->Speed();
  // Two seconds' worth of frames at time scale 0: clock, distances and speed must stay exactly the
  // same, hence the comparisons without a tolerance.
  Engine::Run(120);
  EXPECT_EQ(control->raceTime, clock);
  EXPECT_EQ(control->player.distance, distance);
  EXPECT_EQ(control->opponent.distance, rivalDistance);
  EXPECT_EQ(control->player.car->Speed(), speed);

  control->Unpause();
  EXPECT_FALSE(control->isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Engine::Run(60);
  EXPECT_GT(control->raceTime, clock);
  EXPECT_GT(control->player.distance, distance);
  // The first Pause was refused and must not show here: there is one event for the pause and one
  // for the resume.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

  RunToTheEnd(*control);
  EXPECT_TRUE(control->HasPlayerWon());
}

TEST_F(RaceControlTest, ARestartChargesTheFuelAndLoadsTheRaceAgain) {
  struct Case {
    const char* what;
    int32_t mechanicRaces;
    bool boosted;
  };
  for (const Case& c : {Case{"no mechanic races left", 0, false}, Case{"mechanic races left", 2, true}}) {
    SCOPED_TRACE(c.what);
    // Fuel, mechanic races and the profile's totals are static and would carry over from the first
    // case into the second.
    PlayerData::Reset();
    ProfileData::Reset();
    PlayerData::SetMechanicRaces(c.mechanicRaces);
    RaceControl* control = StartRaceScene();
    ASSERT_TRUE(control);
    const std::shared_ptr<Race> before = Race::current;
    // The restart destroys the finish card, so its object is taken beforehand and afterwards only
    // asked whether it is still alive.
    engine::GameObject* overlay = &control->finishedOverlay->gameObject();
    control->StartRevving();
    control->pauseAllowed = true;
    control->Pause();
    control->RestartRace();

    EXPECT_TRUE(before->forfeited);
    // A restart costs 2 units of fuel, and the profile books the same amount.
    EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel() - 2);
    EXPECT_EQ(ProfileData::TotalUsedFuel(), 2);
    ASSERT_NE(Race::current, before);
    // The new Race shares the old race's data, so opponent and strip stay the same while the
    // forfeit is left behind.
    EXPECT_EQ(Race::current->raceData, before->raceData);
    EXPECT_FALSE(Race::current->forfeited);
    // A mechanic race that is left is used up for the restart and boosts the new race: 2 becomes
    // 1. With none left the count stays at 0 and the race is not boosted.
    EXPECT_EQ(Race::current->isPlayerBoosted, c.boosted);
    EXPECT_EQ(PlayerData::MechanicRaces(), std::max(0, c.mechanicRaces - 1));
    EXPECT_EQ(ProfileData::TotalUsedBoosts(), c.boosted ? 1 : 0);
    EXPECT_EQ(loadMaps(), 1);
    EXPECT_FALSE(overlay->IsAlive());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    loadMaps() = 0;
  }
}

TEST_F(RaceControlTest, ARestartWithoutTheFuelForItLeavesTheRaceInstead) {
  PlayerData::SetMechanicRaces(2);
  // Leaves a single unit, one short of the 2 that a restart costs.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::MaxFuel() - 1, false));
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  const std::shared_ptr<Race> before = Race::current;
  control->StartRevving();
  engine::LogCapture log;
  control->RestartRace();

  EXPECT_EQ(PlayerData::Fuel(), 1);
  // The fuel spent to prepare this test is not in the profile's total either, so any other value
  // would come from the restart.
  EXPECT_EQ(ProfileData::TotalUsedFuel(), 0);
  EXPECT_EQ(Race::current, before);
  EXPECT_TRUE(before->forfeited);
  // The boost must not be spent before the fuel is known to suffice, or a refused restart would
  // still cost the player a mechanic race.
  EXPECT_EQ(PlayerData::MechanicRaces(), 2);
  EXPECT_EQ(ProfileData::TotalUsedBoosts(), 0);
  EXPECT_EQ(loadMaps(), 0);
  ASSERT_TRUE(control->finishedOverlay);
  EXPECT_TRUE(control->finishedOverlay->quitRace);
  EXPECT_TRUE(CardScheduled(*control->finishedOverlay));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not enough fuel"));
}

TEST_F(RaceControlTest, TheTutorialsFirstOpponentRaceOffersARetryOnce) {
  career_test::RecordingTutorial tutorial(TutorialStep::InitialOpponentRace);
  // The failure count outlives the scene. The first pass gets the prompt to try again, and the
  // second, in a newly loaded scene, ends like any other loss.
  for (int32_t loss = 1; loss <= 2; ++loss) {
    SCOPED_TRACE(loss);
    RaceControl* control = StartRaceScene();
    ASSERT_TRUE(control);
    engine::GameObject* overlay = &control->finishedOverlay->gameObject();
    control->ForceRaceLost();
    EXPECT_EQ(ITutorial::timesFailedOpponentRace(), loss);
    const bool retry = loss == 1;
    const RaceTutorialElements& prompts = *Hud(*control).tutorialElements;
    EXPECT_EQ(prompts.tutorialRestartPopup->activeSelf(), retry);
    EXPECT_EQ(prompts.tutorialPopupText->id, retry ? "tutorial_opponent_try_again" : "");
    EXPECT_EQ(Hud(*control).fadeSuppressed, retry);
    // With the prompt up the finish card is destroyed, as the race will not go on to its results;
    // on the second loss it is kept and scheduled.
    EXPECT_EQ(overlay->IsAlive(), !retry);
    if (!retry) {
      EXPECT_TRUE(CardScheduled(*control->finishedOverlay));
    }
  }

  // Elsewhere a loss is only a loss.
  tutorial.step = TutorialStep::ZoneRace;
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  control->ForceRaceLost();
  // Outside that tutorial step the count stays at 2 and the card comes without a prompt.
  EXPECT_EQ(ITutorial::timesFailedOpponentRace(), 2);
  EXPECT_TRUE(CardScheduled(*control->finishedOverlay));
}

TEST_F(RaceControlTest, DeveloperResultsEndTheRaceOnce) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  control->ForceRaceWon();
  EXPECT_EQ(Race::current->playerResult->timeMillis, 20000);
  EXPECT_EQ(Race::current->opponentResult->timeMillis, 21000);
  EXPECT_TRUE(Race::current->HasPlayerWon());
  // The race is already over, so the second call must leave the first result standing; had it gone
  // through, the win would have turned into a loss.
  control->ForceRaceLost();
  EXPECT_EQ(Race::current->playerResult->timeMillis, 20000);
}

TEST_F(RaceControlTest, ASoloRaceIsAlwaysWonAndItsOtherCarNeverMoves) {
  // No opponent in the race data makes it a solo race. The scene still holds the second car, and
  // it is launched with the player's.
  Race::SetNew(MakeRace(nullptr), PlayerCarParams());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  EXPECT_TRUE(control->soloRace);
  const float rivalZ = control->opponent.car->transform().localPosition().z;
  StartWithAI(*control);
  EXPECT_TRUE(control->opponent.car->IsRaceStarted());
  RunToTheEnd(*control);
  EXPECT_EQ(control->opponent.car->Speed(), 2.0f);  // the launch's own, never stepped on
  EXPECT_EQ(control->opponent.distance, 0.0f);
  EXPECT_EQ(control->opponent.car->transform().localPosition().z, rivalZ);
  EXPECT_TRUE(control->HasPlayerWon());
  EXPECT_TRUE(Race::current->HasPlayerWon());
  // The parked car gets a result with the time 0, which counts as not finished, so the player
  // wins.
  EXPECT_EQ(Race::current->opponentResult->timeMillis, 0);
  EXPECT_TRUE(control->finishedOverlay->win);
}

TEST_F(RaceControlTest, APerfectRunCountsForTheAchievements) {
  // In place before the race starts, so that it is there to count when the race ends.
  race_test::CountingAchievements achievements;
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  RunToTheEnd(*control);
  // The count above means something only if the run really was perfect.
  ASSERT_TRUE(control->player.car->HadPerfectRun());
  EXPECT_EQ(achievements.perfectRaces, 1);
}

TEST_F(RaceControlTest, TheRoadBlursOnceThePlayerIsFast) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  RoadTextureSwapper& swapper = *control->roadTextureSwapper;
  control->player.car->SetupForAI();
  control->StartRevving();
  Engine::Run(60);
  EXPECT_FALSE(swapper.swapped);
  control->StartRace();
  // Keeps the speed of the last frame before the swap. Together with the speed at the swap it
  // shows that the road changed in the very frame in which the car passed 20.
  float speedBefore = 0;
  StepUntil(
      [&] {
        if (swapper.swapped) return true;
        speedBefore = control->player.car->Speed();
        return false;
      },
      600, "blurred road");
  EXPECT_LE(speedBefore, 20);
  EXPECT_GT(control->player.car->Speed(), 20);
  RunToTheEnd(*control);
  // The car stays fast for the rest of the run, but the texture may be swapped only once.
  EXPECT_EQ(swapper.swapCount, 1);
}

TEST_F(RaceControlTest, EndCameras) {
  struct Case {
    const char* what;
    float playerMetres;    // to the finish
    float opponentMetres;
    bool ignoreClose;
    bool closeCamera;
    bool otherCamera;
  };
  // The close-finish test at 10 m, a close finish within 5 m, the other end
  // camera from 5 m of the player's own.
  const Case cases[] = {
      {"close: 3 m apart", 9, 12, false, true, false},
      {"the opponent leading, close", 12, 9.5f, false, true, false},
      {"6 m apart", 9, 15, false, false, false},
      {"6 m apart, the player near the line", 4, 10, false, false, true},
      {"close, but the scene ignores it", 9, 12, true, false, false},
      {"the player near the line alone", 4, 300, true, false, true},
      {"nobody near yet", 11, 11, false, false, false},
  };
  // At 9 and 12 m a car is within 10 m and the gap of 3 m is below 5, so the close camera opens.
  // At 9 and 15 m the gap is 6 and neither opens. At 4 and 10 m the gap is again too wide, but the
  // player is within its own 5 m and the other camera takes over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t willEnd = 0;
    engine::Subscription subscription = RaceControl::WillEndEvent().Subscribe([&willEnd] { ++willEnd; });
    RaceControl* control = StartRaceScene();
    ASSERT_TRUE(control);
    RaceCameraControl& director = *control->cameraControl;
    // Fixes the player's own distance for the other camera, on which the cases with 4 m and 9 m
    // depend.
    director.endCameraSoloDistance = 5;
    control->ignoreCloseEndCam = c.ignoreClose;
    control->pauseAllowed = true;
    control->player.distance = MilesLeft(*control, c.playerMetres);
    control->opponent.distance = MilesLeft(*control, c.opponentMetres);
    // The cars stand still: only the distances above count.
    control->Tick(RaceControl::FixedStepSeconds);
    Engine::Run(5);

    EXPECT_EQ(director.endCamera->IsActive(), c.closeCamera);
    EXPECT_EQ(control->evenEndingAudio->Source()->playCount(), c.closeCamera ? 1 : 0);
    EXPECT_EQ(director.altEndCamera->IsActive(), c.otherCamera);
    EXPECT_EQ(control->unevenEndingAudio->Source()->playCount(), c.otherCamera ? 1 : 0);
    const bool ends = c.closeCamera || c.otherCamera;
    EXPECT_EQ(willEnd, ends ? 1 : 0);
    EXPECT_EQ(control->pauseAllowed, !ends);
    EXPECT_EQ(Hud(*control).pauseButton->activeSelf(), !ends);
    // The test counts as made once the leading car is within 10 m, whatever it decides. At 11 and
    // 11 m it is still open, and a scene that ignores close finishes does not make it.
    EXPECT_EQ(control->endCamChecked, !c.ignoreClose && std::min(c.playerMetres, c.opponentMetres) < 10);

    // At most one end camera, and the close-finish test only once.
    control->player.distance = MilesLeft(*control, 1);
    control->opponent.distance = MilesLeft(*control, 2);
    control->Tick(RaceControl::FixedStepSeconds);
    // With the cars at 1 and 2 m one camera has to be on in every case. Where the close-finish
    // test has been used up or is ignored, it is the other one, because the player is within 5 m.
    EXPECT_EQ(director.endCamera->IsActive() + director.altEndCamera->IsActive(), 1);
  }
}

TEST_F(RaceControlTest, LeavingTheRaceGoesToTheMenuOrAfterABossRaceToTheBossScene) {
  // Empty scenes are enough, since the test only asks which one becomes active.
  engine::SceneManager::RegisterScene(std::string(kMenuSceneName), [] {});
  engine::SceneManager::RegisterScene(std::string(kAfterBossSceneName), [] {});
  struct Case {
    const char* what;
    bool boss;
    bool forfeit;
    std::string_view scene;
  };
  const Case cases[] = {
      {"a ranking race", false, false, kMenuSceneName},
      {"a boss race", true, false, kAfterBossSceneName},
      {"a boss race given up", true, true, kMenuSceneName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<RaceData> data;
    if (c.boss)
      data = MakeRace<BossRaceData>(MakeOpponent(kStreetCar, 0));
    else
      data = MakeRace(MakeOpponent(kStreetCar, 0));
    Race::SetNew(data, PlayerCarParams());
    RaceControl* control = StartScene();
    ASSERT_TRUE(control);
    if (c.forfeit)
      control->QuitToMain();
    else
      control->ForceRaceWon();
    // Set to High so that the change to Low can be put down to LoadMenu.
    engine::Application::SetBackgroundLoadingPriority(engine::LoadingPriority::High);
    control->LoadMenu();
    EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::LoadingPriority::Low);
    StepUntil([&] { return engine::SceneManager::ActiveSceneName() == c.scene; }, 10, "scene change");
  }
}

TEST_F(RaceControlTest, WithoutACurrentRaceADeveloperRaceIsRun) {
  // No race is set here, so the controller has to make one from the career's data, and it has to
  // become the shared current race as well.
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  ASSERT_TRUE(control->race);
  EXPECT_EQ(control->race, Race::current);
  EXPECT_TRUE(control->race->isDebug);
  EXPECT_EQ(control->state, RaceControlState::NotStarted);
}

TEST_F(RaceControlTest, ASceneWithoutARaceGoesBackToTheMenu) {
  engine::SceneManager::RegisterScene(std::string(kMenuSceneName), [] {});
  // No race, and no career to take a developer race from.
  auto content = std::make_shared<GameData>();
  content->raceTiers.clear();
  GameData::SetInstance(content);
  // Set up before the scene starts, because the error is logged during the controller's set-up.
  engine::LogCapture log;
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  // The controller itself still exists, so whatever uses its race must cope with a null one until
  // the menu is loaded.
  EXPECT_FALSE(control->race);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no race to run"));
  StepUntil([] { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }, 10, "menu");
}

TEST_F(RaceControlTest, TheSceneIsBuiltInTheOrderTheRaceNeeds) {
  ASSERT_TRUE(engine::SceneManager::HasScene(kRaceSceneName));
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  std::vector<std::string> names;
  // Takes the names of the living top-level objects in the order in which the world lists them.
  // Children are left out, as only the order of the roots is compared.
  for (const auto& object : engine::World::Objects())
    if (object->IsAlive() && !object->transform().parent()) names.push_back(object->name);
  auto position = [&names](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_LT(position("RaceControl"), position("PlayerCar"));
  EXPECT_LT(position("PlayerCar"), position("RaceUI"));
  EXPECT_LT(position("RaceUI"), position("RaceCameraControl"));

  EXPECT_TRUE(control->player.car->isPlayer);
  EXPECT_FALSE(control->opponent.car->isPlayer);
  EXPECT_TRUE(control->player.car->carAudio);
  // The controller holds its HUD through a more general reference, so it is cast back before its
  // link to the controller is checked.
  EXPECT_EQ(engine::RefCast<RaceUI>(control->ui)->control, control);
  EXPECT_EQ(control->cameraControl->control, control);
  EXPECT_TRUE(control->roadTextureSwapper);
  EXPECT_TRUE(control->evenEndingAudio);
  EXPECT_TRUE(control->unevenEndingAudio);
  EXPECT_FLOAT_EQ(control->quarterVariant.distance, 0.25f);
  EXPECT_FLOAT_EQ(control->halfVariant.distance, 0.5f);
  // The length in the world and the length in miles are separate values and have to agree;
  // otherwise a car would reach the drawn line at another moment than the one at which the race
  // counts it as finished.
  EXPECT_FLOAT_EQ(control->halfVariant.worldCoordStart - control->halfVariant.worldCoordEnd,
                  0.5f * RaceControl::MetersPerMile);
}

}  // namespace
