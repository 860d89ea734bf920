/*
 * Checks single tweens by stepping the engine a known number of frames and comparing the animated
 * value, the callbacks fired and the count of active tweens. A tween gets its options by chaining
 * right after creation and first moves in a later engine step, so tests build, run and then look.
 * At 60 frames per second a tween of 1 s is half done after 30 frames, and linear easing is set
 * where a value has to be easy to compute. Small behaviours supply targets that can be destroyed,
 * code that runs inside a frame, and a record of the value seen in each update phase.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/render/draw_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "engine/animation/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// The log is a member, and the test framework makes a new fixture object for each test, so it
// starts empty without being cleared.
class TweenTest : public EngineTest {
 protected:
  // Frame numbers at which things happened, by label.
  std::vector<std::string> log;
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
  // The returned function holds a pointer to the fixture, so a tween that carries it must not call
  // it after the test has ended.
  std::function<void()> Noter(std::string what) {
    return [this, what] { Note(what); };
  }
};

TEST_F(TweenTest, FloatTweenRunsItsDurationWithTheDefaultEaseAndCompletesOnce) {
  float value = -1;
  int completions = 0;
  auto tween = Tweens::Float(0, 10, 1, [&](float v) { value = v; })->OnComplete([&] { ++completions; });
  EXPECT_EQ(value, -1);  // nothing before the first frame
  Engine::Run(30);
  // The eased share is 1 - (1 - 0.5)^2 = 0.75, which gives 7.5 on the way from 0 to 10.
  EXPECT_NEAR(value, 7.5f, 1e-3f);  // quadratic out at half time
  // Frame 59 is the last one before the end, which pins completion to frame 60 and not one frame
  // earlier.
  Engine::Run(29);
  EXPECT_LT(value, 10);
  EXPECT_TRUE(tween->IsPlaying());
  Engine::Step();  // frame 60: exactly 1 s
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsActive());
  Engine::Run(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Runs a given function once from inside an update, for tests that must create tweens in the
// middle of a frame.
class Spawner : public Behaviour {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // The member is emptied before the call, so the function runs in one frame only and may assign
    // a new onUpdate without destroying itself while it runs.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

TEST_F(TweenTest, TweenMadeDuringAFrameFirstAdvancesInTheNextFrame) {
  Spawner* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
  spawner->onUpdate = [this] {
    Note("made");
    // With a duration of zero the tween starts and completes in the same frame, but that is the
    // frame after the one it was made in.
    Tweens::Float(0, 1, 0, nullptr)->OnStart(Noter("start"))->OnComplete(Noter("done"));
  };
  Engine::Run(3);
  EXPECT_EQ(log, (std::vector<std::string>{"made@1", "start@2", "done@2"}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndOnStartFiresThen) {
  Transform& t = GameObject::Create("Box")->transform();
  auto tween = Tweens::LocalMoveX(t, 10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart(Noter("start"));
  Engine::Run(10);
  t.SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  // Frame 30 ends the delay of 0.5 s. OnStart fires there, and x is still the 4 that was set
  // during the delay.
  Engine::Run(20);
  EXPECT_EQ(log, (std::vector<std::string>{"start@30"}));
  EXPECT_FLOAT_EQ(t.localPosition().x, 4);
  Engine::Run(30);
  // Half of the way from 4 to 10. A start value taken at creation, when x was 0, would give 5.
  EXPECT_NEAR(t.localPosition().x, 7, 1e-3f);
  // Elapsed time and duration both leave the delay out: 60 frames have passed, yet only 0.5 s of
  // the tween.
  EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(tween->Duration(), 1);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneStandsStill) {
  float scaled = 0, unscaled = 0;
  Tweens::Float(0, 1, 0.5f, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
  auto realtime = Tweens::Float(0, 1, 0.5f, [&](float v) { unscaled = v; })->SetEase(Ease::Linear)->SetUnscaledTime(true);
  // The scale drops to zero before the first frame, so the scaled tween makes no progress at all
  // until it is raised again.
  Time::SetTimeScale(0);
  Engine::Run(15);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
  Engine::Run(15);
  EXPECT_EQ(unscaled, 1);
  EXPECT_FALSE(realtime->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the scaled one waits
  Time::SetTimeScale(1);
  // The waiting tween still has its full 0.5 s to go, which is these 30 frames.
  Engine::Run(30);
  EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, EndlessLoopKilledWithoutCompletingStopsWhereItIs) {
  float value = 0;
  int completions = 0, kills = 0;
  auto tween = Tweens::Float(0, 1, 1, [&](float v) { value = v; })
                   ->SetEase(Ease::Linear)
                   ->SetLoops(-1)
                   ->SetId("spin")
                   ->OnComplete([&] { ++completions; })
                   ->OnKill([&] { ++kills; });
  Engine::Run(150);  // two and a half passes
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  // Counts finished passes only, not the half pass under way.
  EXPECT_EQ(tween->CompletedLoops(), 2);
  EXPECT_TRUE(Tweens::IsAnimated("spin"));
  // Completing an endless loop has no effect.
  tween->Complete();
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  // Returns the number of tweens it ended. The kill callback runs, the completion callback does
  // not.
  EXPECT_EQ(Tweens::Kill("spin"), 1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tween->IsActive());
  Engine::Run(10);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

// The value at 1.5 s is the same for Restart and Yoyo, 0.5 on the way up or on the way down, so
// only the end value tells these two apart. Incremental starts its second pass at 1 and goes on to
// 2.
struct LoopCase {
  const char* name;
  LoopType type;
  float at90Frames;   // 1.5 s into two passes of 1 s from 0 to 1
  float atTheEnd;     // after both passes
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// Completion belongs to the tween as a whole, so two passes give one call, after the second.
TEST_P(TweenLoopTest, LoopTypeShapesEachPass) {
  const LoopCase c = GetParam();
  float value = 0;
  int completions = 0;
  Tweens::Float(0, 1, 1, [&](float v) { value = v; })
      ->SetEase(Ease::Linear)
      ->SetLoops(2, c.type)
      ->OnComplete([&] { ++completions; });
  Engine::Run(90);
  EXPECT_NEAR(value, c.at90Frames, 1e-3f);
  Engine::Run(30);
  EXPECT_NEAR(value, c.atTheEnd, 1e-5f);
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 0.5f, 1},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 0.5f, 0},
                                           LoopCase{"Incremental", LoopType::Incremental, 1.5f, 2}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// Its counter lives in the component's own memory, so a callback that increments it after the
// object is gone would touch freed memory.
class Watcher : public Behaviour {
 public:
  int updates = 0;
};

TEST_F(TweenTest, TweenWhoseTargetIsDestroyedStopsQuietly) {
  GameObject* box = GameObject::Create("Box");
  Watcher* watcher = box->AddComponent<Watcher>();
  // Goes false once the component is gone, which lets the test check for that without touching the
  // raw pointer.
  Ref<Watcher> ref(watcher);
  // Kept outside the component so that it can still be read after the object has been freed.
  int calls = 0;
  // Callbacks that would touch the dead object if they ran.
  auto move = Tweens::Move(box->transform(), {10, 0, 0}, 1)
                  ->OnUpdate([watcher, &calls] { ++watcher->updates; ++calls; })
                  ->OnComplete([watcher] { ++watcher->updates; })
                  ->OnKill([watcher] { ++watcher->updates; });
  // A plain float tween has no target of its own. Binding it to the component makes it stop
  // together with that component.
  auto bound = Tweens::Float(0, 1, 1, [watcher](float) { ++watcher->updates; })->BindTo(watcher);
  Engine::Run(10);
  EXPECT_EQ(calls, 10);
  EXPECT_TRUE(Tweens::IsAnimated(box->transform()));
  // Destroy ends the tweens at once but frees the object only in the next frame, so box may still
  // be used for the check just below and not after the following run.
  Destroy(box);
  EXPECT_FALSE(move->IsActive());  // at once, before the memory goes
  EXPECT_FALSE(bound->IsActive());
  EXPECT_FALSE(Tweens::IsAnimated(box->transform()));
  Engine::Run(60);  // the object's memory is gone after the first of these frames
  EXPECT_FALSE(ref);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenThatDestroysItsTargetOnCompletionGetsNoKillCallback) {
  GameObject* copy = GameObject::Create("CountdownCopy");
  Watcher* watcher = copy->AddComponent<Watcher>();
  int kills = 0;
  Tweens::ScaleUniform(copy->transform(), 2, 0.5f)
      ->OnComplete([copy] { Destroy(copy); })
      ->OnKill([watcher, &kills] {
        ++kills;
        ++watcher->updates;
      });
  Engine::Run(40);
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteAllWithoutCallbacksRunsSettersToTheEndAndLeavesEndlessLoopsRunning) {
  float finite = 0, endless = 0;
  int callbacks = 0;
  auto one = Tweens::Float(0, 4, 2, [&](float v) { finite = v; })->OnComplete([&] { ++callbacks; });
  Tweens::Float(0, 8, 1, [&](float v) { endless = v; })->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  Engine::Run(6);
  // After 6 frames the endless tween stands near 0.8. CompleteAll must leave it there, and the
  // next 6 frames must carry it on.
  const float endlessBefore = endless;
  // The count covers only the tween that was completed. Its setter still runs with the end value
  // 4, while its callback is held back.
  EXPECT_EQ(Tweens::CompleteAll(false), 1);
  EXPECT_EQ(finite, 4);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(one->IsActive());
  EXPECT_EQ(endless, endlessBefore);
  Engine::Run(6);
  EXPECT_GT(endless, endlessBefore);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, KillAndCompleteFindTweensByIdAndByTarget) {
  Transform& a = GameObject::Create("A")->transform();
  Transform& b = GameObject::Create("B")->transform();
  int completed = 0;
  // Two tweens may share a target here because MoveX and MoveY each drive one axis, so both x and
  // y can reach 5.
  Tweens::MoveX(a, 5, 1)->OnComplete([&] { ++completed; });
  Tweens::MoveY(a, 5, 1);
  Tweens::MoveX(b, 5, 1)->SetId(7);
  Tweens::MoveY(b, 5, 1)->SetId("b-up");
  Engine::Step();
  EXPECT_FALSE(Tweens::IsAnimated(0));  // a number is an id, never a null target
  // The target finds both tweens of a, and true takes them to their ends first. Only one of them
  // carries a completion callback, hence the single count below.
  EXPECT_EQ(Tweens::Kill(a, true), 2);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(a.position().x, 5);
  EXPECT_FLOAT_EQ(a.position().y, 5);
  EXPECT_FALSE(Tweens::IsAnimated(a));
  EXPECT_EQ(Tweens::Kill("7"), 0);  // text and number ids never match
  EXPECT_EQ(Tweens::Complete(7), 1);
  EXPECT_FLOAT_EQ(b.position().x, 5);
  EXPECT_TRUE(Tweens::IsAnimated("b-up", true));
  // A tween with an id is still found through its target. The X move of b has already completed,
  // so just the Y move is left, and without true it stops short of 5.
  EXPECT_EQ(Tweens::Kill(b), 1);
  EXPECT_LT(b.position().y, 5);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Shows one tween object used several times: it is built paused, changed, restarted, and kept
// after completion instead of being dropped.
TEST_F(TweenTest, KeptPausedTweenRestartsFromAChangedStartValueAndDuration) {
  float alpha = -1;
  int hides = 0;
  // Built paused and kept, like a reusable flash.
  auto flash = Tweens::Float(1, 0, 1, [&](float v) { alpha = v; })
                   ->SetEase(Ease::InQuad)
                   ->SetUnscaledTime(true)
                   ->SetKillOnComplete(false)
                   ->OnComplete([&] { ++hides; });
  flash->Pause();
  Engine::Run(90);
  EXPECT_EQ(alpha, -1);
  EXPECT_FALSE(flash->IsPlaying());

  // Sets both the start value and a new duration of 0.5 s. The tween is still paused at this
  // point, and it is Restart that sets it going.
  flash->SetStartValue(0.8f, 0.5f);
  flash->Restart();
  Engine::Step();
  // One frame is 1/30 of the new duration. Squared by the ease that is about 0.001 of the way, so
  // alpha is just under 0.8.
  EXPECT_LT(alpha, 0.8f);
  EXPECT_GT(alpha, 0.79f);
  Engine::Run(29);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(flash->IsActive());
  EXPECT_TRUE(flash->IsComplete());
  EXPECT_FALSE(flash->IsPlaying());

  flash->Restart();
  // The shorter duration stays in force for later runs, so 30 frames are again enough for one
  // completion.
  Engine::Run(30);
  EXPECT_EQ(hides, 2);

  LogCapture capture;
  // A vector does not fit a float tween, and the mismatch is reported in the log instead of being
  // thrown.
  flash->SetEndValue(Vector3{1, 2, 3});
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not of the tween's kind"));
}

TEST_F(TweenTest, NewEndValueMidwayKeepsOrReplacesTheStart) {
  struct Case {
    bool restartFromCurrent;
    float atHalf;  // half of the new second
  };
  // Retargeted at x = 5 from 10 to 20: either still from 0, or from where it stands.
  float x = 0;  // outlives every tween below
  // After the change the tween has a full new second. Kept start: halfway from 0 to 20 is 10.
  // Start from the current value: halfway from 5 to 20 is 12.5.
  for (const Case c : {Case{false, 10}, Case{true, 12.5f}}) {
    SCOPED_TRACE(c.restartFromCurrent);
    // Drops what the previous case left in the engine, so the two cases cannot affect each other.
    Engine::Reset();
    x = 0;
    // The start value comes from the getter and not from a fixed number, which is what makes
    // restarting from the current value possible.
    auto tween = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10, 1)->SetEase(Ease::Linear);
    Engine::Run(30);
    ASSERT_NEAR(x, 5, 1e-3f);
    tween->SetEndValue(20, 1, c.restartFromCurrent);
    EXPECT_TRUE(tween->IsPlaying());
    Engine::Run(30);
    EXPECT_NEAR(x, c.atHalf, 1e-3f);
    Engine::Run(30);
    EXPECT_NEAR(x, 20, 1e-3f);
    EXPECT_FALSE(tween->IsActive());
  }
}

// One way of animating a transform. The object is set up first, then the tween is made, and read
// picks the property to compare after 30 and after 60 frames.
struct TransformCase {
  const char* name;
  std::function<void(Transform&)> setUp;
  std::function<TweenPtr(Transform&)> make;  // a linear tween of 1 s
  std::function<Vector3(const Transform&)> read;
  Vector3 atHalf;
  Vector3 atEnd;
};
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class TransformTweenTest : public TweenTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTweenTest, ReachesHalfwayAndTheEnd) {
  const TransformCase& c = GetParam();
  Transform& t = GameObject::Create("Box")->transform();
  // Must come before the tween is made, because relative tweens and From build on the values the
  // object has.
  c.setUp(t);
  // The ease is set here for all cases, so the halfway values are plain midpoints, except where
  // the path itself is curved.
  c.make(t)->SetEase(Ease::Linear);
  const auto near = [](Vector3 a, Vector3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
  };
  Engine::Run(30);
  const Vector3 half = c.read(t);
  EXPECT_TRUE(near(half, c.atHalf)) << half.x << " " << half.y << " " << half.z;
  Engine::Run(30);
  const Vector3 end = c.read(t);
  EXPECT_TRUE(near(end, c.atEnd)) << end.x << " " << end.y << " " << end.z;
}

const auto kLocalPosition = [](const Transform& t) { return t.localPosition(); };
const auto kWorldPosition = [](const Transform& t) { return t.position(); };
// The expected values of 360 and 450 degrees rely on the angles being returned as they were set,
// not wrapped into one turn.
const auto kLocalEuler = [](const Transform& t) { return t.localEulerAngles(); };
// Where the rotation sends the up axis: tells a half turn from no turn.
const auto kUpAxis = [](const Transform& t) { return t.rotation() * Vector3::Up(); };
const auto kScale = [](const Transform& t) { return t.localScale(); };
// Builds a setup step that places the object. The position is copied into the function, since the
// parameter is gone by the time it runs.
const auto kAt = [](Vector3 p) { return [p](Transform& t) { t.SetLocalPosition(p); }; };

// Some expected values need working out. A relative move by 5 from x = 2 ends at 7 and passes 4.5.
// From swaps the ends, so y runs from 8 back to 0. A yaw of 270 degrees is reached by turning 90
// the other way, so halfway the forward axis points to (-0.707, 0, 0.707). The punch with one
// swing peaks at half time, which adds 0.5 to the scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformTweenTest,
    ::testing::Values(
        TransformCase{"LocalMove", kAt({0, 0, 0}), [](Transform& t) { return Tweens::LocalMove(t, {2, 4, 6}, 1); },
                      kLocalPosition, {1, 2, 3}, {2, 4, 6}},
        TransformCase{"RelativeLocalMoveX", kAt({2, 1, 0}),
                      [](Transform& t) { return Tweens::LocalMoveX(t, 5, 1)->SetRelative(); }, kLocalPosition,
                      {4.5f, 1, 0}, {7, 1, 0}},
        TransformCase{"WorldMoveUnderAParent",
                      [](Transform& t) {
                        Transform& parent = GameObject::Create("Parent")->transform();
                        parent.SetPosition({10, 0, 0});
                        // With false the child keeps its local position of zero and so lands at
                        // world x = 10. Moving z in world space must leave that 10 alone.
                        t.SetParent(&parent, false);
                      },
                      [](Transform& t) { return Tweens::MoveZ(t, -4, 1); }, kWorldPosition, {10, 0, -2}, {10, 0, -4}},
        TransformCase{"RelativeMove", kAt({1, 1, 1}),
                      [](Transform& t) { return Tweens::Move(t, {0, 0, -10}, 1)->SetRelative(); }, kWorldPosition,
                      {1, 1, -4}, {1, 1, -9}},
        TransformCase{"FromValue", kAt({0, 0, 0}), [](Transform& t) { return Tweens::LocalMoveY(t, 8, 1)->From(); },
                      kLocalPosition, {0, 4, 0}, {0, 0, 0}},
        // A full turn goes all the way round: half way is upside down, not back at the start.
        TransformCase{"FullTurnLocalEuler", [](Transform&) {},
                      [](Transform& t) { return Tweens::LocalRotate(t, {0, 0, 360}, 1); }, kLocalEuler, {0, 0, 180},
                      {0, 0, 360}},
        TransformCase{"FullTurnWorld", [](Transform&) {},
                      [](Transform& t) { return Tweens::Rotate(t, {0, 0, 360}, 1); }, kUpAxis, {0, -1, 0},
                      {0, 1, 0}},
        TransformCase{"RelativeTurnAddsToTheAngle",
                      [](Transform& t) { t.SetLocalEulerAngles({0, 0, 90}); },
                      [](Transform& t) { return Tweens::LocalRotate(t, {0, 0, 360}, 1)->SetRelative(); },
                      kLocalEuler, {0, 0, 270}, {0, 0, 450}},
        TransformCase{"RotateQuaternionTakesTheShortWay", [](Transform&) {},
                      [](Transform& t) { return Tweens::RotateQuaternion(t, Quaternion::FromEuler(0, 270, 0), 1); },
                      [](const Transform& t) { return t.rotation() * Vector3::Forward(); },
                      {-0.7071068f, 0, 0.7071068f}, {-1, 0, 0}},
        TransformCase{"ScaleUniform", [](Transform&) {}, [](Transform& t) { return Tweens::ScaleUniform(t, 3, 1); },
                      kScale, {2, 2, 2}, {3, 3, 3}},
        TransformCase{"PunchScaleEndsWhereItBegan", [](Transform&) {},
                      [](Transform& t) { return Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1, 1, 1); }, kScale,
                      {1.5f, 1.5f, 1}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, RotationTweenLoopingIncrementallyKeepsTurning) {
  Transform& t = GameObject::Create("Rotor")->transform();
  Tweens::LocalRotate(t, {0, 0, 360}, 0.5f)->SetRelative()->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Incremental);
  // 75 frames are 1.25 s, or 2.5 passes of 0.5 s. Each pass adds to the angle the last one
  // reached, 360 then 720, and the half pass brings it to 900.
  Engine::Run(75);  // two and a half turns
  EXPECT_NEAR(t.localEulerAngles().z, 900, 0.05f);
}

TEST_F(TweenTest, PunchFactorSwingsAndDiesAway) {
  EXPECT_EQ(Tweens::PunchFactor(0, 10, 1), 0);
  EXPECT_EQ(Tweens::PunchFactor(1, 10, 1), 0);
  // With ten swings each takes 0.1 of the time, so the peaks lie in the middle of a swing: 0.05
  // for the first and 0.15 for the second, which goes the other way.
  EXPECT_NEAR(Tweens::PunchFactor(0.05f, 10, 1), 1, 1e-5f);      // first peak: the full punch
  EXPECT_NEAR(Tweens::PunchFactor(0.15f, 10, 1), -0.9f, 1e-5f);  // back past the start, a little less
  EXPECT_NEAR(Tweens::PunchFactor(0.15f, 10, 0), 0, 1e-6f);      // no elasticity: never past the start
}

TEST_F(TweenTest, FadeChangesAlphaOnlyAndReadsTheOtherChannelsFresh) {
  Color color{1, 0.5f, 0.25f, 1};
  Tweens::Fade([&] { return color; }, [&](const Color& c) { color = c; }, 0, 1)->SetEase(Ease::Linear);
  Engine::Run(30);
  // The tween has to read the colour again in every frame. If it wrote back the colour it saw at
  // its start, red would return to 1.
  color.r = 0.1f;  // someone else tints it meanwhile
  Engine::Run(30);
  EXPECT_EQ(color.a, 0);
  EXPECT_FLOAT_EQ(color.r, 0.1f);
  EXPECT_FLOAT_EQ(color.g, 0.5f);
}

TEST_F(TweenTest, ToDrivesAColourAndRefusesAMissingSetter) {
  Color color = Color::Black();
  Tweens::To([&] { return color; }, [&](const Color& c) { color = c; }, Color::White(), 1)->SetEase(Ease::Linear);
  Engine::Run(30);
  EXPECT_NEAR(color.g, 0.5f, 1e-3f);
  LogCapture capture;
  // A refused tween is still returned as an object, only inactive, so a caller may go on using the
  // result without a null check.
  auto refused = Tweens::To([] { return 1.0f; }, nullptr, 2.0f, 1);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->IsActive());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "nothing to tween"));
}

// Records the value it sees in both phases of every frame. The pointer is read without a check, so
// it must be set before the first frame runs.
class PhaseProbe : public Behaviour {
 public:
  const float* value = nullptr;
  std::vector<float> inUpdate, inLateUpdate;

 protected:
  void Update() override { inUpdate.push_back(*value); }
  void LateUpdate() override { inLateUpdate.push_back(*value); }
};

TEST_F(TweenTest, DrawnColoursAndAlphasTweenAndStopWithTheirComponent) {
  GameObject* o = GameObject::Create("Drawn");
  auto* sprite = o->AddComponent<SpriteDisplay>();
  auto* text = o->AddComponent<TextLabel>();
  auto* label = o->AddComponent<RichTextLabel>();
  // The mesh sits on an object of its own, so its tween is the one that survives when the other
  // object is destroyed.
  auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
  sprite->SetColor(Color{0, 0, 0, 1});
  text->SetColor(Color{1, 1, 1, 1});
  label->SetColor(Color{0.5f, 0.5f, 0.5f, 0});
  // Gives the tween a known start. The same property name has to be passed to Tint below, which
  // drives that colour.
  mesh->material()->SetColor("_TintColor", Color{0, 0, 0, 0});
  DrawTweens::Tint(*sprite, Color{1, 0, 0, 1}, 1)->SetEase(Ease::Linear);
  DrawTweens::Fade(*text, 0, 1)->SetEase(Ease::Linear);
  DrawTweens::Fade(*label, 1, 1)->SetEase(Ease::Linear);
  DrawTweens::Tint(*mesh, Color{0, 1, 0, 1}, 1, "_TintColor")->SetEase(Ease::Linear);
  Engine::Run(30);
  EXPECT_NEAR(sprite->color().r, 0.5f, 1e-4f);
  EXPECT_NEAR(text->color().a, 0.5f, 1e-4f);
  EXPECT_EQ(text->color().r, 1);
  EXPECT_NEAR(label->color().a, 0.5f, 1e-4f);
  EXPECT_NEAR(mesh->material()->GetColor("_TintColor").g, 0.5f, 1e-4f);
  EXPECT_EQ(Tweens::ActiveCount(), 4);

  // Safe mode: the tweens of a destroyed object stop quietly.
  Destroy(o);
  // Frame 70 is past the end of the mesh tween at 60, so it has finished normally with green at 1,
  // and the other three are gone with their components.
  Engine::Run(40);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(mesh->material()->GetColor("_TintColor").g, 1);
}

TEST_F(TweenTest, NormalTweensMoveAfterUpdateAndLateTweensAfterLateUpdate) {
  float normal = 0, late = 0;
  // Lasts three frames and rises by 1 in each, so a recorded value tells how many tween steps came
  // before it.
  Tweens::Float(0, 3, 3.0f / 60, [&](float v) { normal = v; })->SetEase(Ease::Linear);
  Tweens::Float(0, 3, 3.0f / 60, [&](float v) { late = v; })->SetEase(Ease::Linear)->SetLatePhase();
  PhaseProbe* normalProbe = GameObject::Create("N")->AddComponent<PhaseProbe>();
  PhaseProbe* lateProbe = GameObject::Create("L")->AddComponent<PhaseProbe>();
  normalProbe->value = &normal;
  lateProbe->value = &late;
  Engine::Run(3);
  const auto near = [](const std::vector<float>& got, std::vector<float> want) {
    // Sizes are compared first, so a probe that missed a frame fails here instead of being read
    // past its end.
    if (got.size() != want.size()) return false;
    for (size_t i = 0; i < got.size(); ++i)
      if (std::abs(got[i] - want[i]) > 1e-4f) return false;
    return true;
  };
  // Update still sees the value of the previous frame, while LateUpdate of the same frame already
  // sees the new one. The late tween moves after both, so its LateUpdate lags by one frame.
  EXPECT_TRUE(near(normalProbe->inUpdate, {0, 1, 2}));
  EXPECT_TRUE(near(normalProbe->inLateUpdate, {1, 2, 3}));
  EXPECT_TRUE(near(lateProbe->inLateUpdate, {0, 1, 2}));
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndEndsOnlyThatCall) {
  LogCapture capture;
  int completions = 0;
  float value = 0;
  Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; })
      ->OnUpdate([] { throw std::runtime_error("boom"); })
      ->OnComplete([&] { ++completions; });
  // The tween lasts 6 frames and its update callback throws each time it runs, yet the value
  // reaches 1 and completion is reported once.
  Engine::Run(10);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boom"));
}

TEST_F(TweenTest, CallbackMayKillOrRestartItsOwnTween) {
  int updates = 0;
  TweenPtr self;
  // The callback refers to the variable and not to its content. It is still empty while the chain
  // is built, but it is assigned before the first frame calls the callback.
  self = Tweens::Float(0, 1, 1, nullptr)->OnUpdate([&] {
    if (++updates == 3) self->Kill();
  });
  Engine::Run(10);
  EXPECT_EQ(updates, 3);

  int completions = 0;
  TweenPtr again;
  again = Tweens::Float(0, 1, 0.05f, nullptr)->OnComplete([&] {
    // A restart from the completion callback must win over the usual removal at the end. The tween
    // runs 3 frames a pass, so three passes fit well within the 20 frames.
    if (++completions < 3) again->Restart();
  });
  Engine::Run(20);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(again->IsActive());
  again.reset();
  self.reset();
}

TEST_F(TweenTest, ClearedFromACallbackTheRestStopAndTweensMadeAfterRunOn) {
  int first = 0;
  int second = 0;
  int made = 0;
  // In frame 2 this tween clears the rest before the second one has its turn, so the second has
  // been updated only in frame 1. The tween made after Clear first moves in frame 3, which gives
  // three updates by frame 5.
  Tweens::Float(0, 1, 1, nullptr)->OnUpdate([&] {
    if (++first != 2) return;
    Tweens::Clear();  // this very tween among them, while its callback runs
    // The inner function refers to the test's own counter, not to a copy inside the outer
    // callback, so it stays valid once the outer tween has been dropped.
    Tweens::Float(0, 1, 1, nullptr)->OnUpdate([&] { ++made; });
  });
  Tweens::Float(0, 1, 1, nullptr)->OnUpdate([&] { ++second; });
  Engine::Run(5);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// An endless tween and a sequence would both still be running, so an active count of zero can come
// only from the reset.
TEST_F(TweenTest, ResetDropsEveryTween) {
  Tweens::Float(0, 1, 5, nullptr)->SetLoops(-1);
  Tweens::NewSequence()->AppendInterval(1);
  EXPECT_EQ(Tweens::ActiveCount(), 2);
  Engine::Reset();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
