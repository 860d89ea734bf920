// The race scene's camera work over whole races: which camera renders when,
// the end slow motion and what the field of view does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/camera/camera_lerper.h"
#include "race/camera/race_camera.h"
#include "race/camera/race_camera_control.h"
#include "race/camera/race_camera_tweens.h"
#include "race/camera/race_end_camera.h"
#include "race/hud/race_ui.h"
#include "race/scene/race_scene_support.h"
#include "race/camera/steady_cam.h"

namespace {

using namespace race_scene;

// The perspective cameras that render now (the HUD's flat camera aside).
std::vector<engine::Camera*> SceneCameras() {
  std::vector<engine::Camera*> cameras;
  for (engine::Camera* camera : engine::Cameras::All())
    if (!camera->orthographic()) cameras.push_back(camera);
  return cameras;
}

bool IntroOn(const RaceCameraControl& director, size_t index) {
  return director.introCameras[index].camera->gameObject().activeInHierarchy();
}


// Whether the segment from a to b passes through the box (slab test).
bool SegmentMeetsBox(engine::Vector3 a, engine::Vector3 b, const engine::Bounds& box) {
  float enter = 0, leave = 1;
  const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
  const engine::Vector3 lo = box.min(), hi = box.max();
  const float low[3] = {lo.x, lo.y, lo.z}, high[3] = {hi.x, hi.y, hi.z};
  for (int axis = 0; axis < 3; ++axis) {
    const float d = to[axis] - from[axis];
    if (std::abs(d) < 1e-6f) {
      if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
      continue;
    }
    float t0 = (low[axis] - from[axis]) / d, t1 = (high[axis] - from[axis]) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// The scenery drawn between the camera and the middle of the car's body
// (the cars' own parts, and the HUD, aside).
std::vector<std::string> InTheWay(const engine::Camera& camera, const Car& car, const Car& other) {
  std::vector<std::string> names;
  const engine::Vector3 eye = camera.transform().position();
  const engine::Vector3 body = car.transform().position() + engine::Vector3{0, 0.7f, -2.2f};
  for (engine::MeshRenderer* renderer : engine::FindComponents<engine::MeshRenderer>()) {
    const engine::Transform& t = renderer->transform();
    if (t.IsChildOf(car.transform()) || t.IsChildOf(other.transform())) continue;
    if (!renderer->enabled() || (camera.cullingMask() & (1 << renderer->gameObject().layer)) == 0) continue;
    if (SegmentMeetsBox(eye, body, renderer->bounds())) names.push_back(renderer->gameObject().name);
  }
  return names;
}

// The scenery (the cars' own parts aside) closer to the camera than `reach`:
// what the camera would drive through, its near side filling the view.
std::vector<std::string> WithinReach(const engine::Camera& camera, const Car& a, const Car& b, float reach) {
  std::vector<std::string> names;
  const engine::Vector3 eye = camera.transform().position();
  for (engine::MeshRenderer* renderer : engine::FindComponents<engine::MeshRenderer>()) {
    const engine::Transform& t = renderer->transform();
    if (t.IsChildOf(a.transform()) || t.IsChildOf(b.transform())) continue;
    if (!renderer->enabled() || !renderer->gameObject().activeInHierarchy()) continue;
    if ((camera.cullingMask() & (1 << renderer->gameObject().layer)) == 0) continue;
    const engine::Bounds box = renderer->bounds();
    const engine::Vector3 lo = box.min(), hi = box.max();
    const engine::Vector3 nearest{std::clamp(eye.x, lo.x, hi.x), std::clamp(eye.y, lo.y, hi.y),
                                  std::clamp(eye.z, lo.z, hi.z)};
    if ((nearest - eye).Length() < reach) names.push_back(renderer->gameObject().name);
  }
  return names;
}

class RaceCameraSceneTest : public RaceSceneTest {
 protected:
  // Against the same car at full strength: the two cars cross the line together.
  static RaceControl* StartEvenRace() {
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
    return StartScene();
  }

  // Every intro shot, then every end-camera frame of the race, checked for
  // scenery between the camera and each car.
  void RunIntroAndEndShots(RaceControl* control);

  // Frames until the intro's first shot is on; the frames it took.
  static int32_t RunToTheIntro(RaceCameraControl& director) {
    return StepUntil([&director] { return director.introCameraIndex > 0; }, 70, "first intro shot");
  }

  // One camera of the scene renders at every frame; the chase camera's
  // figures stay numbers.
  static void ExpectOneSoundCamera(const RaceCameraControl& director, int32_t frame) {
    ASSERT_EQ(SceneCameras().size(), 1u) << "at frame " << frame;
    const RaceCamera& chase = *director.standardCamera;
    ASSERT_TRUE(std::isfinite(chase.gapBlend)) << "at frame " << frame;
    ASSERT_TRUE(std::isfinite(chase.followSpeed)) << "at frame " << frame;
    ASSERT_TRUE(std::isfinite(chase.cam->fieldOfView())) << "at frame " << frame;
  }
};

TEST_F(RaceCameraSceneTest, AWholeRaceFromTheIntroToTheEndCamera) {
  RaceControl* control = StartEvenRace();
  ASSERT_TRUE(control);
  RaceCameraControl& director = *control->cameraControl;
  ASSERT_EQ(director.introCameras.size(), 3u);
  // Nothing renders before the intro.
  EXPECT_TRUE(SceneCameras().empty());
  EXPECT_FALSE(director.standardCamera->IsActive());
  EXPECT_FALSE(director.endCamera->IsActive());
  EXPECT_FALSE(director.altEndCamera->IsActive());

  // The shots a second after the scene (no loading screen), then 1.5 s and
  // 3 s later. The first, of negative depth, already ends the intro: the
  // screen fades in from black over the fly-bys rather than after them.
  RunToTheIntro(director);
  EXPECT_TRUE(IntroOn(director, 0));
  EXPECT_TRUE(director.introFinished);
  EXPECT_TRUE(control->pauseAllowed);
  EXPECT_TRUE(engine::RefCast<RaceUI>(control->ui)->fadeOverlay->activeSelf()) << "fading from black";
  // The first switch, due at once, fires a frame after it was scheduled.
  EXPECT_EQ(StepUntil([&] { return IntroOn(director, 1); }, 100, "second shot"), 89);
  EXPECT_FALSE(IntroOn(director, 0));
  EXPECT_FALSE(engine::RefCast<RaceUI>(control->ui)->fadeOverlay->activeSelf()) << "the world shows by then";
  EXPECT_EQ(StepUntil([&] { return IntroOn(director, 2); }, 100, "start-line shot"), 90);
  EXPECT_FALSE(IntroOn(director, 1));
  EXPECT_TRUE(director.introFinished);
  EXPECT_TRUE(control->pauseAllowed);
  ExpectOneSoundCamera(director, 0);

  // The countdown revs the start-line rig.
  control->CountdownStarted();
  engine::Engine::Step();
  const engine::Animator& rig = *director.introCameras[2].cameraRoot->GetComponent<engine::Animator>();
  EXPECT_TRUE(rig.IsInState("Rev"));

  // The chase delay and the blend, each startChaseMult seconds.
  StartWithAI(*control);
  const float chase = director.mainCamChaseDelay * director.startChaseMult;
  ASSERT_LT(director.startChaseMult, 1.0f);
  const int32_t delayFrames =
      StepUntil([] { return engine::GameObject::Find("LerpCam") != nullptr; }, 120, "blend to the chase camera");
  EXPECT_NEAR(delayFrames, chase * 60, 1.5f);
  EXPECT_FALSE(IntroOn(director, 2));
  EXPECT_FALSE(director.standardCamera->IsActive());
  const int32_t blendFrames =
      StepUntil([&] { return director.standardCamera->IsActive(); }, 120, "chase camera");
  EXPECT_NEAR(blendFrames, director.mainCamChaseTime * director.startChaseMult * 60, 1.5f);
  EXPECT_EQ(engine::GameObject::Find("LerpCam"), nullptr);

  // The race: one camera at every frame; the close camera inside its zone;
  // the punch on every gear change; then the close finish in slow motion.
  RaceCamera& standard = *director.standardCamera;
  RaceCamera& close = *director.standardCloseCamera;
  bool closeSeen = false;
  bool backFromClose = false;
  float biggestPunch = 0;
  int32_t gearChanges = 0;
  int32_t lastGear = control->player.car->GearNum();
  int32_t frame = 0;
  for (; frame < 60 * 60 && !director.endCamera->IsActive(); ++frame) {
    engine::Engine::Step();
    ExpectOneSoundCamera(director, frame);
    if (close.IsActive()) closeSeen = true;
    if (closeSeen && standard.IsActive()) backFromClose = true;
    // The field of view takes the punch a frame late (the tweens move after the camera).
    if (standard.IsActive())
      biggestPunch = std::max(biggestPunch, standard.cam->fieldOfView() - standard.fov - standard.randomFov);
    if (control->player.car->GearNum() != lastGear) {
      ++gearChanges;
      lastGear = control->player.car->GearNum();
    }
  }
  ASSERT_TRUE(director.endCamera->IsActive()) << "no close finish";
  EXPECT_TRUE(closeSeen);
  EXPECT_TRUE(backFromClose);
  EXPECT_GE(gearChanges, 3);
  EXPECT_GT(biggestPunch, standard.shiftFOV.strength * 0.9f);
  EXPECT_FALSE(director.altEndCamera->IsActive());

  // Slow motion holds to the finish and past it.
  for (int32_t i = 0; i < 10; ++i) {
    engine::Engine::Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), RaceEndCamera::SlowMotionTimeScale);
    ExpectOneSoundCamera(director, frame + i);
  }
  RunToTheEnd(*control);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), RaceEndCamera::SlowMotionTimeScale);
  // The rig's shot played on as the leader crossed.
  EXPECT_GT(director.endCamera->gapBlend, 0.5f);

  // The finish card puts time back to normal as it ends the race: the rig
  // does not slow it down again.
  StepUntil([] { return engine::Time::timeScale() == 1.0f; }, 60 * 12, "normal time after the finish card");
  for (int32_t i = 0; i < 30; ++i) {
    engine::Engine::Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "frame " << i << " after the card";
  }
}

