/*
 * Checks the bookkeeping of simulated sound: play position, play state and recorded calls, with no
 * audible output involved. Sources move their position forward as Engine::Step or Engine::Run
 * passes frame time, so a test sets a source up, plays it, steps and compares seconds. The
 * middleware tests do the same for named event instances, whose parameter changes are logged with
 * the frame they came in. Rejected input is checked through captured log lines and through values
 * that stay unchanged.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>

#include "engine/audio/audio_middleware.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Clip(float seconds) { return std::make_shared<AudioClip>(AudioClip{"clip", seconds}); }

class AudioSourceTest : public EngineTest {
 protected:
  // The clip is set after AddComponent has returned, so the source has nothing to start with on
  // awake and stays silent until the test calls Play.
  AudioSource* MakeSource(float clipSeconds, bool loop = false) {
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    source->SetClip(Clip(clipSeconds));
    source->SetLoop(loop);
    return source;
  }
};

// Frames of 0.25 s keep the sums exact.
struct PlayTimeCase {
  const char* name;
  float timeScale;
  float pitch;
  bool scaledTime;
  float expected;  // after 4 frames
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const PlayTimeCase& c, std::ostream* os) { *os << c.name; }

class AudioPlayTimeTest : public AudioSourceTest, public ::testing::WithParamInterface<PlayTimeCase> {};

TEST_P(AudioPlayTimeTest, AdvancesWithTheFrame) {
  const PlayTimeCase& c = GetParam();
  // The clip is much longer than the one second stepped, so the end of the clip can't affect the
  // result.
  AudioSource* source = MakeSource(10);
  source->SetPitch(c.pitch);
  source->SetUsesScaledTime(c.scaledTime);
  Time::SetTimeScale(c.timeScale);
  source->Play();
  // The expected position is frames × frame time × pitch, times the time scale if the source uses
  // scaled time. SlowMotion gives 4 × 0.25 × 0.5 = 0.5, while RealTimeWhilePaused ignores the zero
  // scale and reaches 1.
  Engine::Run(4, 0.25f);
  EXPECT_FLOAT_EQ(source->time(), c.expected);
  // Holds for GamePaused too: a zero time scale freezes the position but doesn't stop the source.
  EXPECT_TRUE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioPlayTimeTest,
    ::testing::Values(PlayTimeCase{"Normal", 1, 1, true, 1}, PlayTimeCase{"SlowMotion", 0.5f, 1, true, 0.5f},
                      PlayTimeCase{"GamePaused", 0, 1, true, 0}, PlayTimeCase{"RealTimeWhilePaused", 0, 1, false, 1},
                      PlayTimeCase{"HigherPitch", 1, 1.5f, true, 1.5f}),
    [](const ::testing::TestParamInfo<PlayTimeCase>& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, StopsAtTheClipEndUnlessLooping) {
  AudioSource* once = MakeSource(1);
  AudioSource* looped = MakeSource(1, true);
  once->Play();
  looped->Play();
  // Reaches 0.75 of the 1 second clip. The next step lands exactly on the end, which already
  // counts as finished and puts the position back to 0.
  Engine::Run(3, 0.25f);
  EXPECT_TRUE(once->isPlaying());
  Engine::Step(0.25f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->time(), 0);
  Engine::Run(2, 0.25f);
  EXPECT_TRUE(looped->isPlaying());
  // Six frames make 1.5 seconds, which wraps round the 1 second clip to 0.5.
  EXPECT_FLOAT_EQ(looped->time(), 0.5f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlacePlayDelayedWaits) {
  AudioSource* source = MakeSource(10);
  source->Play();
  Engine::Step(0.25f);
  source->Pause();
  Engine::Run(4, 0.25f);
  EXPECT_FALSE(source->isPlaying());
  source->Resume();
  Engine::Step(0.25f);
  // Only the frame before the pause and the one after the resume count: 0.25 + 0.25.
  EXPECT_FLOAT_EQ(source->time(), 0.5f);

  source->PlayDelayed(0.5f);
  // A delayed play reports itself as playing during the delay.
  EXPECT_TRUE(source->isPlaying());
  Engine::Run(3, 0.25f);
  // Two of the three frames use up the 0.5 second delay and one plays. The position starts again
  // from 0, not from the 0.5 reached before.
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  // Play and PlayDelayed count, Resume doesn't.
  EXPECT_EQ(source->playCount(), 2);

  AudioListener::SetPause(true);
  Engine::Step(0.25f);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, PlayOneShotIsRecordedAndLeavesThePlayStateAlone) {
  AudioSource* source = MakeSource(1);
  auto pop = Clip(0.2f);
  source->PlayOneShot(pop, 0.7f);
  ASSERT_EQ(source->oneShots().size(), 1u);
  EXPECT_EQ(source->oneShots()[0].clip, pop);
  EXPECT_EQ(source->oneShots()[0].volumeScale, 0.7f);
  EXPECT_FALSE(source->isPlaying());

  LogCapture capture;
  source->PlayOneShot(nullptr);
  // The null clip is refused with a warning and leaves no record.
  EXPECT_EQ(source->oneShots().size(), 1u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "PlayOneShot"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDeactivatingStops) {
  AudioSource* source = nullptr;
  {
    // Holds Awake and OnEnable back until the block ends, so the clip is in place when the source
    // decides whether to start.
    BuildScope scope;
    source = GameObject::Create("Ambience")->AddComponent<AudioSource>();
    source->SetClip(Clip(5));
  }
  EXPECT_TRUE(source->isPlaying());
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());

  // Without a clip there is nothing to play.
  auto* silent = GameObject::Create("Silent")->AddComponent<AudioSource>();
  silent->Play();
  EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, OnlySourcesOnActiveObjectsAdvanceWhateverWasSwitchedMeanwhile) {
  AudioSource* kept = MakeSource(10);
  AudioSource* cycled = MakeSource(10);
  AudioSource* parked = MakeSource(10);
  GameObject* parent = GameObject::Create("Parent");
  for (AudioSource* s : {kept, cycled, parked}) s->Play();
  Engine::Run(4, 0.25f);
  // Off and on again: stopped, then playing from the start on its own object.
  cycled->gameObject().SetActive(false);
  cycled->gameObject().SetActive(true);
  cycled->Play();
  parent->SetActive(false);
  // The object's own active flag is untouched. Moving it under an inactive parent is enough to
  // stop the source and clear its position.
  parked->transform().SetParent(&parent->transform());
  Engine::Run(2, 0.25f);
  // Kept ran all six frames, 1.5 seconds. Cycled counts only the two since its restart, 0.5
  // seconds.
  EXPECT_FLOAT_EQ(kept->time(), 1.5f);
  EXPECT_FLOAT_EQ(cycled->time(), 0.5f);
  EXPECT_FALSE(parked->isPlaying());
  EXPECT_FLOAT_EQ(parked->time(), 0);
}

class AudioMiddlewareTest : public EngineTest {};

TEST_F(AudioMiddlewareTest, EngineSoundEventRecordsWhatTheGameFeedsIt) {
  auto v8 = AudioMiddleware::CreateInstance("V8");
  ASSERT_NE(v8, nullptr);
  v8->Start();
  v8->SetVolume(2);
  Engine::Step();
  v8->SetParameter("rpm", 1000);
  v8->SetParameter("load", 0.6f);
  Engine::Step();
  v8->SetParameter("rpm", 1200);
  EXPECT_TRUE(v8->isPlaying());
  EXPECT_EQ(v8->volume(), 2);
  EXPECT_EQ(v8->GetParameter("rpm"), 1200);
  EXPECT_EQ(v8->GetParameter("load"), 0.6f);
  // A parameter that was never set reads as 0.
  EXPECT_EQ(v8->GetParameter("gear"), 0);
  // The log holds one entry per call, not per name, so rpm is in it twice.
  ASSERT_EQ(v8->parameterLog().size(), 3u);
  EXPECT_EQ(v8->parameterLog()[0].name, "rpm");
  // Set after the first step and before the second, so it is stamped with frame 1.
  EXPECT_EQ(v8->parameterLog()[0].frame, 1);
  EXPECT_EQ(v8->parameterLog()[2].frame, 2);
  v8->Stop(false);
  EXPECT_FALSE(v8->isPlaying());
  EXPECT_FALSE(v8->lastStopAllowedFadeout());
  // Stopping doesn't release: the instance is still listed under its name.
  EXPECT_EQ(AudioMiddleware::InstancesOf("V8").size(), 1u);
}

TEST_F(AudioSourceTest, NotANumberLeavesVolumeAndPitchAsTheyWere) {
  AudioSource* source = MakeSource(1);
  source->SetVolume(0.5f);
  source->SetPitch(1.5f);
  auto v8 = AudioMiddleware::CreateInstance("V8");
  v8->SetVolume(2);
  v8->SetParameter("rpm", 3000);
  LogCapture capture;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  source->SetVolume(nan);
  // Infinity is turned away like NaN.
  source->SetPitch(inf);
  v8->SetVolume(nan);
  v8->SetParameter("rpm", nan);
  EXPECT_EQ(source->volume(), 0.5f);
  EXPECT_EQ(source->pitch(), 1.5f);
  EXPECT_EQ(v8->volume(), 2);
  EXPECT_EQ(v8->GetParameter("rpm"), 3000);
  EXPECT_EQ(v8->parameterLog().size(), 1u);
  // One warning for each of the four refused calls. The refused parameter isn't logged either, so
  // the log keeps its single entry.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
  // Played on, it moves by the pitch it kept.
  source->Play();
  Engine::Step(0.25f);
  // One frame at the kept pitch: 0.25 × 1.5 = 0.375.
  EXPECT_FLOAT_EQ(source->time(), 0.375f);
}

TEST_F(AudioMiddlewareTest, ResetReleasesInstancesTheGameStillHolds) {
  auto v8 = AudioMiddleware::CreateInstance("V8");
  EXPECT_TRUE(AudioMiddleware::LoadBank("Master"));
  LogCapture capture;
  EXPECT_EQ(AudioMiddleware::CreateInstance(""), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "name"));

  Engine::Reset();
  EXPECT_TRUE(AudioMiddleware::instances().empty());
  EXPECT_FALSE(AudioMiddleware::IsBankLoaded("Master"));
  // The shared pointer keeps the instance usable as an object after the reset, but Start then only
  // logs a warning.
  v8->Start();
  EXPECT_FALSE(v8->isPlaying());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "after release"));
}

}  // namespace
