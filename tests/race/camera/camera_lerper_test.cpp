// The blend from one camera onto another that may be moving.

#include "race/camera/camera_lerper.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"
#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

class CameraLerperTest : public EngineTest {
 protected:
  // The two cameras differ in position, rotation and field of view, so a blend that skips one of
  // them shows up. The target starts switched off, which leaves the intro camera as the one to
  // blend away from.
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* fromObject = engine::GameObject::Create("Intro");
    fromObject->transform().SetPosition({0, 2, 10});
    from = fromObject->AddComponent<engine::Camera>();
    from->SetFieldOfView(40);
    engine::GameObject* toObject = engine::GameObject::Create("Chase");
    toObject->transform().SetPosition({5, 1, 0});
    toObject->transform().SetEulerAngles({0, 180, 0});
    to = toObject->AddComponent<engine::Camera>();
    to->SetFieldOfView(60);
    to->SetEnabled(false);
    lerper = engine::GameObject::Create("Director")->AddComponent<CameraLerper>();
  }

  engine::Camera* from = nullptr;
  engine::Camera* to = nullptr;
  CameraLerper* lerper = nullptr;
};

TEST_F(CameraLerperTest, TheBlendLandsOnAMovingCamera) {
  const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
  int finished = 0;
  lerper->StartLerping(*from, *to, 1, [&finished] { ++finished; }, linear, linear, linear);
  // The component switches itself off as the blend starts, yet the blend has to run on to its end.
  EXPECT_FALSE(lerper->enabled());
  EXPECT_FALSE(from->enabled());
  engine::Camera* lerp = lerper->lerpCamera.Get();
  ASSERT_TRUE(lerp);
  EXPECT_EQ(lerp->gameObject().name, "LerpCam");
  // The list holds only the temporary camera, although the other two still exist: just one may
  // draw during the blend.
  EXPECT_EQ(engine::Cameras::All(), std::vector<engine::Camera*>{lerp});

  // The chase camera drives on at 30 units a second.
  int frames = 0;
  // The cap makes a blend that never ends fail the frame count below instead of hanging the test.
  while (engine::GameObject::Find("LerpCam") && frames < 120) {
    engine::Vector3 position = to->transform().position();
    // 30 units a second at 60 frames a second is 0.5 a frame.
    position.z -= 0.5f;
    to->transform().SetPosition(position);
    if (lerp) {
      const float fov = lerp->fieldOfView();
      EXPECT_GE(fov, 40.0f);
      EXPECT_LE(fov, 60.0f);
    }
    engine::Engine::Step();
    ++frames;
  }
  // One second is 60 frames, and one more goes by around the start or the end; 60 to 62 pass.
  EXPECT_NEAR(frames, 61, 1);
  EXPECT_EQ(finished, 1);
  // The intro camera's transform was handed the chase camera's pose.
  EXPECT_FLOAT_EQ(from->transform().position().x, to->transform().position().x);
  EXPECT_FLOAT_EQ(from->transform().position().z, to->transform().position().z);
  EXPECT_NEAR(engine::Quaternion::Angle(from->transform().rotation(), to->transform().rotation()), 0, 0.01f);
}

TEST_F(CameraLerperTest, OnTheLastStepTheBlendIsExactlyOnTheTarget) {
  const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Read as the blend finishes, while the temporary camera still exists.
  engine::Vector3 landed;
  float landedFov = 0;
  lerper->StartLerping(
      *from, *to, 0.5f,
      [this, &landed, &landedFov] {
        // This has to be read inside the callback, because the camera is gone by the time the loop
        // ends.
        landed = lerper->lerpCamera->transform().position();
        landedFov = lerper->lerpCamera->fieldOfView();
      },
      linear, linear, linear);
  for (int i = 0; i < 60 && engine::GameObject::Find("LerpCam"); ++i) {
    // The target moves before the step, so in the last frame the blend has to use the position set
    // just now. Using the one from the frame before would miss by 0.5, far above the tolerance of
    // 0.001.
    to->transform().SetPosition(to->transform().position() + engine::Vector3{0, 0, -0.5f});
    engine::Engine::Step();
  }
  EXPECT_FALSE(engine::GameObject::Find("LerpCam"));
  EXPECT_NEAR((landed - to->transform().position()).Length(), 0, 1e-3f);
  EXPECT_FLOAT_EQ(landedFov, 60);
}

TEST_F(CameraLerperTest, ThePlainBlendEndsOnTheTargetToo) {
  int finished = 0;
  // This overload takes a single curve in place of three.
  lerper->StartLerping(*from, *to, 0.5f, [&finished] { ++finished; }, engine::AnimationCurve::Linear(0, 0, 1, 1));
  // Half a second is 30 frames, so 40 leave room for the end, and the callback must still have run
  // just once.
  engine::Engine::Run(40);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(engine::GameObject::Find("LerpCam"));
  // The intro camera began at x = 0 and takes over the target's 5, as in the first test.
  EXPECT_FLOAT_EQ(from->transform().position().x, 5);
}

}  // namespace