TEST_F(RaceCameraSceneTest, SkippingTheIntroJumpsToTheStartLineShot) {
  struct Case {
    const char* what;
    int32_t shotsBefore;  // intro shots seen before the skip
  };
  const Case cases[] = {{"before the first shot", 0}, {"on the first shot", 1}, {"on the second shot", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceControl* control = StartEvenRace();
    ASSERT_TRUE(control);
    RaceCameraControl& director = *control->cameraControl;
    if (c.shotsBefore == 0)
      control->LoaderHidden();
    else
      StepUntil([&] { return director.introCameraIndex == c.shotsBefore; }, 60 * 3, "intro shot");
    control->SkipIntroCameras();
    EXPECT_TRUE(director.introFinished);
    EXPECT_TRUE(control->pauseAllowed);
    EXPECT_TRUE(IntroOn(director, 2));
    // The switches that were still due were dropped: nothing else comes on.
    engine::Engine::Run(60 * 4);
    EXPECT_TRUE(IntroOn(director, 2));
    EXPECT_EQ(SceneCameras().size(), 1u);
    EXPECT_EQ(director.introCameraIndex, 3);
  }
}

TEST_F(RaceCameraSceneTest, TheFirstNitroShakesTheChaseCameraAndPushesTheRig) {
  // Two seconds of nitro.
  CarParams withNitro = PlayerCarParams();
  withNitro.upgradeLevels.SetVal(UpgradeType::Nitro, 4);
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), withNitro);
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  RaceCameraControl& director = *control->cameraControl;
  control->SkipIntroCameras();
  // The player's own driving: nothing fires the nitro but the test.
  control->StartRevving();
  control->StartRace();
  control->player.car->SetThrottle(true);
  RaceCamera& standard = *director.standardCamera;
  StepUntil([&] { return standard.IsActive(); }, 180, "chase camera");
  RaceCameraTweens& tweens = *standard.gameObject().GetComponent<RaceCameraTweens>();
  SteadyCam& shake = *standard.nitroShake;
  EXPECT_FALSE(shake.enabled());

  const size_t offsetsBefore = tweens.pointMove.vals.size();
  const float factorBefore = tweens.closeShiftFactor;
  ASSERT_TRUE(control->player.car->HasNitro());
  control->player.car->StartNitro();
  engine::Engine::Step();
  EXPECT_TRUE(shake.enabled());
  EXPECT_TRUE(standard.nitroShakeDone);
  EXPECT_EQ(tweens.pointMove.vals.size(), offsetsBefore + 1);
  EXPECT_FLOAT_EQ(tweens.pointMove.vals.back()->factor, factorBefore * tweens.nitroFactor);
  // and the next offset is weaker: the factor regains from the curve's start.
  EXPECT_LT(tweens.closeShiftFactor, factorBefore);
  // The shake moves the camera off its rest pose while it runs.
  const engine::Vector3 rest = shake.startLocalPosition;
  engine::Engine::Run(10);
  EXPECT_GT((shake.transform().localPosition() - rest).Length(), 0.0f);

  // It stops after nitroShakeTime; a second nitro neither shakes nor pushes.
  StepUntil([&] { return !shake.enabled(); }, static_cast<int32_t>(standard.nitroShakeTime * 60) + 5, "shake end");
  control->player.car->EndNitro();
  engine::Engine::Step();
  const size_t offsetsAfter = tweens.pointMove.vals.size();
  control->player.car->StartNitro();
  engine::Engine::Run(3);
  EXPECT_FALSE(shake.enabled());
  EXPECT_LE(tweens.pointMove.vals.size() - offsetsAfter, 1u) << "only a gear change may add one";
  EXPECT_FALSE(std::isnan(standard.gapBlend));
}

