/*
 * Drives the ambience through its switches between the menu loop and the race loop, one engine
 * frame at a time, and reads the result from the volumes, play states and play counts of the two
 * sources. A switch takes about two seconds: the loop in use fades out first, then the other fades
 * in. The fixture fetches the shared instance once, and the tests ask it for the race with
 * SetForCarrier or for the menu with Reset. How long a fade lasts is measured by counting frames
 * until its tween is gone.
 */
#include "race/audio/ambient_audio.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

// One tween id covers both halves of a switch, so this stays true from the fade out to the end of
// the fade in.
bool Fading() { return engine::Tweens::IsAnimated(engine::TweenId(std::string(AmbientAudio::kFadeTweenId))); }

// Frames of 1/60 s until the switch's fade is over; at most 5 s of them.
int StepUntilFaded() {
  // Returns 0 when no fade is running. At the cap it records a failure but still returns 300, so
  // the caller's own checks run as well.
  int frames = 0;
  for (; frames < 300 && Fading(); ++frames) Engine::Step();
  EXPECT_FALSE(Fading()) << "the fade never ended";
  return frames;
}

int Plays(const engine::Ref<ImprovedAudioSource>& source) { return source->Source()->playCount(); }

class AmbientAudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AmbientAudio::RegisterStandInTemplate();
    ambience = AmbientAudio::Instance();
    // A fatal failure here keeps the test body from running, so the tests can use the pointer
    // unchecked.
    ASSERT_TRUE(ambience);
    Engine::Step();
  }
  AmbientAudio* ambience = nullptr;
};

TEST_F(AmbientAudioTest, MadeOnceKeptAcrossScenesMenuLoopOnRaceLoopSilent) {
  EXPECT_EQ(AmbientAudio::Instance(), ambience);
  EXPECT_EQ(ambience->gameObject().name, "_Ambient");
  EXPECT_FALSE(ambience->carrierMode);
  EXPECT_TRUE(ambience->ambientSource->IsPlaying());
  EXPECT_FALSE(ambience->carrierSource->IsPlaying());
  EXPECT_EQ(ambience->carrierSource->Volume(), 0);
  engine::SceneManager::RegisterScene("AmbientTestElsewhere", [] {});
  engine::SceneManager::LoadScene("AmbientTestElsewhere");
  Engine::Step();
  EXPECT_EQ(AmbientAudio::Instance(), ambience);
}

TEST_F(AmbientAudioTest, SwitchingToTheRaceFadesTheMenuLoopOutThenTheRaceLoopIn) {
  ambience->SetForCarrier();
  EXPECT_TRUE(ambience->carrierMode);
  EXPECT_TRUE(ambience->carrierSource->IsPlaying()) << "at once";
  // The switch takes about 120 frames, 60 for each half; 61 frames end just past the middle, which
  // is why about 60 remain below.
  for (int i = 0; i < 61; ++i) Engine::Step();
  // One second: the menu loop is out, the race loop not yet in.
  EXPECT_NEAR(ambience->ambientSource->Volume(), 0, 1e-3f);
  EXPECT_LT(ambience->carrierSource->Volume(), 0.05f);
  const int rest = StepUntilFaded();
  EXPECT_NEAR(rest, 60, 2);
  EXPECT_EQ(ambience->carrierSource->Volume(), 1);
  EXPECT_TRUE(ambience->carrierSource->IsPlaying());
  EXPECT_FALSE(ambience->ambientSource->IsPlaying()) << "stopped once silent";

  // And back when the finish shows.
  ambience->Reset();
  EXPECT_TRUE(ambience->ambientSource->IsPlaying());
  StepUntilFaded();
  EXPECT_EQ(ambience->ambientSource->Volume(), 1);
  EXPECT_EQ(ambience->carrierSource->Volume(), 0);
  EXPECT_FALSE(ambience->carrierSource->IsPlaying());
}

TEST_F(AmbientAudioTest, ASwitchToWhereItAlreadyIsDoesNothing) {
  // Reset with no race before it.
  ambience->Reset();
  EXPECT_FALSE(Fading());
  EXPECT_EQ(Plays(ambience->ambientSource), 1) << "only its own start";
  EXPECT_EQ(ambience->ambientSource->Volume(), 1);

  // Twice in a row: one fade, not restarted by the second call.
  ambience->SetForCarrier();
  for (int i = 0; i < 30; ++i) Engine::Step();
  ambience->SetForCarrier();
  EXPECT_EQ(Plays(ambience->carrierSource), 1);
  // 30 of the 120 frames were spent before the second call, leaving 90. A restarted fade would
  // need about 120 again.
  EXPECT_NEAR(StepUntilFaded(), 90, 2);
  EXPECT_EQ(ambience->carrierSource->Volume(), 1);
}

TEST_F(AmbientAudioTest, AReverseSwitchMidFadeStartsFromTheVolumesItFinds) {
  ambience->SetForCarrier();
  // 90 frames is halfway through the second half, so the race loop is audible but not yet full;
  // the two assertions make sure of that before the reversal.
  for (int i = 0; i < 90; ++i) Engine::Step();
  const float raceLoop = ambience->carrierSource->Volume();
  ASSERT_GT(raceLoop, 0.1f);
  ASSERT_LT(raceLoop, 0.99f);
  ambience->Reset();
  Engine::Step();
  EXPECT_LE(ambience->carrierSource->Volume(), raceLoop) << "from where it was, down";
  EXPECT_GT(ambience->carrierSource->Volume(), 0.05f);
  // The menu loop had already faded to silence, and it stays there until the race loop has gone
  // down again.
  EXPECT_EQ(ambience->ambientSource->Volume(), 0) << "the menu loop waits its turn";
  StepUntilFaded();
  EXPECT_EQ(ambience->ambientSource->Volume(), 1);
  EXPECT_TRUE(ambience->ambientSource->IsPlaying());
  EXPECT_FALSE(ambience->carrierSource->IsPlaying());
}

// Asks for the race ambience when it starts, as the race controller does.
class Switcher : public engine::Behaviour {
 protected:
  void Start() override { AmbientAudio::Instance()->SetForCarrier(); }
};

TEST_F(AmbientAudioTest, TheFadeOutlivesTheSceneThatAskedForIt) {
  engine::SceneManager::RegisterScene("AmbientTestRace", [] {
    engine::GameObject::Create("Controller")->AddComponent<Switcher>();
  });
  engine::SceneManager::RegisterScene("AmbientTestMenu", [] {});
  engine::SceneManager::LoadScene("AmbientTestRace");
  Engine::Step();
  Engine::Step();
  ASSERT_TRUE(ambience->carrierMode);
  // About a quarter of the way in, the menu loop is still fading out when the scene holding the
  // Switcher is replaced.
  for (int i = 0; i < 30; ++i) Engine::Step();
  engine::SceneManager::LoadScene("AmbientTestMenu");
  Engine::Step();
  StepUntilFaded();
  EXPECT_EQ(ambience->carrierSource->Volume(), 1);
  EXPECT_FALSE(ambience->ambientSource->IsPlaying());
}

}  // namespace
