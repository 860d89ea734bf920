/*
 * Checks a small state machine that plays one clip per state and changes state through triggers,
 * conditions, exit times or a direct Play(). The fixture builds three states, and the tests set
 * parameters, run frames of 1/60 s and read back the current state and its normalised time. A
 * parameter set between frames takes effect in the next frame that runs. Some tests add further
 * states to the fixture's machine before running it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> heard;

// Sits on the same object as the animator, which is where the current clip's events are delivered.
// The frame number in each entry shows when the event came.
class Listener : public Behaviour {
  CALLABLE_METHODS(Listener, Behaviour, IntroDone)
  void IntroDone() { heard.push_back("finished@" + std::to_string(Time::frameCount())); }
};

// Each clip has a curve named after itself that rises from 0 to 1 over its length, so the
// animator's values show which clip was sampled and how far it had got.
AnimationClipPtr Clip(const char* name, float length, PlaybackMode mode) {
  auto clip = AnimationClip::Create(name, length);
  clip->playbackMode = mode;
  clip->SetCurve(std::string(name) + ".weight", AnimationCurve::Linear(0, 0, length, 1));
  return clip;
}

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
    GameObject* rig = GameObject::Create("IntroRig");
    rig->AddComponent<Listener>();
    animator = rig->AddComponent<Animator>();
    // Idle is added first and no default is set, and the tests find the machine in Idle from the
    // beginning. Adding another state ahead of it could change where they start.
    animator->AddState("Idle", Clip("Idle", 1, PlaybackMode::Loop));
    animator->AddState("Rev", Clip("Rev", 0.5f, PlaybackMode::Once));
    animator->AddState("Done", Clip("Done", 1, PlaybackMode::Once));
    // A transition gives its source, target, conditions and, if wanted, an exit time. Rev to Done
    // has no condition and leaves at normalised time 1, the end of the clip. An empty source means
    // the transition applies in whichever state is current.
    animator->AddTransition({"Idle", "Rev", {AnimatorCondition::OnTrigger("Rev")}});
    animator->AddTransition({"Rev", "Done", {}, 1.0f});
    animator->AddTransition({"", "Idle", {AnimatorCondition::WhenBool("reset", true)}});
  }
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesToTheNextStateAndIsUsedUp) {
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");  // the default, before any frame
  Engine::Run(90);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 1.5f, 1e-4f);  // loops count in the integer part
  animator->SetTrigger("Rev");
  EXPECT_TRUE(animator->IsTriggerSet("Rev"));
  Engine::Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "Rev");
  EXPECT_FALSE(animator->IsTriggerSet("Rev"));
  // One frame is 1/60 s of a 0.5 s clip, which is 1/30. The new state therefore already advances
  // in the frame that enters it.
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 1.0f / 30, 1e-4f);
  // The exit-time transition once the clip has played through.
  Engine::Run(29);
  // After 30 frames in all the clip is exactly at its end, but the state is still Rev. The
  // exit-time transition is taken on the following step.
  EXPECT_EQ(animator->GetCurrentStateName(), "Rev");
  EXPECT_NEAR(animator->values().Get("Rev.weight"), 1, 1e-4f);
  Engine::Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "Done");
  // An any-state transition, which never re-enters the state it is in.
  animator->SetBool("reset", true);
  // The bool stays true for all three frames, yet the history gains only one further Idle.
  Engine::Run(3);
  EXPECT_EQ(animator->stateHistory(), (std::vector<std::string>{"Idle", "Rev", "Done", "Idle"}));
}

// The trigger is used up only by a transition that asks for it, and that one starts in Idle. It
// therefore stays set in Done, and without ResetTrigger() it would send the machine on to Rev once
// Idle was played.
TEST_F(AnimatorTest, TriggerSetInAStateWithoutSuchTransitionWaits) {
  animator->Play("Done");
  animator->SetTrigger("Rev");
  Engine::Run(5);
  EXPECT_EQ(animator->GetCurrentStateName(), "Done");
  EXPECT_TRUE(animator->IsTriggerSet("Rev"));
  animator->ResetTrigger("Rev");
  animator->Play("Idle");
  Engine::Run(5);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayByNameAtANormalisedTime) {
  animator->Play("Done", 0, 0.5f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Done");
  EXPECT_FLOAT_EQ(animator->GetCurrentNormalizedTime(), 0.5f);
  // 30 frames add 0.5 of the one-second clip, from 0.5 to 1.0.
  Engine::Run(30);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 1.0f, 1e-4f);
  animator->Play("Done");  // already there: plays on
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 1.0f, 1e-4f);
  // Giving a time explicitly restarts the state even though it is already current, unlike the call
  // by name alone.
  animator->Play("Done", 0, 0);
  EXPECT_EQ(animator->GetCurrentNormalizedTime(), 0);

  LogCapture capture;
  animator->Play("Missing");
  // An unknown state and layer 1 are each refused with a warning, and the current state is left
  // alone.
  animator->Play("Idle", 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(animator->GetCurrentStateName(), "Done");
}

TEST_F(AnimatorTest, SpeedScalesTimeAndADisabledAnimatorStandsStill) {
  animator->speed = 2;
  // 15 frames are 0.25 s, which speed 2 turns into 0.5 s of the clip. The update by hand below is
  // scaled as well: 0.25 * 2 = 0.5, from 0.5 to 1.0.
  Engine::Run(15);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.5f, 1e-4f);
  animator->SetEnabled(false);
  Engine::Run(15);
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 0.5f, 1e-4f);
  animator->Update(0.25f);  // by hand it still moves
  EXPECT_NEAR(animator->GetCurrentNormalizedTime(), 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndDriveNumericConditions) {
  animator->AddState("Run", Clip("Run", 1, PlaybackMode::Loop));
  animator->AddTransition({"Idle", "Run", {AnimatorCondition::WhenGreater("speed", 0.5f)}});
  animator->AddTransition({"Run", "Idle", {AnimatorCondition::WhenLess("speed", 0.1f)}});
  // A speed of 0.2 is not above 0.5, so Idle stays; 0.9 moves to Run, and 0 is below 0.1 and moves
  // back. Between the two limits neither condition holds, so a value there does not make the
  // states alternate.
  animator->SetFloat("speed", 0.2f);
  animator->SetInteger("gear", 3);
  Engine::Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  animator->SetFloat("speed", 0.9f);
  Engine::Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "Run");
  animator->SetFloat("speed", 0);
  Engine::Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

  EXPECT_EQ(animator->GetInteger("gear"), 3);
  EXPECT_EQ(animator->GetFloat("gear"), 0);  // another type reads as the default
  EXPECT_FALSE(animator->GetBool("unknown"));
  LogCapture capture;
  // Setting a parameter as another type gives a warning but still takes effect, so the former
  // integer now reads as true.
  animator->SetBool("gear", true);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "changes its type"));
  EXPECT_TRUE(animator->GetBool("gear"));
}

TEST_F(AnimatorTest, ClipEventsOfTheCurrentStateReachTheObject) {
  auto intro = AnimationClip::Create("Intro", 2);
  intro->AddEvent({1.5f, "IntroDone"});
  animator->AddState("Intro", intro);
  // Set before any frame has run, so Intro plays from frame 1 although Idle was added first. Its
  // event at 1.5 s falls on frame 90.
  animator->SetDefaultState("Intro");
  Engine::Run(120);
  EXPECT_EQ(heard, (std::vector<std::string>{"finished@90"}));
}

}  // namespace
