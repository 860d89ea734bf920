/*
 * Checks at which frame the parts of a tween sequence run and how the sequence behaves as one unit
 * when it loops, is killed or completed, or meets a very long frame. Callbacks append
 * "label@frame" to one shared list, and a test compares that list with the expected order after
 * stepping the engine. The layout cases each build a timeline, read its length, then run it past
 * its end. At 60 frames per second a time of t seconds falls on frame 60t, and items at time zero
 * run in frame 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "engine/animation/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// What happened at which frame ("label@frame"), shared by the layouts below.
std::vector<std::string> events;
// The label is copied into the function, but the frame number is read when the function is called,
// so one Mark used in a looping sequence logs a new frame in each pass.
std::function<void()> Mark(std::string label) {
  return [label] { events.push_back(label + "@" + std::to_string(Time::frameCount())); };
}
// A 1-value tween that only reports when it starts and ends.
TweenPtr Probe(const std::string& label, float duration) {
  // The setter is null, so the tween writes no value and the two events are its only visible
  // effect.
  return Tweens::Float(0, 1, duration, nullptr)->OnStart(Mark(label + ".start"))->OnComplete(Mark(label + ".end"));
}

class SequenceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The list outlives the fixture object, so events left by the previous test would otherwise be
    // compared with this test's expectations.
    events.clear();
  }
};

struct LayoutCase {
  const char* name;
  std::function<void(Sequence&)> build;
  float duration;
  // Must be at least duration times 60, because the test expects the sequence to have ended: 0.75
  // s needs 45 frames and gets 50.
  int frames;
  std::vector<std::string> expected;  // at 60 frames per second
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class SequenceLayoutTest : public SequenceTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SequenceLayoutTest, ItemsRunAtTheirFrames) {
  const LayoutCase& c = GetParam();
  auto seq = Tweens::NewSequence();
  c.build(*seq);
  seq->OnComplete(Mark("seq.end"));
  // The length follows from the layout alone, so it can be read before the first frame has run.
  EXPECT_FLOAT_EQ(seq->Duration(), c.duration);
  Engine::Run(c.frames);
  EXPECT_EQ(events, c.expected);
  EXPECT_FALSE(seq->IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SequenceLayoutTest,
    ::testing::Values(
        LayoutCase{"AppendJoinAndCallbacks",
                   [](Sequence& s) {
                     // a fills 0 to 0.5 s, cb sits at 0.5 s and c runs from there to 0.75 s. Frame
                     // 30 therefore holds the end of a, then cb, then the start of c, in timeline
                     // order.
                     s.Append(Probe("a", 0.5f));
                     s.Join(Probe("b", 0.25f));  // with a, not after it
                     s.AppendCallback(Mark("cb"));
                     s.Append(Probe("c", 0.25f));
                     // An insert takes an absolute time, here frame 6, and leaves the end of the
                     // timeline at 0.75 s.
                     s.InsertCallback(0.1f, Mark("early"));
                   },
                   0.75f, 50,
                   {"a.start@1", "b.start@1", "early@6", "b.end@15", "a.end@30", "cb@30", "c.start@30", "c.end@45",
                    "seq.end@45"}},
        LayoutCase{"InsertAndIntervals",
                   [](Sequence& s) {
                     s.AppendInterval(0.25f);
                     s.Append(Probe("a", 0.25f));
                     s.Insert(0.1f, Probe("i", 0.05f));
                     s.Join(Probe("j", 0.5f));  // joins the insert, at 0.1 s
                     // j runs from 0.1 to 0.6 s, past the end of a at 0.5 s, so this interval
                     // counts from 0.6 s and the last callback falls at 1.1 s, frame 66.
                     s.AppendInterval(0.5f);
                     s.AppendCallback(Mark("last"));
                   },
                   1.1f, 70,
                   {"i.start@6", "j.start@6", "i.end@9", "a.start@15", "a.end@30", "j.end@36", "last@66",
                    "seq.end@66"}},
        LayoutCase{"PrependMovesEverythingLater",
                   [](Sequence& s) {
                     s.Append(Probe("a", 0.25f));
                     // Prepending shifts what is already there: a moves to 0.25 s here, and to 0.5
                     // s once p takes the first quarter second.
                     s.PrependInterval(0.25f);
                     s.Prepend(Probe("p", 0.25f));
                   },
                   0.75f, 50, {"p.start@1", "p.end@15", "a.start@30", "a.end@45", "seq.end@45"}},
        LayoutCase{"DelayOfANestedTweenIsItsPlaceOnTheTimeline",
                   [](Sequence& s) {
                     // The delay counts towards the length: 0.25 s of waiting plus 0.25 s of
                     // running puts the next item at 0.5 s.
                     s.Append(Probe("a", 0.25f)->SetDelay(0.25f));
                     s.AppendCallback(Mark("after"));
                   },
                   0.5f, 40, {"a.start@15", "a.end@30", "after@30", "seq.end@30"}},
        LayoutCase{"NestedSequence",
                   [](Sequence& s) {
                     auto inner = Tweens::NewSequence();
                     inner->AppendInterval(0.25f)->AppendCallback(Mark("inner"))->OnComplete(Mark("inner.end"));
                     s.Append(Probe("a", 0.25f));
                     s.Append(inner);
                     // b starts together with inner at 0.25 s and ends at 0.35 s, frame 21. The
                     // callback at 0.25 s of inner's own time comes at 0.5 s of the outer one,
                     // frame 30.
                     s.Join(Probe("b", 0.1f));
                   },
                   0.5f, 40, {"a.start@1", "a.end@15", "b.start@15", "b.end@21", "inner@30", "inner.end@30",
                              "seq.end@30"}},
        LayoutCase{"CallbacksOnlyAtZero",
                   [](Sequence& s) {
                     // A timeline of length zero still needs one frame to run, and callbacks at
                     // the same time keep the order in which they were added.
                     s.AppendCallback(Mark("first"));
                     s.AppendCallback(Mark("second"));
                   },
                   0.0f, 3, {"first@1", "second@1", "seq.end@1"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, SuccessiveMovesOfOneValueStartWhereThePreviousEndedAndLoopsRewind) {
  Transform& t = GameObject::Create("Banner")->transform();
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(t, 5, 0.5f)->SetEase(Ease::Linear))
      ->Append(Tweens::LocalMoveX(t, 10, 0.5f)->SetEase(Ease::Linear))
      ->SetLoops(2);
  // At 0.75 s the second move is half done, from 5 to 10. Had it taken its start when it was
  // created, at x = 0, the value would be 5 instead of 7.5.
  Engine::Run(45);
  EXPECT_NEAR(t.localPosition().x, 7.5f, 1e-3f);
  Engine::Run(30);  // 1.25 s: a quarter into the second pass, from the first start again
  EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-3f);
  Engine::Run(45);
  EXPECT_FLOAT_EQ(t.localPosition().x, 10);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheSequenceOnly) {
  float value = 0;
  auto inner = Tweens::Float(0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear);
  auto seq = Tweens::NewSequence()->AppendInterval(0.5f)->Append(inner);
  EXPECT_TRUE(inner->IsNested());
  Engine::Run(29);
  EXPECT_EQ(value, 0);  // it waits for its place, not for its own clock
  // The nested tween is not counted, only the sequence that drives it.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  LogCapture capture;
  inner->Kill();
  inner->Pause();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "driven by its sequence"));
  // Frame 60 is 1 s, half a second into the inner tween, which shows that the Kill and Pause above
  // changed nothing.
  Engine::Run(31);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  // Adding to a sequence that runs is refused.
  seq->Append(Tweens::Float(0, 1, 1, nullptr));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "already running"));
  EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);
}

TEST_F(SequenceTest, YoyoSequenceFiresEachCallbackOncePerPassAndEndsAtTheStart) {
  float value = -1;
  auto seq = Tweens::NewSequence();
  seq->InsertCallback(0, Mark("zero"))
      ->Append(Tweens::Float(0, 1, 0.5f, [&](float v) { value = v; })->SetEase(Ease::Linear))
      ->AppendCallback(Mark("end"))
      ->SetLoops(2, LoopType::Yoyo);
  // The second pass runs backwards, so 0.75 s lies halfway back from 1 to 0.
  Engine::Run(45);
  EXPECT_NEAR(value, 0.5f, 1e-3f);  // coming back
  Engine::Run(20);
  EXPECT_EQ(value, 0);
  // The turn at the end is one instant; the start is reached again at the very end.
  EXPECT_EQ(events, (std::vector<std::string>{"zero@1", "end@30", "zero@60"}));
}

TEST_F(SequenceTest, EndlessSequenceKilledByIdDoesNotComplete) {
  int passes = 0;
  auto seq = Tweens::NewSequence()
                 ->AppendInterval(0.1f)
                 ->AppendCallback([&] { ++passes; })
                 ->SetLoops(-1)
                 ->SetId("crossfade")
                 ->OnComplete(Mark("complete"));
  // One pass lasts 6 frames, so 60 frames make ten.
  Engine::Run(60);
  EXPECT_EQ(passes, 10);
  EXPECT_EQ(Tweens::CompleteAll(false), 0);  // endless: left alone
  EXPECT_EQ(Tweens::Kill("crossfade"), 1);
  Engine::Run(30);
  EXPECT_EQ(passes, 10);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, LongFrameRunsEveryItemOnceAndInTimeOrder) {
  float value = 0;
  auto seq = Tweens::NewSequence();
  seq->AppendCallback(Mark("a"))
      ->Append(Tweens::Float(0, 3, 1, [&](float v) { value = v; }))
      ->AppendCallback(Mark("b"))
      ->AppendInterval(1)
      ->AppendCallback(Mark("c"))
      ->SetLoops(2)
      ->OnComplete(Mark("done"));
  // A single frame of 10 s covers both passes of 2 s. Each callback must still run once per pass,
  // and the second pass may not begin before c of the first.
  Engine::Step(10);
  EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b@1", "c@1", "a@1", "b@1", "c@1", "done@1"}));
  EXPECT_EQ(value, 3);
}

TEST_F(SequenceTest, NestedTweenWhoseTargetDiesGoesQuietWhileTheSequenceGoesOn) {
  GameObject* doomed = GameObject::Create("Doomed");
  float other = 0;
  int doomedUpdates = 0;
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::MoveX(doomed->transform(), 5, 1)->OnUpdate([&] { ++doomedUpdates; }))
      ->Join(Tweens::Float(0, 1, 1, [&](float v) { other = v; }))
      ->OnComplete(Mark("done"));
  Engine::Run(10);
  EXPECT_EQ(doomedUpdates, 10);
  // Ten frames in, only the move loses its target. The joined tween keeps its place and the
  // sequence still ends at 1 s, frame 60.
  Destroy(doomed);
  Engine::Run(60);
  EXPECT_EQ(doomedUpdates, 10);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"done@60"}));
}

TEST_F(SequenceTest, CompletingASequenceRunsItsChildrenAndCallbacksToTheEnd) {
  Transform& t = GameObject::Create("Card")->transform();
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(t, 3, 1))->AppendCallback(Mark("cb"))->Join(Tweens::ScaleUniform(t, 2, 1));
  Engine::Step();
  // False suppresses the callback but not the setters, so position and scale still reach their end
  // values.
  seq->Complete(false);
  EXPECT_FLOAT_EQ(t.localPosition().x, 3);
  EXPECT_FLOAT_EQ(t.localScale().y, 2);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(seq->IsActive());

  auto second = Tweens::NewSequence()->Append(Tweens::LocalMoveX(t, 0, 1))->AppendCallback(Mark("cb2"));
  Tweens::Complete(second->Id());  // no id: nothing
  EXPECT_TRUE(second->IsActive());
  // Killing with true completes first, this time with callbacks. The sequence has not had a frame
  // of its own, and the event carries frame 1 from the single step above.
  second->Kill(true);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"cb2@1"}));
}

TEST_F(SequenceTest, SequenceEaseReshapesTheWholeTimeline) {
  float value = 0;
  Tweens::NewSequence()
      ->Append(Tweens::Float(0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear))
      ->SetEase(Ease::InQuad);
  // Half time squared is 0.25, so the sequence stands at 0.25 s of its timeline, and the linear
  // child shows that position directly.
  Engine::Run(30);
  EXPECT_NEAR(value, 0.25f, 1e-3f);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTheGameIsPaused) {
  Tweens::NewSequence()->AppendInterval(4.0f)->AppendCallback(Mark("hide"))->SetUnscaledTime(true);
  Time::SetTimeScale(0);
  // 4 s is exactly 240 frames, so the callback is due in the last frame of this run.
  Engine::Run(240);
  EXPECT_EQ(events, (std::vector<std::string>{"hide@240"}));
}

}  // namespace
