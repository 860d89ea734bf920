// The small camera helpers: the shake and its noise, the rendering-camera
// record, the HUD flash and the follower.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "race/camera/flash_on_enable.h"
#include "race/camera/follow_player.h"
#include "race/camera/fractal_noise.h"
#include "race/camera/game_camera.h"
#include "race/hud/race_ui.h"
#include "race/camera/smooth_random.h"
#include "race/camera/steady_cam.h"
#include "support/engine_fixture.h"

namespace {

using CameraHelpersTest = EngineTest;

// Walks x from 0 to 1 in 2000 steps of 0.0005 with y held still, so the mean and the largest jump
// describe one continuous line through the noise.
TEST(FractalNoiseTest, SmoothAndCentredOnZero) {
  const FractalNoise noise(1.27f, 2.04f, 8.36f, 0, 7);
  // Gradient noise is 0 on every whole point.
  EXPECT_FLOAT_EQ(noise.Noise(3, 5), 0);
  float sum = 0;
  float previous = noise.HybridMultifractal(0, 15.73f);
  float biggestJump = 0;
  for (int i = 1; i <= 2000; ++i) {
    const float value = noise.HybridMultifractal(static_cast<float>(i) * 0.0005f, 15.73f);
    // Stops at the first bad value, before it spoils the sum and every comparison after it.
    ASSERT_TRUE(std::isfinite(value));
    sum += value;
    biggestJump = std::max(biggestJump, std::fabs(value - previous));
    previous = value;
  }
  EXPECT_LT(std::fabs(sum / 2000), 0.5f);
  // Small steps make small changes: no jumps.
  EXPECT_LT(biggestJump, 0.05f);
  // The same seed, the same noise.
  const FractalNoise again(1.27f, 2.04f, 8.36f, 0, 7);
  // Compared exactly: two objects built from the same arguments have to agree to the last bit.
  EXPECT_EQ(again.HybridMultifractal(0.3f, 0.2f), noise.HybridMultifractal(0.3f, 0.2f));
}

// Two calls with no frame between them must agree in every component, so callers in the same frame
// see the same value. After 30 frames the x component has to differ.
TEST_F(CameraHelpersTest, SmoothRandomIsOneValueAFrameAndMovesWithTime) {
  engine::Engine::Step();
  const engine::Vector3 first = SmoothRandom::GetVector3(100);
  const engine::Vector3 same = SmoothRandom::GetVector3(100);
  EXPECT_EQ(first.x, same.x);
  EXPECT_EQ(first.y, same.y);
  EXPECT_EQ(first.z, same.z);
  engine::Engine::Run(30);
  const engine::Vector3 later = SmoothRandom::GetVector3(100);
  EXPECT_NE(first.x, later.x);
}

TEST_F(CameraHelpersTest, TheShakeMovesOnlyWhatItsModeSays) {
  struct Case {
    ShakeMode mode;
    bool moves;
    bool turns;
  };
  const Case cases[] = {{ShakeMode::None, false, false},
                        {ShakeMode::Position, true, false},
                        {ShakeMode::Rotation, false, true},
                        {ShakeMode::Dual, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    engine::GameObject* object = engine::GameObject::Create("Shaken");
    object->transform().SetLocalPosition({1, 2, 3});
    object->transform().SetLocalEulerAngles({10, 20, 0});
    SteadyCam* shake = object->AddComponent<SteadyCam>();
    shake->type = c.mode;
    shake->positionShakeSpeed = 200;
    shake->rotationShakeSpeed = 200;
    // Twenty frames give the shake time to leave the authored pose in the modes that allow it.
    engine::Engine::Run(20);
    const engine::Vector3 moved = object->transform().localPosition() - engine::Vector3{1, 2, 3};
    // Compared with exactly 0: a mode that does not move the object must leave its position
    // untouched. The angle below gets a small tolerance instead, since working it out from two
    // rotations can leave rounding.
    EXPECT_EQ(moved.Length() > 0, c.moves);
    EXPECT_LE(std::fabs(moved.x), shake->positionShakeRange.x * 2);
    const float turned = engine::Quaternion::Angle(object->transform().localRotation(),
                                                   engine::Quaternion::FromEuler(10, 20, 0));
    EXPECT_EQ(turned > 1e-3f, c.turns);
    // Each case builds its own object, so no offset carries over from the mode before.
    engine::Destroy(object);
  }
}

TEST_F(CameraHelpersTest, TheRenderingCameraIsTheLastEnabledOneToRender) {
  engine::GameObject* object = engine::GameObject::Create("Camera");
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  object->AddComponent<GameCamera>();
  // Adding the components is not enough; the record stays empty until a frame has rendered.
  EXPECT_FALSE(GameCamera::Current());
  engine::Engine::Step();
  EXPECT_EQ(GameCamera::Current().Get(), camera);
  // Switched off, it stays the last one that rendered.
  camera->SetEnabled(false);
  engine::Engine::Step();
  EXPECT_EQ(GameCamera::Current().Get(), camera);
  // Destroyed, the record tests false.
  engine::Destroy(object);
  engine::Engine::Step();
  EXPECT_FALSE(GameCamera::Current());
}

TEST_F(CameraHelpersTest, FlashOnEnableFlashesTheHudEachTimeItsObjectComesOn) {
  RaceUI* hud = engine::GameObject::Create("RaceUI")->AddComponent<RaceUI>();
  engine::GameObject* object = engine::GameObject::Create("Flasher");
  // Switched off before the component is added, so that time is already 0.3 when it is first
  // enabled. The sequence on, off, on then gives two flashes.
  object->SetActive(false);
  object->AddComponent<FlashOnEnable>()->time = 0.3f;
  object->SetActive(true);
  object->SetActive(false);
  object->SetActive(true);
  int flashes = 0;
  // rfind with position 0 can match only at the start of the line, so this counts the calls that
  // begin with the flash and its time and passes over other HUD calls.
  for (const std::string& line : hud->calls) flashes += line.rfind("Flash 0.3", 0) == 0 ? 1 : 0;
  EXPECT_EQ(flashes, 2);

  // Without a HUD nothing happens.
  engine::Destroy(hud->gameObject());
  // The HUD has to be really gone before the object is switched on again. The test then passes if
  // the toggle simply gets through.
  engine::Engine::Step();
  object->SetActive(false);
  object->SetActive(true);
}

TEST_F(CameraHelpersTest, FollowPlayerKeepsToThePlayersCar) {
  engine::GameObject* car = engine::GameObject::Create("PlayerCar");
  car->tag = "Player";
  car->transform().SetPosition({-1.6f, 0, 400});
  engine::GameObject* follower = engine::GameObject::Create("Follower");
  // The follower is handed no car and has to find it by itself, so the car and its tag are set up
  // first.
  follower->AddComponent<FollowPlayer>();
  engine::Engine::Step();
  EXPECT_FLOAT_EQ(follower->transform().position().z, 400);
  car->transform().SetPosition({-1.6f, 0, 350});
  engine::Engine::Step();
  // The car went back by 50 units and the follower is there after a single frame, so it does not
  // ease towards the car.
  EXPECT_FLOAT_EQ(follower->transform().position().z, 350);
}

}  // namespace
