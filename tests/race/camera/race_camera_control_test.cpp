// The camera director in the race scene: which switches it takes and which
// it refuses, and what stands in for a missing camera.

#include "race/camera/race_camera_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/cameras.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/camera/car_follow_point_mover.h"
#include "race/camera/race_camera.h"
#include "race/camera/race_end_camera.h"
#include "race/scene/race_scene_support.h"

namespace {

using namespace race_scene;

bool StartsWith(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
}

class RaceCameraControlTest : public RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
    control = StartScene();
    ASSERT_TRUE(control);
    director = control->cameraControl.Get();
  }

  // The race under way on the chase camera.
  void OnTheChaseCamera() {
    control->SkipIntroCameras();
    StartWithAI(*control);
    StepUntil([this] { return director->standardCamera->IsActive(); }, 180, "chase camera");
  }

  RaceControl* control = nullptr;
  RaceCameraControl* director = nullptr;
};

TEST_F(RaceCameraControlTest, TheCloseCameraOnlyTakesOverFromTheRunningChase) {
  RaceCamera& standard = *director->standardCamera;
  RaceCamera& close = *director->standardCloseCamera;
  // During the intro a zone changes nothing: no second camera on the screen.
  control->SkipIntroCameras();
  director->SwitchToStandardCloseCam();
  EXPECT_FALSE(close.IsActive());
  EXPECT_FALSE(standard.IsActive());

  OnTheChaseCamera();
  director->SwitchToStandardCloseCam();
  EXPECT_TRUE(close.IsActive());
  EXPECT_FALSE(standard.IsActive());
  director->SwitchToStandardCam();
  EXPECT_TRUE(standard.IsActive());
  EXPECT_FALSE(close.IsActive());
  // Already on: nothing changes, the close camera included.
  director->SwitchToStandardCam();
  EXPECT_TRUE(standard.IsActive());
  EXPECT_FALSE(close.IsActive());

  // Once an end camera is on, leaving a zone does not bring the chase back.
  director->SwitchToEndCam();
  director->SwitchToStandardCam();
  director->SwitchToStandardCloseCam();
  EXPECT_FALSE(standard.IsActive());
  EXPECT_FALSE(close.IsActive());
  EXPECT_TRUE(director->endCamera->IsActive());
}

TEST_F(RaceCameraControlTest, OnlyThePlayersColliderSwitchesInTheZone) {
  OnTheChaseCamera();
  engine::GameObject* zone = engine::GameObject::Find("CloseCameraZone");
  ASSERT_TRUE(zone);
  const engine::Vector3 inside = zone->transform().position();

  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  stranger->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 4});
  stranger->transform().SetPosition({0, 1, inside.z});
  engine::Engine::Run(2);
  EXPECT_TRUE(director->standardCamera->IsActive());

  // The player's car in the zone and out again (the race clock is stopped
  // so that it stays where it is put).
  control->fixedStep = false;
  control->state = RaceControlState::NotStarted;
  control->player.car->transform().SetPosition({-1.6f, 0, inside.z});
  engine::Engine::Run(2);
  EXPECT_TRUE(director->standardCloseCamera->IsActive());
  control->player.car->transform().SetPosition({-1.6f, 0, inside.z - 500});
  engine::Engine::Run(2);
  EXPECT_TRUE(director->standardCamera->IsActive());
}

TEST_F(RaceCameraControlTest, WithoutEndCamerasTheChaseCameraEndsTheRace) {
  OnTheChaseCamera();
  // Without the close-finish camera a close finish changes nothing.
  director->endCamera = nullptr;
  director->SwitchToEndCam();
  EXPECT_TRUE(director->standardCamera->IsActive());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Without the other end camera the chase camera leaves a coasting one.
  director->altEndCamera = nullptr;
  director->SwitchToAltEndCam();
  EXPECT_FALSE(director->standardCamera->IsActive());
  engine::GameObject* ending = engine::GameObject::Find("EndingCamera");
  ASSERT_TRUE(ending);
  const float z = ending->transform().position().z;
  engine::Engine::Run(10);
  // It keeps going down the strip with the car, for now.
  EXPECT_LT(ending->transform().position().z, z);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(StartsWith(Hud(*control).calls, "Flash"));
}

TEST_F(RaceCameraControlTest, TheBadgeCameraIsTheLastIntroShotOrWithOneShotTheMainCamera) {
  EXPECT_EQ(director->GetBadgeCamera(), director->introCameras.back().camera.Get());
  OnTheChaseCamera();
  director->introCameras.resize(1);
  EXPECT_EQ(director->GetBadgeCamera(), engine::Cameras::Primary());
  EXPECT_EQ(director->GetBadgeCamera(), director->standardCamera->cam.Get());
}

TEST_F(RaceCameraControlTest, TheStartCameraEndingHandsOverAndDropsWhatWasDue) {
  // The loading screen gone (a second after the scene without one).
  StepUntil([this] { return director->IsInvoking(METHOD_NAME(RaceCameraControl, SwitchIntroCamera)); }, 70,
            "intro");
  director->StartCameraEnded();
  EXPECT_TRUE(director->standardCamera->IsActive());
  engine::Engine::Run(60 * 4);
  EXPECT_EQ(director->introCameraIndex, 0);
}

TEST_F(RaceCameraControlTest, AFollowPointMoverPushesThePointOnGearChanges) {
  Car& car = *control->player.car;
  engine::GameObject* pointObject = engine::GameObject::Create("MoverPoint");
  pointObject->transform().SetParent(&car.transform(), false);
  CarFollowPointMover* mover = car.gameObject().AddComponent<CarFollowPointMover>();
  mover->point = &pointObject->transform();
  mover->shiftCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  mover->shiftAmplitude = 2;
  mover->shiftSpeed = 60;
  engine::Engine::Step();
  EXPECT_TRUE(mover->enabled());
  EXPECT_EQ(mover->car.Get(), &car);
  StartWithAI(*control);
  StepUntil([&car] { return car.GearNum() > 0; }, 120, "launch");
  engine::Engine::Run(3);
  EXPECT_NEAR(pointObject->transform().localPosition().z, 2, 1e-4f);

  // Without a car it switches itself off.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  CarFollowPointMover* idle = bare->AddComponent<CarFollowPointMover>();
  idle->point = &pointObject->transform();
  engine::Engine::Step();
  EXPECT_FALSE(idle->enabled());
}

TEST_F(RaceCameraControlTest, ADailyRaceLiftsTheStartRigAndTheChaseRig) {
  struct Case {
    const char* what;
    bool daily;
    float pivotLift;
    float chaseLift;
  };
  const Case cases[] = {{"a street race", false, 0, 0}, {"a daily race", true, 0.67f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.daily)
      Race::SetNew(MakeRace<DailyRaceData>(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
    else
      Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 0)), PlayerCarParams());
    control = StartScene();
    ASSERT_TRUE(control);
    director = control->cameraControl.Get();
    engine::Transform& pivot = *director->StartPivot();
    EXPECT_NEAR(pivot.localPosition().y, c.pivotLift, 1e-5f);
    EXPECT_FLOAT_EQ(pivot.position().z, control->startLine->position().z);
    RaceCamera& chase = *director->standardCamera;
    engine::Engine::Step();
    EXPECT_NEAR(chase.transform().position().y - chase.followPoint->position().y, c.chaseLift, 1e-5f);
  }
}

}  // namespace