TEST_F(RaceCameraSceneTest, TheLaunchPunchesTheFieldOfViewBeforeTheChaseCameraCountsShifts) {
  RaceControl* control = StartEvenRace();
  ASSERT_TRUE(control);
  RaceCameraControl& director = *control->cameraControl;
  control->SkipIntroCameras();
  StartWithAI(*control);
  RaceCamera& standard = *director.standardCamera;
  RaceCameraTweens& tweens = *standard.gameObject().GetComponent<RaceCameraTweens>();
  Car& car = *control->player.car;
  StepUntil([&car] { return car.GearNum() > 0; }, 60, "launch");
  engine::Engine::Run(6);
  ASSERT_FALSE(standard.IsActive());
  EXPECT_GT(standard.punchFov, 0.0f);
  EXPECT_FALSE(tweens.tweensStarted);
  // Only the nitro (the AI fires it at the launch) adds an offset this early.
  const size_t early = tweens.nitroShakeDone ? 1 : 0;
  EXPECT_EQ(tweens.pointMove.vals.size(), early);

  // On the chase camera, a completed gear change adds one offset to each channel.
  StepUntil([&] { return standard.IsActive(); }, 180, "chase camera");
  const int32_t gear = car.GearNum();
  StepUntil([&] { return car.GearNum() != gear && !car.IsShifting(); }, 60 * 10, "gear change");
  engine::Engine::Step();
  EXPECT_TRUE(tweens.tweensStarted);
  EXPECT_EQ(tweens.pointMove.vals.size(), early + 1);
  EXPECT_EQ(tweens.cameraMove.vals.size(), early + 1);
  EXPECT_EQ(tweens.cameraRootRotation.vals.size(), early + 1);
}

