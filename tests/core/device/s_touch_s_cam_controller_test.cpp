/*
 * Plays finger events to an STouchSCamController and compares the calls its targets receive with
 * an expected log. The first finger to land picks the nearest collider under it, and a target
 * found there gets the drags and the lift wherever the finger goes. Other fingers are ignored
 * meanwhile. A Touchable is told no position, so the log holds only names and events.
 */
#include "core/device/s_touch_s_cam_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"
#include "touch_test_scene.h"

using namespace engine;
using touch_scene::GestureCase;
using touch_scene::Pixel;

namespace {

std::vector<std::string> touchLog;

class RecordingTouchable : public Touchable {
 public:
  void OnTouchDown() override { touchLog.push_back(name() + " down"); }
  void OnTouchDrag() override { touchLog.push_back(name() + " drag"); }
  void OnTouchUp() override { touchLog.push_back(name() + " up"); }
};

const Vector2 kPlay = Pixel(-2, 0);
const Vector2 kShop = Pixel(2, 0);
const Vector2 kNowhere = Pixel(0, 4);

class STouchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    touchLog.clear();
    touch_scene::MakeMainCamera();
    {
      BuildScope scope;
      dispatcher = GameObject::Create("MenuInput")->AddComponent<STouchSCamController>();
      dispatcher->layerMask = Physics::kAllLayers;
      touch_scene::MakeColliderObject("Play", -2, 0).AddComponent<RecordingTouchable>();
      touch_scene::MakeColliderObject("Shop", 2, 0).AddComponent<RecordingTouchable>();
      touch_scene::MakeColliderObject("Decoration", 0, 2);  // a collider without a target
    }
  }

  STouchSCamController* dispatcher = nullptr;
};

TEST_F(STouchTest, OnlyTheFirstFingerReachesTargets) {
  using P = TouchStage;
  // The second case moves on two of its five frames, so two drags are expected; the empty frame
  // between them adds none. Both go to Play, although the finger is over Shop and then over
  // nothing.
  const std::vector<GestureCase> cases = {
      {"tap", {{{0, P::Down, kPlay}}, {{0, P::Up, kPlay}}}, {"Play down", "Play up"}},
      {"drags go to the held target even off it, only on frames it moves",
       {{{0, P::Down, kPlay}}, {{0, P::Moved, kShop}}, {}, {{0, P::Moved, kNowhere}}, {{0, P::Up, kNowhere}}},
       {"Play down", "Play drag", "Play drag", "Play up"}},
      {"a second finger is ignored entirely",
       {{{0, P::Down, kPlay}},
        {{1, P::Down, kShop}},
        {{1, P::Moved, kPlay}},
        {{1, P::Up, kShop}},
        {{0, P::Up, kPlay}}},
       {"Play down", "Play up"}},
      {"a touch that begins on nothing stays with nothing",
       {{{0, P::Down, kNowhere}}, {{0, P::Moved, kShop}}, {{0, P::Up, kShop}}},
       {}},
      {"a collider without a target takes the touch", {{{0, P::Down, Pixel(0, 2)}}, {{0, P::Up, kPlay}}}, {}},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilds the scene and clears the log so that each case starts with no target held.
    SetUp();
    for (const auto& frame : c.frames) touch_scene::PlayFrame(frame);
    EXPECT_EQ(touchLog, c.expected);
    EXPECT_FALSE(dispatcher->isTouched);
  }
}

TEST_F(STouchTest, APopupBackgroundTakesTheTouchMeantForTheButtonBehindIt) {
  GameObject& popup = touch_scene::MakeColliderObject("PopupBackground", 0, 0, 5);
  // At z 5 the popup stands nearer the camera than the buttons at z 10, and at 20 x 12 units it
  // covers the whole view, which is about 17.8 x 10.
  popup.transform().SetLocalScale({20, 12, 1});
  popup.AddComponent<RecordingTouchable>();
  touch_scene::PlayFrame({{0, TouchStage::Down, kPlay}});
  EXPECT_EQ(touchLog, (std::vector<std::string>{"PopupBackground down"}));
  EXPECT_TRUE(dispatcher->isTouched);
}

TEST_F(STouchTest, SwitchingOffReleasesTheHeldTarget) {
  touch_scene::PlayFrame({{0, TouchStage::Down, kShop}});
  ASSERT_TRUE(dispatcher->isTouched);
  // The finger is still down, so Toggle itself has to send the up call; otherwise Shop would stay
  // pressed.
  dispatcher->Toggle(false);
  EXPECT_EQ(touchLog, (std::vector<std::string>{"Shop down", "Shop up"}));
  EXPECT_FALSE(dispatcher->isTouched);
  EXPECT_FALSE(dispatcher->touchedTarget);
  EXPECT_FALSE(dispatcher->IsActive());
  EXPECT_FALSE(Input::multiTouchEnabled());
}

}  // namespace
