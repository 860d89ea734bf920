/*
 * Checks that a clip player moves time through clips, poses objects from curves and calls events
 * by name on the object it sits on. The receiver writes what it hears, with the frame number, into
 * a list shared by the whole file, and the tests compare that list with the expected order. Frames
 * are 1/60 s unless a test passes a length to Step(), so a time in seconds times 60 gives the
 * frame in the expected strings. The list outlives each test's objects and is cleared in SetUp().
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Kept outside the receiver so that the entries can still be read after Boom() has destroyed the
// object.
std::vector<std::string> heard;

// Clip events find their method by its text name, so a method must be listed in CALLABLE_METHODS
// to be reached.
class Receiver : public Behaviour {
  CALLABLE_METHODS(Receiver, Behaviour, Say, Boom)
  void Say(const std::string& text) { heard.push_back(text + "@" + std::to_string(Time::frameCount())); }
  void Boom() {
    heard.push_back("boom");
    Destroy(gameObject());
  }
};

// The events are added in the order 1.0, 0.0, 0.5 but expected in time order, so adding them
// unsorted must not matter.
AnimationClipPtr ClipWithMarks(PlaybackMode mode) {
  auto clip = AnimationClip::Create("Marks", 1);
  clip->playbackMode = mode;
  clip->AddEvent({1.0f, "Say", "end"});
  clip->AddEvent({0.0f, "Say", "start"});
  clip->AddEvent({0.5f, "Say", "mid"});
  return clip;
}

class ClipPlayerTest : public EngineTest {
 protected:
  // The base SetUp() runs first, before any object is created.
  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
    object = GameObject::Create("Rig");
    object->AddComponent<Receiver>();
    player = object->AddComponent<ClipPlayer>();
  }
  GameObject* object = nullptr;
  ClipPlayer* player = nullptr;
};

struct PlaybackCase {
  const char* name;
  PlaybackMode mode;
  std::vector<std::string> expected;  // over 130 frames of a 1 s clip
  bool playingAfter;
};
void PrintTo(const PlaybackCase& c, std::ostream* os) { *os << c.name; }

class ClipEventTest : public ClipPlayerTest, public ::testing::WithParamInterface<PlaybackCase> {};

// The clip is one second long, so 130 frames take a repeating mode past two full passes and a
// little into the third.
TEST_P(ClipEventTest, EventsFireOncePerPassAtTheirClipTime) {
  const PlaybackCase& c = GetParam();
  player->AddClip(ClipWithMarks(c.mode));
  ASSERT_TRUE(player->Play("Marks"));
  Engine::Run(130);
  EXPECT_EQ(heard, c.expected);
  EXPECT_EQ(player->IsPlaying("Marks"), c.playingAfter);
}

// An event at 0.5 s falls on frame 30 and one at 1 s on frame 60. When Loop wraps, the end of one
// pass and the start of the next fire in the same frame, end first. HoldLastPose fires the same
// events as Once but still counts as playing afterwards.
INSTANTIATE_TEST_SUITE_P(
    PlaybackModes, ClipEventTest,
    ::testing::Values(
        PlaybackCase{"Once", PlaybackMode::Once, {"start@1", "mid@30", "end@60"}, false},
        PlaybackCase{"Loop",
                     PlaybackMode::Loop,
                     {"start@1", "mid@30", "end@60", "start@60", "mid@90", "end@120", "start@120"},
                     true},
        // The turns are single instants: the end once going out, the start once coming back.
        PlaybackCase{"BackAndForth", PlaybackMode::BackAndForth, {"start@1", "mid@30", "end@60", "mid@90", "start@120"}, true},
        PlaybackCase{"HoldLastPose", PlaybackMode::HoldLastPose, {"start@1", "mid@30", "end@60"}, true}),
    [](const ::testing::TestParamInfo<PlaybackCase>& info) { return std::string(info.param.name); });

// A single frame of 3.5 s covers three whole passes of three events and then the start and middle
// of a fourth: eleven entries, all in frame 1. The normalised time keeps the passes in its integer
// part, hence 3.5.
TEST_F(ClipPlayerTest, LongFrameFiresEveryPassOfALoopingClipInOrder) {
  player->AddClip(ClipWithMarks(PlaybackMode::Loop));
  player->Play("Marks");
  Engine::Step(3.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"start@1", "mid@1", "end@1", "start@1", "mid@1", "end@1", "start@1",
                                             "mid@1", "end@1", "start@1", "mid@1"}));
  EXPECT_FLOAT_EQ(player->State("Marks")->normalizedTime(), 3.5f);
}

TEST_F(ClipPlayerTest, CurvesPoseTheObjectAndScrubbingJumpsWithoutEvents) {
  Transform& cam = GameObject::Create("Cam")->transform();
  // The clip names its targets by path from the player's object: the empty path is the object
  // itself, and "Cam" is this child.
  cam.SetParent(&object->transform(), false);
  auto clip = AnimationClip::Create("Slide", 1);
  clip->SetTransformCurve("", TransformChannel::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 10));
  clip->SetTransformCurve("Cam", TransformChannel::LocalEulerY, AnimationCurve::Linear(0, 0, 1, 90));
  clip->SetCurve("blur", AnimationCurve::Linear(0, 1, 1, 0));
  clip->AddEvent({0.5f, "Say", "mid"});
  player->AddClip(clip);
  ClipState* state = player->State("Slide");
  ASSERT_NE(state, nullptr);

  // Held at one pose: speed 0, time set from outside.
  state->speed = 0;
  state->time = 0.25f;
  player->Play("Slide");
  // Sample() applies the pose at once, without a frame: 0.25 of the way from 0 to 10 is 2.5. With
  // speed 0 the next step leaves it there.
  player->Sample();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 2.5f);
  Engine::Step();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 2.5f);
  state->time = 0.75f;  // jumps over the event
  Engine::Step();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 7.5f);
  // At 0.75 the angle is 0.75 * 90 = 67.5 and the blur has fallen from 1 to 0.25. Curves on a
  // transform can also be read from values(), under the path, a colon and the channel.
  EXPECT_FLOAT_EQ(cam.localEulerAngles().y, 67.5f);
  EXPECT_FLOAT_EQ(player->values().Get("blur"), 0.25f);
  EXPECT_FLOAT_EQ(player->values().Get("Cam:localEulerAngles.y"), 67.5f);

  // The remaining 0.25 s takes 15 frames. The object keeps its last pose, x = 10, although the
  // state's time returns to 0. The event at 0.5 lies behind the starting point, so it is not
  // heard.
  state->speed = 1;
  Engine::Run(15);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 10);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(state->time, 0);  // a finished clip goes back to its start
  EXPECT_TRUE(heard.empty());
}

TEST_F(ClipPlayerTest, PlaysTheDefaultClipWhenItStartsAndStopsOthersOnPlay) {
  auto intro = ClipWithMarks(PlaybackMode::Loop);
  auto other = AnimationClip::Create("Other", 2);
  // Only the default clip is set and Play() is not called, so the first step has to start it by
  // itself.
  player->clip = intro;
  player->AddClip(other);
  Engine::Step();
  EXPECT_TRUE(player->IsPlaying("Marks"));
  EXPECT_EQ(heard, (std::vector<std::string>{"start@1"}));
  // The outgoing clip is stopped and rewound by the call itself, before another frame runs.
  player->CrossFade("Other");
  EXPECT_FALSE(player->IsPlaying("Marks"));
  EXPECT_EQ(player->State("Marks")->time, 0);
  // 60 frames are one second of a two-second clip, so the normalised time is 0.5. The play log
  // lists the automatic start as well as the cross-fade.
  Engine::Run(60);
  EXPECT_NEAR(player->State("Other")->normalizedTime(), 0.5f, 1e-4f);
  EXPECT_EQ(player->playLog(), (std::vector<std::string>{"Marks", "Other"}));

  LogCapture capture;
  EXPECT_FALSE(player->Play("Nope"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no clip 'Nope'"));
}

// The one-second frame passes both events, so "after" is already due when Boom() destroys the
// object. It must still be dropped, both in that frame and in the five that follow.
TEST_F(ClipPlayerTest, ReceiverThatDestroysTheObjectEndsTheEventsSafely) {
  auto clip = AnimationClip::Create("Explode", 1);
  clip->AddEvent({0.5f, "Boom"});
  clip->AddEvent({0.6f, "Say", "after"});
  player->AddClip(clip);
  player->Play("Explode");
  Engine::Step(1);
  Engine::Run(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"boom"}));
}

TEST_F(ClipPlayerTest, EventWithoutAReceiverLogsAndPlayContinues) {
  auto clip = AnimationClip::Create("Quiet", 0.1f);
  clip->AddEvent({0.05f, "NobodyHasThis"});
  player->AddClip(clip);
  player->Play("Quiet");
  LogCapture capture;
  // Ten frames outlast the clip's six, so its event is passed once and gives exactly one warning.
  Engine::Run(10);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.Contains("'NobodyHasThis' of clip 'Quiet' has no receiver on 'Rig'"));
}

// Both players share one clip, yet each keeps its own time in its own state. With the time scale
// at 0 the scaled one stays at 0, while the unscaled one covers 30 frames, or 0.5 s.
TEST_F(ClipPlayerTest, ScaledClipWaitsAtTimeScaleZeroAndAnUnscaledOneRuns) {
  auto clip = AnimationClip::Create("Idle", 1);
  clip->playbackMode = PlaybackMode::Loop;
  player->AddClip(clip);
  player->Play("Idle");
  ClipPlayer* realtime = GameObject::Create("Menu")->AddComponent<ClipPlayer>();
  realtime->unscaledTime = true;
  realtime->AddClip(clip);
  realtime->Play("Idle");
  Time::SetTimeScale(0);
  Engine::Run(30);
  EXPECT_EQ(player->State("Idle")->time, 0);
  EXPECT_NEAR(realtime->State("Idle")->time, 0.5f, 1e-4f);
  // Disabled before the time scale goes back to 1, so that only the disabling can explain why the
  // time stays at 0 in the next 30 frames.
  player->SetEnabled(false);
  Time::SetTimeScale(1);
  Engine::Run(30);
  EXPECT_EQ(player->State("Idle")->time, 0);  // a disabled player does not advance
}

}  // namespace