TEST_F(RaceCameraSceneTest, AShiftSoonAfterAnotherGetsAWeakerOffsetButTheFullPunch) {
  RaceControl* control = StartEvenRace();
  ASSERT_TRUE(control);
  RaceCameraControl& director = *control->cameraControl;
  RaceCamera& standard = *director.standardCamera;
  RaceCameraTweens& tweens = *standard.gameObject().GetComponent<RaceCameraTweens>();
  // The factor starts again from nothing after every offset.
  tweens.closeShiftFactorRegainCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  tweens.closeShiftFactorRegainTime = 5;
  tweens.closeShiftRegainTween->SetValues(0, 1, 5);
  control->SkipIntroCameras();
  control->StartRevving();
  control->StartRace();
  Car& car = *control->player.car;
  car.SetThrottle(true);
  StepUntil([&] { return standard.IsActive() && tweens.tweensStarted && !car.IsShifting(); }, 240, "chase camera");
  engine::Engine::Run(90);

  const size_t before = tweens.pointMove.vals.size();
  // The punch peaks shiftFOV.time (0.2 s) after the gear changes.
  ASSERT_TRUE(car.ShiftUp());
  engine::Engine::Run(12);
  const float firstPunch = standard.punchFov;
  StepUntil([&] { return tweens.pointMove.vals.size() == before + 1; }, 60, "first offset");
  ASSERT_TRUE(car.ShiftUp());
  engine::Engine::Run(12);
  const float secondPunch = standard.punchFov;
  StepUntil([&] { return tweens.pointMove.vals.size() == before + 2; }, 60, "second offset");
  EXPECT_GT(tweens.pointMove.vals[before]->factor, 0.9f);
  EXPECT_LT(tweens.pointMove.vals[before + 1]->factor, 0.5f);
  // The punch does not regain: it is full both times.
  EXPECT_GT(firstPunch, standard.shiftFOV.strength * 0.9f);
  EXPECT_GT(secondPunch, standard.shiftFOV.strength * 0.9f);
}

