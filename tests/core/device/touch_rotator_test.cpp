/*
 * Drives a TouchRotator through pointer events on its collider and reads the yaw of a separate
 * pivot object. The pivot spins by itself until a touch stops it, a drag turns it, and only a
 * short tap starts the spin again.
 */
#include "core/device/touch_rotator.h"

#include <gtest/gtest.h>

#include "core/device/event_mask_disabler.h"
#include "engine/engine.h"
#include "support/engine_fixture.h"
#include "touch_test_scene.h"

using namespace engine;
using touch_scene::Pixel;

namespace {

class TouchRotatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = &touch_scene::MakeMainCamera();
    GameObject& showcase = touch_scene::MakeColliderObject("Showcase", 0, 0);
    pivot = GameObject::Create("Car");
    rotator = showcase.AddComponent<TouchRotator>();
    rotator->pivot = Ref<Transform>(pivot->transform());
  }

  float Yaw() const { return pivot->transform().localEulerAngles().y; }

  Camera* camera = nullptr;
  GameObject* pivot = nullptr;
  TouchRotator* rotator = nullptr;
};

TEST_F(TouchRotatorTest, SpinsByItsSpeedEveryFrameWhileIdle) {
  Engine::Run(3);
  // Three frames at 10 degrees each.
  EXPECT_NEAR(Yaw(), 30, 1e-3f);
}

TEST_F(TouchRotatorTest, DraggingTurnsBySwipeSpeedPerScreenWidth) {
  touch_scene::PlayFrame({{0, TouchStage::Down, Pixel(0, 0)}});
  EXPECT_FALSE(rotator->autoRotate);
  const float before = Yaw();
  touch_scene::PlayFrame({{0, TouchStage::Moved, Pixel(0, 0) + Vector2{640, 0}}});  // half the screen
  // 640 of 1280 pixels is 0.5 of the width and gives 5 degrees, so a full-width swipe would turn
  // 10.
  EXPECT_NEAR(Yaw() - before, 5, 1e-3f);
  EXPECT_EQ(rotator->lastPointer, (Pixel(0, 0) + Vector2{640, 0}));
}

TEST_F(TouchRotatorTest, OnlyAQuickTapRestartsTheIdleSpin) {
  struct Case {
    int framesHeld;
    bool spinsAgain;
  };
  for (const Case c : {Case{3, true}, Case{12, false}}) {  // 0.05 s and 0.2 s at 60 frames a second
    SCOPED_TRACE(c.framesHeld);
    SetUp();
    touch_scene::PlayFrame({{0, TouchStage::Down, Pixel(0, 0)}});
    // The lift's own frame completes the count: for 3, two frames run here and the third carries
    // the lift, 3/60 = 0.05 s after the touch-down.
    Engine::Run(c.framesHeld - 1);
    touch_scene::PlayFrame({{0, TouchStage::Up, Pixel(0, 0)}});
    EXPECT_EQ(rotator->autoRotate, c.spinsAgain);
  }
}

TEST_F(TouchRotatorTest, ACameraWithTheEventMaskDisablerSendsNoPointerEvents) {
  camera->gameObject().AddComponent<EventMaskDisabler>();
  EXPECT_EQ(camera->eventMask(), 0);
  touch_scene::PlayFrame({{0, TouchStage::Down, Pixel(0, 0)}});
  // A touch-down that arrived would have set autoRotate to false.
  EXPECT_TRUE(rotator->autoRotate);
}

}  // namespace
