/*
 * Runs a car's sound component against the engine's audio and reads back what it set: event
 * parameters, volumes, clips and play counts. DressedAudio supplies the sources, Init applies the
 * nitro stage and starts the engine event, and stepped frames then move the smoothed engine speed
 * and load towards their targets. Pause and race-end events are fired by hand, and the component
 * hears them only after its first frame. The sound options are shared state, read at set-up and
 * followed afterwards for volume.
 */
#include "race/audio/car_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "race/audio/car_audio_support.h"
#include "core/options.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_middleware.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "race/control/race_control.h"
#include "support/engine_fixture.h"

namespace {

using car_audio_test::DressedAudio;
using car_audio_test::Plays;
using engine::Engine;

class CarAudioTest : public EngineTest {
 protected:
  // A car's sound set up for nitro stage `nitroLevel`, its first frame run.
  CarAudio* SetUpAudio(int32_t nitroLevel = 1, const char* name = "Car") {
    // No frame is stepped here, so a test that fires race events must call Engine::Step first to
    // have the car subscribed.
    CarAudio* audio = DressedAudio(*engine::GameObject::Create(name));
    audio->Init(nitroLevel, true);
    return audio;
  }
};

TEST_F(CarAudioTest, EngineSpeedIsSmoothedPerFrameAndSlowedByTheTimeScale) {
  // rpmSmooth 0.25 and loadSmooth 0.1; the car asks for 4000 from standstill.
  // "rpm" = clamp(time scale, 0.6, 1) × (smoothed × 0.8 + 200).
  struct Case {
    float timeScale;
    float rpmAfter1;
    float rpmAfter2;
  };
  // At scale 1 the first frame smooths 0 to 1000, giving 1000 × 0.8 + 200 = 1000. The second adds
  // a quarter of the remaining 3000, giving 1750 × 0.8 + 200 = 1600. At 0.3 the clamp makes the
  // factor 0.6, hence 600 and 960.
  const Case cases[] = {
      {1, 1000, 1600},
      {0.3f, 600, 960},         // slow motion sounds slower, but never below 0.6
      {0.1733f, 600, 960},      // the close-finish slow motion
      {0.8f, 800, 1280},
      {2, 1000, 1600},          // fast forward does not raise it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    CarAudio* audio = SetUpAudio();
    engine::SoundEvent* sound = audio->EngineSound();
    ASSERT_TRUE(sound);
    audio->targetRpm = 4000;
    Engine::Step();
    // The same 1000 at each time scale: the smoothing counts frames, and the scale touches only
    // the parameter sent to the event.
    EXPECT_FLOAT_EQ(audio->smoothedRpm, 1000);
    EXPECT_FLOAT_EQ(sound->GetParameter("rpm"), c.rpmAfter1);
    // The load rises while the note lags behind the engine: 0.1 × 18.6.
    EXPECT_FLOAT_EQ(sound->GetParameter("load"), 1.86f);
    Engine::Step();
    EXPECT_FLOAT_EQ(sound->GetParameter("rpm"), c.rpmAfter2);
    // The expected loads fit a target of 0.6 + 0.006 × lag. A lag of 3000 gives 18.6 and a lag of
    // 2250 gives 14.1, so the second frame reaches 1.86 + 0.1 × (14.1 − 1.86) = 3.084.
    EXPECT_FLOAT_EQ(sound->GetParameter("load"), 3.084f);
    // Once it has caught up, the load settles at 0.6.
    for (int i = 0; i < 300; ++i) Engine::Step();
    const float slow = std::clamp(c.timeScale, 0.6f, 1.0f);
    // Settled at the target, the note is 4000 × 0.8 + 200 = 3400 times the clamped scale, for
    // example 2040 at 0.3.
    EXPECT_NEAR(sound->GetParameter("rpm"), slow * 3400, 0.5f);
    EXPECT_NEAR(sound->GetParameter("load"), 0.6f, 1e-3f);
    engine::Destroy(audio->gameObject());
  }
}

TEST_F(CarAudioTest, InitPicksTheNitroClipOfTheStageAndStartsTheEngineOnce) {
  struct Case {
    int32_t level;
    const char* clip;  // null: the authored one stays
  };
  // Stages of zero or less keep the clip the source came with, stage 1 takes the two-second clip,
  // and from stage 2 up it is the three-second one.
  const Case cases[] = {{0, nullptr}, {-1, nullptr}, {1, "Sounds/snd_nitro2sec"}, {2, "Sounds/snd_nitro3sec"},
                        {5, "Sounds/snd_nitro3sec"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    CarAudio* audio = DressedAudio(*engine::GameObject::Create("Car"));
    const auto authored = audio->nitroSource->source->clip();
    audio->Init(c.level, true);
    EXPECT_EQ(audio->nitroSource->source->clip(),
              c.clip ? engine::Resources::LoadAudioClip(c.clip) : authored);
    ASSERT_TRUE(audio->EngineSound());
    EXPECT_EQ(audio->EngineSound()->eventName(), "V8");
    EXPECT_TRUE(audio->EngineSound()->isPlaying());
    EXPECT_FLOAT_EQ(audio->EngineSound()->volume(), 2.0f);
    EXPECT_FLOAT_EQ(audio->rpmOffset, 200);
    EXPECT_FLOAT_EQ(audio->rpmScale, 0.8f);
    engine::Destroy(audio->gameObject());
    Engine::Step();
  }
  // A second set-up of one car keeps one event, not two sounding at once.
  CarAudio* audio = SetUpAudio();
  audio->Init(1, true);
  // Five cars from the loop and this one make six, as the events of destroyed cars are still
  // listed. A second event made by the repeated Init would make seven.
  EXPECT_EQ(engine::AudioMiddleware::InstancesOf("V8").size(), 6u);
  // The repeated Init starts the same event again, so its count rises instead of a new event
  // appearing.
  EXPECT_EQ(audio->EngineSound()->startCount(), 2);

  // A scene that names another event gets it.
  CarAudio* other = DressedAudio(*engine::GameObject::Create("Other"));
  other->eventName = "Diesel";
  other->Init(0, true);
  EXPECT_EQ(engine::AudioMiddleware::InstancesOf("Diesel").size(), 1u);
}

TEST_F(CarAudioTest, WithTheSoundOffNoEngineRunsButTheOneShotsPlayAtTheOptionVolume) {
  // Must come before the set-up, since Init reads the option then and clears useEngine for good.
  Options::SetSoundEnabled(false);
  CarAudio* audio = SetUpAudio();
  EXPECT_FALSE(audio->useEngine);
  EXPECT_FALSE(audio->EngineSound());
  EXPECT_TRUE(engine::AudioMiddleware::InstancesOf("V8").empty());
  audio->targetRpm = 5000;
  Engine::Step();
  // Without an engine event the smoothing does not run at all, so the value stays at its initial
  // zero.
  EXPECT_EQ(audio->smoothedRpm, 0);
  // Turning the sound on later does not start it: the set-up has decided.
  Options::SetSoundEnabled(true);
  Engine::Step();
  EXPECT_TRUE(engine::AudioMiddleware::InstancesOf("V8").empty());

  audio->PlayGearShift();
  audio->PlayWheelspin2();
  audio->StartNitro();
  audio->PlayExhaust();
  EXPECT_EQ(Plays(audio->gearShiftSource), 1);
  EXPECT_EQ(Plays(audio->wheelspinSource2), 1);
  EXPECT_EQ(Plays(audio->nitroSource), 1);
  EXPECT_EQ(Plays(audio->exhaustSource), 1);

  // A scene that leaves the engine off never starts one.
  Options::SetSoundVolume(1);
  CarAudio* quiet = DressedAudio(*engine::GameObject::Create("Quiet"));
  quiet->useEngine = false;
  quiet->Init(0, true);
  EXPECT_FALSE(quiet->EngineSound());
}

TEST_F(CarAudioTest, TheSoundOptionSetsTheLevelOfEveryCarSound) {
  Options::SetSoundVolume(0.5f);
  engine::GameObject& car = *engine::GameObject::Create("Car");
  auto* audio = car.AddComponent<CarAudio>();
  audio->useEngine = true;
  audio->gearShiftSource = car_audio_test::OneShot(car, "GearShift", car_audio_test::Clip("Sounds/Test/g", 1), 0.8f);
  audio->Init(0, true);
  // The engine's own level is 2, so half the option gives 1.0. The gear shift was authored at 0.8,
  // which gives 0.4.
  EXPECT_FLOAT_EQ(audio->EngineSound()->volume(), 1.0f);
  EXPECT_FLOAT_EQ(audio->gearShiftSource->Volume(), 0.4f);
  // A one-shot's own level on top, never above full.
  audio->gearShiftSource->SetVolume(2);
  // The three levels multiply, 2 × 0.8 × 0.5 = 0.8. With 4 the product is 1.6, which is cut to 1.
  EXPECT_FLOAT_EQ(audio->gearShiftSource->Volume(), 0.8f);
  audio->gearShiftSource->SetVolume(4);
  EXPECT_FLOAT_EQ(audio->gearShiftSource->Volume(), 1.0f);
  audio->gearShiftSource->SetVolume(1);

  Options::SetSoundVolume(0.25f);
  EXPECT_FLOAT_EQ(audio->EngineSound()->volume(), 0.5f);
  EXPECT_FLOAT_EQ(audio->gearShiftSource->Volume(), 0.2f);
  Options::SetMute(true);
  EXPECT_EQ(audio->EngineSound()->volume(), 0);
  EXPECT_EQ(audio->gearShiftSource->Volume(), 0);
  Options::SetMute(false);
  // Muting leaves the stored option alone, so the former level of 0.25 × 2 returns.
  EXPECT_FLOAT_EQ(audio->EngineSound()->volume(), 0.5f);

  // Once the race will end the engine stays silent, whatever the option does.
  Engine::Step();
  RaceControl::WillEndEvent().Fire();
  EXPECT_EQ(audio->EngineSound()->volume(), 0);
  Options::SetSoundVolume(1);
  EXPECT_EQ(audio->EngineSound()->volume(), 0);
  // The race end silences the engine through its volume; the event itself goes on running.
  EXPECT_TRUE(audio->EngineSound()->isPlaying());
}

TEST_F(CarAudioTest, PauseHoldsTheNitroAndTheEngineAndResumeCarriesOn) {
  CarAudio* audio = SetUpAudio(1);  // a 2 s nitro clip
  Engine::Step();                   // subscribed at its first frame
  engine::SoundEvent& sound = *audio->EngineSound();
  const engine::AudioSource& nitro = *audio->nitroSource->source;

  audio->StartNitro();
  for (int i = 0; i < 30; ++i) Engine::Step();
  const float at = nitro.time();
  // 30 frames are half a second into the clip; 0.4 leaves some slack.
  EXPECT_GT(at, 0.4f);
  RaceControl::PausedEvent().Fire(true);
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_FALSE(nitro.isPlaying());
  for (int i = 0; i < 30; ++i) Engine::Step();
  EXPECT_EQ(nitro.time(), at);
  RaceControl::PausedEvent().Fire(false);
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_TRUE(nitro.isPlaying());
  Engine::Step();
  EXPECT_GT(nitro.time(), at) << "carries on from where it stood";
  // Still one start: resuming continues the held sound and does not play it anew.
  EXPECT_EQ(Plays(audio->nitroSource), 1);

  // A nitro sound that ended before the pause stays silent after it.
  for (int i = 0; i < 200 && nitro.isPlaying(); ++i) Engine::Step();
  ASSERT_FALSE(nitro.isPlaying());
  RaceControl::PausedEvent().Fire(true);
  RaceControl::PausedEvent().Fire(false);
  // Resume wakes only what the pause itself stopped, otherwise each pause would replay a finished
  // nitro.
  EXPECT_FALSE(nitro.isPlaying());

  // The siren pauses and plays again with the race.
  CarAudio::RegisterStandInSirenTemplate();
  audio->SpawnSiren();
  ASSERT_TRUE(audio->sirenSource);
  RaceControl::PausedEvent().Fire(true);
  EXPECT_FALSE(audio->sirenSource->IsPlaying());
  RaceControl::PausedEvent().Fire(false);
  EXPECT_TRUE(audio->sirenSource->IsPlaying());
}

TEST_F(CarAudioTest, ExhaustPopsDrawFromTheClipsOrKeepTheAuthoredOne) {
  CarAudio* audio = SetUpAudio();
  const auto authored = audio->exhaustSource->source->clip();
  for (int i = 0; i < 20; ++i) {
    audio->PlayExhaust();
    const auto clip = audio->exhaustSource->source->clip();
    // The draw may give either clip, so the check accepts both and fixes no order.
    EXPECT_TRUE(clip == audio->exhaustClips[0] || clip == audio->exhaustClips[1]);
    EXPECT_TRUE(audio->exhaustSource->IsPlaying());
  }
  audio->exhaustClips.clear();
  // The draws above replaced the source's clip. With an empty list PlayExhaust plays whatever the
  // source holds, so the authored clip is put back first.
  audio->exhaustSource->SetClip(authored);
  audio->PlayExhaust();
  EXPECT_EQ(audio->exhaustSource->source->clip(), authored);
  EXPECT_TRUE(audio->exhaustSource->IsPlaying());

  // Without sources the one-shots do nothing.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<CarAudio>();
  bare->PlayGearShift();
  bare->PlayExhaust();
  bare->PlayWheelspin2();
  bare->StartNitro();
  bare->OnPause(true);
  bare->OnPause(false);
  bare->RaceWillEnd();
  SUCCEED();
}

TEST_F(CarAudioTest, AnEngineSpeedThatIsNotANumberLeavesTheNoteWhereItWas) {
  CarAudio* audio = SetUpAudio();
  engine::SoundEvent& sound = *audio->EngineSound();
  audio->targetRpm = 3000;
  // Five frames bring the speed to about 2288 of 3000. The note is still rising, so an unchanged
  // value below shows that it was held, and there is room left for it to rise again.
  for (int i = 0; i < 5; ++i) Engine::Step();
  const float rpm = sound.GetParameter("rpm");
  engine::LogCapture capture;
  audio->targetRpm = std::numeric_limits<float>::quiet_NaN();
  for (int i = 0; i < 5; ++i) Engine::Step();
  EXPECT_EQ(sound.GetParameter("rpm"), rpm);
  // Each frame builds on the last smoothed value, so a single NaN let in would stay there for
  // good.
  EXPECT_TRUE(std::isfinite(audio->smoothedRpm));
  EXPECT_TRUE(std::isfinite(audio->smoothedLoad));
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u) << "one line, not one a frame";
  audio->targetRpm = 3000;
  Engine::Step();
  EXPECT_GT(sound.GetParameter("rpm"), rpm) << "and it follows again";
}

TEST_F(CarAudioTest, SmoothingFractionsOutsideZeroToOneAreClamped) {
  struct Case {
    float given;
    float used;
  };
  // A fraction of 1 jumps straight to the target and 0 never moves. NaN cannot be ordered against
  // the limits and becomes 1, which means no smoothing.
  const Case cases[] = {{0.25f, 0.25f}, {2.5f, 1}, {-0.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    CarAudio* audio = DressedAudio(*engine::GameObject::Create("Car"));
    audio->rpmSmooth = c.given;
    audio->loadSmooth = c.given;
    engine::LogCapture capture;
    audio->Init(0, true);
    EXPECT_EQ(audio->rpmSmooth, c.used);
    EXPECT_EQ(audio->loadSmooth, c.used);
    // NaN compares unequal even to itself, so that case also expects two warnings, one for each of
    // the two fractions.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.given == c.used ? 0u : 2u);
    audio->targetRpm = 5000;
    for (int i = 0; i < 100; ++i) Engine::Step();
    EXPECT_TRUE(std::isfinite(audio->EngineSound()->GetParameter("rpm")));
    // Unclamped, 2.5 would take the first frame from 0 to 12500, far beyond 5000.
    EXPECT_LE(audio->smoothedRpm, 5000) << "never past the target";
    engine::Destroy(audio->gameObject());
  }
}

TEST_F(CarAudioTest, DestroyingTheCarEndsItsEngineSound) {
  CarAudio* audio = SetUpAudio();
  // This frame subscribes the car to the race events, without which the subscriber checks at the
  // end would prove nothing.
  Engine::Step();
  // Holding a share of the event keeps it alive, so its state can still be read after the car is
  // gone.
  std::shared_ptr<engine::SoundEvent> sound = engine::AudioMiddleware::InstancesOf("V8").front();
  engine::Destroy(audio->gameObject());
  Engine::Step();
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_TRUE(sound->isReleased());
  // And it no longer hears the race's events.
  RaceControl::PausedEvent().Fire(false);
  RaceControl::WillEndEvent().Fire();
  EXPECT_FALSE(RaceControl::PausedEvent().HasSubscribers());
  EXPECT_FALSE(RaceControl::WillEndEvent().HasSubscribers());
}

}  // namespace
