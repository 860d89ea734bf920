/*
 * Plays finger events through the engine's input to an MTouchSCamController and compares the calls
 * its targets receive with an expected log. On touch-down the dispatcher casts a ray and ties the
 * finger to the target it hits in targetsByFinger; later drags and the lift go to that target
 * wherever the finger is. Switching off, or a repeated start, releases the held target early. The
 * button tests put a MultiTouchButton in place of the recording target and watch the method it
 * calls by name.
 */
#include "core/device/m_touch_s_cam_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/multi_touch_button.h"
#include "engine/engine.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"
#include "touch_test_scene.h"

using namespace engine;
using touch_scene::At;
using touch_scene::GestureCase;
using touch_scene::Pixel;

namespace {

std::vector<std::string> touchLog;

class RecordingTarget : public MultiTouchable {
 public:
  void OnTouchDown(Vector2 position) override { touchLog.push_back(name() + " down@" + At(position)); }
  void OnTouchDrag(Vector2 position) override { touchLog.push_back(name() + " drag@" + At(position)); }
  void OnTouchUp(Vector2 position) override { touchLog.push_back(name() + " up@" + At(position)); }
};

class ActionReceiver : public Behaviour {
  // Makes NitroAction callable by its name, which is how MultiTouchButton reaches it through
  // methodToCall.
  CALLABLE_METHODS(ActionReceiver, Behaviour, NitroAction)

 public:
  void NitroAction() { touchLog.push_back("NitroAction@" + std::to_string(Time::frameCount())); }
};

// Pixel maps world units to the screen, so (-4, -3) becomes 640 - 288 = 352 and 360 - 216 = 144,
// the centre of the Throttle box. kNitro is the centre of Nitro in the same way.
const Vector2 kThrottle = Pixel(-4, -3);
const Vector2 kNitro = Pixel(4, -3);
const Vector2 kNowhere = Pixel(0, 4);

class MTouchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    touchLog.clear();
    touch_scene::MakeMainCamera();
    {
      BuildScope scope;  // the scene sets the mask before the dispatcher wakes
      dispatcher = GameObject::Create("HUDInput")->AddComponent<MTouchSCamController>();
      dispatcher->layerMask = LayerMask::Named("Default");
      throttle = touch_scene::MakeColliderObject("Throttle", -4, -3).AddComponent<RecordingTarget>();
      nitro = touch_scene::MakeColliderObject("Nitro", 4, -3).AddComponent<RecordingTarget>();
    }
  }

  MTouchSCamController* dispatcher = nullptr;
  RecordingTarget* throttle = nullptr;
  RecordingTarget* nitro = nullptr;
};

TEST_F(MTouchTest, EachFingerBelongsToTheTargetItLandedOn) {
  using P = TouchStage;
  const std::string t = "Throttle ", n = "Nitro ";
  const std::vector<GestureCase> cases = {
      {"two fingers hold two buttons; lifting one releases only it",
       {{{0, P::Down, kThrottle}, {1, P::Down, kNitro}}, {{0, P::Up, kThrottle}}, {}},
       {t + "down@" + At(kThrottle), n + "down@" + At(kNitro), t + "up@" + At(kThrottle)}},
      {"a finger that slides from the throttle onto nitro stays with the throttle",
       {{{0, P::Down, kThrottle}}, {{0, P::Moved, kNitro}}, {{0, P::Up, kNitro}}},
       {t + "down@" + At(kThrottle), t + "drag@" + At(kNitro), t + "up@" + At(kNitro)}},
      {"a touch that begins off every target never reaches one",
       {{{0, P::Down, kNowhere}}, {{0, P::Moved, kNitro}}, {{0, P::Up, kNitro}}},
       {}},
      {"a resting finger sends nothing more", {{{0, P::Down, kThrottle}}, {}, {}}, {t + "down@" + At(kThrottle)}},
      {"a cancelled touch ends like a lift",
       {{{0, P::Down, kNitro}}, {{0, P::Cancelled, kNitro}}},
       {n + "down@" + At(kNitro), n + "up@" + At(kNitro)}},
      {"a finger id that lands again without lifting ends its old touch first",
       {{{0, P::Down, kThrottle}}, {{0, P::Down, kNitro}}},
       {t + "down@" + At(kThrottle), t + "up@" + At(kThrottle), n + "down@" + At(kNitro)}},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new dispatcher and an empty log, so a finger left down by one case, as in
    // the resting one, does not carry its target into the next.
    SetUp();
    for (const auto& frame : c.frames) touch_scene::PlayFrame(frame);
    EXPECT_EQ(touchLog, c.expected);
  }
}

TEST_F(MTouchTest, AFingerNumberReportedAsBeganTwiceLetsItsOldTargetGo) {
  // Straight from a front end that lost the first touch's end.
  Input::QueueTouches({{0, TouchStage::Down, kThrottle, {}}});
  // QueueTouches hands over a raw list for one frame. In the table above, where the same restart
  // goes through FeedTouch, the old touch ends at its last position; here the dispatcher has to
  // release Throttle itself, and with no lift position known it reports 0,0.
  Input::QueueTouches({{0, TouchStage::Down, kNitro, {}}});
  Engine::Run(2);
  EXPECT_EQ(touchLog, (std::vector<std::string>{"Throttle down@" + At(kThrottle), "Throttle up@0,0",
                                                 "Nitro down@" + At(kNitro)}));
  ASSERT_EQ(dispatcher->targetsByFinger.size(), 1u);
  EXPECT_EQ(dispatcher->targetsByFinger[0], nitro);
}