TEST_F(RaceCameraSceneTest, AnUnevenFinishEndsOnTheOtherEndCameraInNormalTime) {
  Race::SetNew(MakeRace(MakeOpponent(kWeakCar, 0)), PlayerCarParams());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  RaceCameraControl& director = *control->cameraControl;
  control->SkipIntroCameras();
  StartWithAI(*control);
  int32_t frame = 0;
  for (; frame < 60 * 60 && !director.altEndCamera->IsActive(); ++frame) {
    engine::Engine::Step();
    ExpectOneSoundCamera(director, frame);
  }
  ASSERT_TRUE(director.altEndCamera->IsActive());
  EXPECT_FALSE(director.endCamera->IsActive());
  const float left = (control->currentTrackVariant.distance - control->player.distance) * RaceControl::MetersPerMile;
  EXPECT_LT(left, director.endCameraSoloDistance);
  EXPECT_GT(left, director.endCameraSoloDistance - 1);
  RunToTheEnd(*control);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(director.altEndCamera->endTarget.Get(), &control->player.car->transform());
  ExpectOneSoundCamera(director, frame);
  // The shot stays on the screen: no fade to the HUD's white overlay.
  const auto& calls = Hud(*control).calls;
  EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& l) { return l.rfind("FadeOut", 0) == 0; }));
  engine::Engine::Run(30);
  EXPECT_FALSE(Hud(*control).overlay->activeSelf()) << "the screen turns white after the line";
}

// From the start-line shot through the blend and the chase down a whole
// half mile (past the quarter mile's start too), the racing camera never
// comes within arm's reach of the scenery: nothing by the strip sweeps
// through the view.
TEST_F(RaceCameraSceneTest, TheRacingCameraNeverDrivesThroughTheScenery) {
  Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0), RaceDistance::Half), PlayerCarParams());
  RaceControl* control = StartScene();
  ASSERT_TRUE(control);
  RaceCameraControl& director = *control->cameraControl;
  RunToTheIntro(director);
  StepUntil([&] { return IntroOn(director, 2); }, 200, "start-line shot");
  StartWithAI(*control);
  const Car& player = *control->player.car;
  const Car& opponent = *control->opponent.car;
  int32_t frame = 0;
  for (; frame < 60 * 90; ++frame) {
    engine::Engine::Step();
    if (director.endCamera->IsActive() || director.altEndCamera->IsActive()) break;
    const std::vector<engine::Camera*> cameras = SceneCameras();
    ASSERT_EQ(cameras.size(), 1u) << "at frame " << frame;
    const std::vector<std::string> names = WithinReach(*cameras.front(), player, opponent, 0.4f);
    ASSERT_TRUE(names.empty()) << cameras.front()->gameObject().name << " drives through " << names.front()
                               << " at frame " << frame << ", the car at z " << player.transform().position().z;
  }
  EXPECT_LT(player.transform().position().z, kQuarterStartZ - 200) << "the car never passed the quarter mile's start";
}

