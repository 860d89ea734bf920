// The chase camera on its own: the gap blend that scrubs its clip, the
// follow speed and the coasting end camera.

#include "race/camera/race_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "race/hud/race_ui.h"
#include "support/engine_fixture.h"

namespace {

// Two cars, a follow point on the first, and a chase rig with a one-track
// clip whose value is the clip time it shows.
class RaceCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player = engine::GameObject::Create("Player");
    opponent = engine::GameObject::Create("Opponent");
    point = engine::GameObject::Create("FollowPoint");
    point->transform().SetParent(&player->transform(), false);
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetParent(&rig->transform(), false);
    camera = cameraObject->AddComponent<engine::Camera>();

    auto clip = engine::AnimationClip::Create("Gap", 2);
    clip->SetCurve("shown", engine::AnimationCurve::Linear(0, 0, 2, 2));
    clips = rig->AddComponent<engine::ClipPlayer>();
    clips->playAutomatically = false;
    clips->AddClip(clip);

    chase = rig->AddComponent<RaceCamera>();
    chase->anim = clips;
    chase->clipName = "Gap";
    chase->minDistance = -20;
    chase->maxDistance = 20;
    chase->timeMin = 0;
    chase->timeMid = 1;
    chase->timeEnd = 2;
    chase->player = &player->transform();
    chase->opponent = &opponent->transform();
    chase->followPoint = &point->transform();
    // The blend lands on its target in one frame.
    chase->speed = 60;
    chase->cam = camera;
    chase->fov = 50;
    chase->endSpeedFade = engine::AnimationCurve::Linear(0, 0, 1, 1);
    chase->endSpeedFadeTime = 1;
  }

  void PlaceCars(float playerZ, float opponentZ) {
    player->transform().SetPosition({-1.6f, 0, playerZ});
    opponent->transform().SetPosition({1.6f, 0, opponentZ});
  }

  engine::GameObject* player = nullptr;
  engine::GameObject* opponent = nullptr;
  engine::GameObject* point = nullptr;
  engine::Camera* camera = nullptr;
  engine::ClipPlayer* clips = nullptr;
  RaceCamera* chase = nullptr;
};

TEST_F(RaceCameraTest, TheGapBetweenTheCarsScrubsTheClip) {
  struct Case {
    const char* what;
    float minDistance;
    float playerZ;
    float opponentZ;
    float blend;
  };
  // The cars drive towards smaller z: the player leads with the smaller z.
  const Case cases[] = {
      {"level", -20, 300, 300, 0.5f},
      {"the player behind by the most", -20, 330, 300, 1},
      {"the player behind by half the most", -20, 310, 300, 0.75f},
      {"the player ahead by the most", -20, 270, 300, 0},
      {"the player ahead by half the most", -20, 290, 300, 0.25f},
      // No room on the leading side: the middle pose, never a division by 0.
      {"no room ahead, level", 0, 300, 300, 0.5f},
      {"no room ahead, the player ahead", 0, 290, 300, 0.5f},
      {"no room ahead, the player behind", 0, 310, 300, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chase->minDistance = c.minDistance;
    chase->gapBlend = 0;
    PlaceCars(c.playerZ, c.opponentZ);
    engine::Engine::Run(2);
    ASSERT_FALSE(std::isnan(chase->gapBlend));
    EXPECT_NEAR(chase->gapBlend, c.blend, 1e-5f);
    // The clip shows its pose for that blend, and stands still.
    EXPECT_NEAR(clips->values().Get("shown"), c.blend * 2, 1e-4f);
    EXPECT_EQ(clips->State("Gap")->speed, 0.0f);
  }
}

TEST_F(RaceCameraTest, TheBlendApproachesItsTargetAtItsSpeed) {
  chase->speed = 3;
  PlaceCars(330, 300);
  engine::Engine::Step();
  // One frame of 1/60 s at 3 per second: a twentieth of the way from 0 to 1.
  EXPECT_NEAR(chase->gapBlend, 0.05f, 1e-5f);
}

TEST_F(RaceCameraTest, TheFollowSpeedIsMeasuredOnlyWhileTimeRuns) {
  PlaceCars(400, 400);
  engine::Engine::Step();
  point->transform().SetPosition({0, 0, 399.5f});
  engine::Engine::Step();
  EXPECT_NEAR(chase->followSpeed, -30, 0.01f);
  EXPECT_FLOAT_EQ(chase->transform().position().z, 399.5f);

  // Paused: a frame time of 0 measures nothing (no 0/0) and the last speed stays.
  engine::Time::SetTimeScale(0);
  engine::Engine::Run(3);
  EXPECT_FALSE(std::isnan(chase->followSpeed));
  EXPECT_NEAR(chase->followSpeed, -30, 0.01f);
  EXPECT_FALSE(std::isnan(chase->gapBlend));
  EXPECT_FALSE(std::isnan(camera->fieldOfView()));
}

TEST_F(RaceCameraTest, TheCoastingEndCameraKeepsTheCarsSpeedThenStops) {
  engine::GameObject* hudObject = engine::GameObject::Create("RaceUI");
  RaceUI* hud = hudObject->AddComponent<RaceUI>();
  chase->endFlashTime = 0.25f;
  PlaceCars(400, 400);
  engine::Engine::Step();
  // The follow point moving at 30 units a second down the strip.
  float z = 400;
  for (int i = 0; i < 5; ++i) {
    z -= 0.5f;
    point->transform().SetPosition({0, 0, z});
    engine::Engine::Step();
  }
  chase->SpawnEndCamera();
  engine::GameObject* ending = engine::GameObject::Find("EndingCamera");
  ASSERT_TRUE(ending);
  EXPECT_FALSE(camera->enabled());
  EXPECT_TRUE(ending->GetComponent<engine::Camera>()->enabled());
  EXPECT_EQ(hud->calls.back().rfind("Flash 0.25", 0), 0u) << hud->calls.back();

  const float startZ = ending->transform().position().z;
  engine::Engine::Step();
  // The first step: nearly the full speed (linear fade over 1 s, one frame in).
  const float firstStep = ending->transform().position().z - startZ;
  EXPECT_NEAR(firstStep, -0.5f, 0.02f);
  engine::Engine::Run(70);
  const float restZ = ending->transform().position().z;
  engine::Engine::Run(10);
  EXPECT_FLOAT_EQ(ending->transform().position().z, restZ);
  // Half the speed over the fade on average: about 15 units.
  EXPECT_NEAR(startZ - restZ, 15, 0.6f);
}

}  // namespace