TEST_F(MTouchTest, ADestroyedTargetIsDroppedWithoutACall) {
  touch_scene::PlayFrame({{0, TouchStage::Down, kThrottle}, {1, TouchStage::Down, kNitro}});
  Destroy(throttle->gameObject());
  Destroy(nitro->gameObject());
  // Finger 0's event finds its target destroyed, so its entry is dropped without a drag call.
  touch_scene::PlayFrame({{0, TouchStage::Moved, kNitro}});
  EXPECT_EQ(dispatcher->targetsByFinger.size(), 1u);  // finger 1 rests: its entry waits for its end
  touch_scene::PlayFrame({{1, TouchStage::Up, kNitro}});
  EXPECT_TRUE(dispatcher->targetsByFinger.empty());
  EXPECT_EQ(touchLog.size(), 2u);  // the two downs only
}

TEST_F(MTouchTest, SwitchingOffForcesEveryHeldTargetUp) {
  touch_scene::PlayFrame({{0, TouchStage::Down, kThrottle}});
  EXPECT_EQ(dispatcher->touchedTarget, throttle);
  dispatcher->Toggle(false);
  EXPECT_EQ(touchLog.back(), "Throttle up@0,0");
  EXPECT_FALSE(dispatcher->IsActive());
  EXPECT_TRUE(dispatcher->targetsByFinger.empty());
  // While off nothing is dispatched, and the finger's later end reaches nobody.
  touch_scene::PlayFrame({{0, TouchStage::Up, kThrottle}, {1, TouchStage::Down, kNitro}});
  dispatcher->Toggle(true);
  // Finger 1 went down while the dispatcher was off, so its lift has no entry and is ignored.
  // Finger 2 starts after the switch-on and works as usual.
  touch_scene::PlayFrame({{1, TouchStage::Up, kNitro}, {2, TouchStage::Down, kNitro}});
  EXPECT_EQ(touchLog, (std::vector<std::string>{"Throttle down@" + At(kThrottle), "Throttle up@0,0",
                                                 "Nitro down@" + At(kNitro)}));
  EXPECT_TRUE(dispatcher->IsActive());
}

TEST_F(MTouchTest, OnlyTargetsOnTheMaskAndWithinReachAreTouched) {
  // The mask holds the Default layer only, whose bit is 1 << 0 = 1; layer 8 would need 256.
  throttle->gameObject().layer = 8;
  nitro->transform().SetPosition({4, -3, 150});  // beyond the 100-unit ray
  touch_scene::PlayFrame({{0, TouchStage::Down, kThrottle}, {1, TouchStage::Down, kNitro}});
  EXPECT_TRUE(touchLog.empty());
  EXPECT_EQ(dispatcher->layerMaskValue, 1);
}

TEST_F(MTouchTest, ButtonFiresItsActionOnceOnTheNextFrameEvenWhilePaused) {
  ActionReceiver* receiver = GameObject::Create("RaceUI")->AddComponent<ActionReceiver>();
  MultiTouchButton* button;
  {
    BuildScope scope;
    button = touch_scene::MakeColliderObject("NitroButton", 0, -3).AddComponent<MultiTouchButton>();
    button->control = receiver;
    button->methodToCall = "NitroAction";
  }
  Time::SetTimeScale(0);
  Engine::Step();  // frame 1
  touch_scene::PlayFrame({{0, TouchStage::Down, Pixel(0, -3)}});  // frame 2: touch-down
  EXPECT_TRUE(touchLog.empty());
  // The action is due on the frame after the touch-down, which is this one, frame 3. The drag, the
  // three further frames and the lift must not fire it again, and a time scale of 0 must not hold
  // it back.
  touch_scene::PlayFrame({{0, TouchStage::Moved, Pixel(0.1f, -3)}});
  Engine::Run(3);
  touch_scene::PlayFrame({{0, TouchStage::Up, Pixel(0.1f, -3)}});
  EXPECT_EQ(touchLog, (std::vector<std::string>{"NitroAction@3"}));
}

TEST_F(MTouchTest, ButtonWithoutAControlLogsAndDoesNothing) {
  MultiTouchButton* button = touch_scene::MakeColliderObject("Orphan", 0, 0).AddComponent<MultiTouchButton>();
  button->methodToCall = "NitroAction";
  LogCapture capture;
  touch_scene::PlayFrame({{0, TouchStage::Down, Pixel(0, 0)}});
  // The button acts on the frame after the touch-down, so one more frame has to run before the log
  // is checked.
  Engine::Step();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Orphan"));
}

TEST_F(MTouchTest, CreatingTheDispatcherSwitchesMultiTouchOn) {
  // SetUp has already created one dispatcher, so multi-touch is turned off first to show that the
  // new one turns it on.
  Input::SetMultiTouchEnabled(false);
  GameObject::Create("Other")->AddComponent<MTouchSCamController>();
  EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