TEST_F(RaceCameraSceneTest, NothingOfTheSceneryStandsBetweenAnIntroOrEndShotAndTheCars) {
  // A close finish (the end camera) and an uneven one (the other end camera).
  for (const char* opponentCar : {kStreetCar, kWeakCar}) {
    SCOPED_TRACE(opponentCar);
    Race::SetNew(MakeRace(MakeOpponent(opponentCar, 0)), PlayerCarParams());
    RunIntroAndEndShots(StartScene());
    if (HasFailure()) return;
  }
}

void RaceCameraSceneTest::RunIntroAndEndShots(RaceControl* control) {
  ASSERT_TRUE(control);
  RaceCameraControl& director = *control->cameraControl;
  const Car& player = *control->player.car;
  const Car& opponent = *control->opponent.car;
  auto expectClear = [&](const char* shot, int32_t frame) {
    const std::vector<engine::Camera*> cameras = SceneCameras();
    ASSERT_EQ(cameras.size(), 1u);
    for (const Car* car : {&player, &opponent}) {
      const std::vector<std::string> names = InTheWay(*cameras.front(), *car, car == &player ? opponent : player);
      EXPECT_TRUE(names.empty()) << shot << " at frame " << frame << ": " << names.front() << " before the "
                                 << (car == &player ? "player" : "opponent");
    }
  };
  RunToTheIntro(director);
  for (size_t shot = 0; shot < director.introCameras.size(); ++shot) {
    StepUntil([&] { return IntroOn(director, shot); }, 200, "intro shot");
    expectClear("intro shot", static_cast<int32_t>(shot));
  }
  StartWithAI(*control);
  int32_t frame = 0;
  for (; frame < 60 * 90 && control->state != RaceControlState::Finished; ++frame) {
    engine::Engine::Step();
    if (director.endCamera->IsActive() || director.altEndCamera->IsActive()) expectClear("end shot", frame);
    if (HasFailure()) break;
  }
  EXPECT_LT(frame, 60 * 90) << "the race ended";
  // The end shot came on before the line, and the player's car is in it as
  // its clock stops.
  ASSERT_TRUE(control->player.finished);
  ASSERT_TRUE(director.endCamera->IsActive() || director.altEndCamera->IsActive()) << "no end shot at the line";
  const std::vector<engine::Camera*> cameras = SceneCameras();
  ASSERT_EQ(cameras.size(), 1u);
  const engine::Vector3 seen =
      cameras.front()->WorldToScreen(player.transform().position() + engine::Vector3{0, 0.7f, -2.2f});
  EXPECT_GT(seen.z, 0) << "the player's car is behind the end camera";
  EXPECT_TRUE(seen.x > 0 && seen.x < static_cast<float>(engine::Screen::width()) && seen.y > 0 &&
              seen.y < static_cast<float>(engine::Screen::height()))
      << "the player's car is out of the end shot as it crosses: " << seen.x << ", " << seen.y;
}

TEST_F(RaceCameraSceneTest, ARaceStartedDuringTheIntroEndsIt) {
  struct Case {
    const char* what;
    int32_t shotsBefore;  // intro shots seen before the start
  };
  const Case cases[] = {{"before the loading screen hides", 0}, {"on the first shot", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceControl* control = StartEvenRace();
    ASSERT_TRUE(control);
    RaceCameraControl& director = *control->cameraControl;
    if (c.shotsBefore > 0) RunToTheIntro(director);
    StartWithAI(*control);
    for (int32_t frame = 0; frame < 60 * 5; ++frame) {
      engine::Engine::Step();
      ASSERT_LE(SceneCameras().size(), 1u) << "at frame " << frame;
    }
    EXPECT_TRUE(director.standardCamera->IsActive() || director.standardCloseCamera->IsActive());
    EXPECT_TRUE(director.introFinished);
    EXPECT_TRUE(control->pauseAllowed);
    EXPECT_EQ(director.introCameraIndex, c.shotsBefore);
    // A late skip changes nothing on the screen.
    control->SkipIntroCameras();
    engine::Engine::Step();
    EXPECT_EQ(SceneCameras().size(), 1u);
  }
}

}  // namespace
