// The race scene's sounds as a race runs: the engine note of each car, the
// one-shots of the launch, shifts and nitro, pause, the end and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_middleware.h"
#include "engine/engine.h"
#include "engine/world/time.h"
#include "race/audio/ambient_audio.h"
#include "race/audio/car_audio.h"
#include "race/audio/menu_audio.h"
#include "race/scene/race_scene_support.h"

namespace {

using namespace race_scene;
using engine::Engine;

int Plays(const engine::Ref<CarAudioSource>& source) { return source->source->playCount(); }

class RaceAudioTest : public RaceSceneTest {
 protected:
  static RaceControl* StartRaceScene() {
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 230, 0.97f)), PlayerCarParams());
    return StartScene();
  }
};

TEST_F(RaceAudioTest, TheSceneGivesEachCarItsSoundsAndStartsItsEngine) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  for (Car* car : {control->player.car.Get(), control->opponent.car.Get()}) {
    SCOPED_TRACE(car->name());
    CarAudio* audio = engine::RefCast<CarAudio>(car->carAudio).Get();
    ASSERT_TRUE(audio);
    for (const engine::Ref<CarAudioSource>* source :
         {&audio->nitroSource, &audio->gearShiftSource, &audio->wheelspinSource2, &audio->exhaustSource}) {
      ASSERT_TRUE(*source);
      ASSERT_TRUE((*source)->source);
      EXPECT_TRUE((*source)->source->clip());
      EXPECT_FALSE((*source)->IsPlaying()) << "nothing before the race";
    }
    EXPECT_FALSE(audio->exhaustClips.empty());
    ASSERT_TRUE(audio->EngineSound());
    EXPECT_TRUE(audio->EngineSound()->isPlaying());
  }
  EXPECT_EQ(engine::AudioMiddleware::InstancesOf("V8").size(), 2u);
  EXPECT_TRUE(control->evenEndingAudio->Source());
  EXPECT_TRUE(control->unevenEndingAudio->Source());
  // The race's popups can click.
  ASSERT_TRUE(MenuAudio::instance);
  EXPECT_TRUE(MenuAudio::instance->buttonSoundSource->Clip());
  EXPECT_FALSE(MenuAudio::instance->musicSource->IsPlaying()) << "no menu music in a race";
}

TEST_F(RaceAudioTest, TheEngineNoteFollowsTheCarAtEveryTimeScale) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  Car& car = *control->player.car;
  CarAudio& audio = *engine::RefCast<CarAudio>(car.carAudio);
  engine::SoundEvent& sound = *audio.EngineSound();

  // A stretch of race at each time scale: "rpm" is the smoothed engine speed
  // scaled and offset, slowed with the game but never below 0.6 of it.
  struct Case {
    float timeScale;
    float slowdown;
  };
  const Case cases[] = {{1, 1}, {0.3f, 0.6f}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    for (int frame = 0; frame < 60; ++frame) {
      const float before = audio.smoothedRpm;
      Engine::Step();
      EXPECT_FLOAT_EQ(sound.GetParameter("rpm"), c.slowdown * (audio.smoothedRpm * 0.8f + 200)) << frame;
      EXPECT_FLOAT_EQ(sound.GetParameter("load"), audio.smoothedLoad) << frame;
      // Each frame closes a quarter of the gap to what the car wrote.
      EXPECT_FLOAT_EQ(audio.smoothedRpm, before + (car.RPM() - before) * 0.25f) << frame;
    }
  }
  engine::Time::SetTimeScale(1);
}

TEST_F(RaceAudioTest, LaunchShiftsAndNitroPlayTheirSoundsAndTheNoteDropsAtAShift) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  Car& car = *control->player.car;
  CarAudio& audio = *engine::RefCast<CarAudio>(car.carAudio);
  CarAudio& rival = *engine::RefCast<CarAudio>(control->opponent.car->carAudio);
  engine::SoundEvent& sound = *audio.EngineSound();
  // The launch happened inside StartRace.
  EXPECT_EQ(Plays(audio.wheelspinSource2), 1);
  EXPECT_EQ(Plays(rival.wheelspinSource2), 1);

  int32_t shifts = 1;  // the launch
  int32_t lastGear = car.GearNum();
  std::vector<int32_t> shiftFrames;
  std::vector<float> notes;
  StepUntil(
      [&] {
        notes.push_back(sound.GetParameter("rpm"));
        if (car.GearNum() != lastGear) {
          ++shifts;
          lastGear = car.GearNum();
          shiftFrames.push_back(static_cast<int32_t>(notes.size()) - 1);
          // The shift sound comes with the shift, not later.
          EXPECT_EQ(Plays(audio.gearShiftSource), shifts);
        }
        return control->state == RaceControlState::Finished;
      },
      60 * 120, "finish");

  EXPECT_GE(shifts, 4);
  EXPECT_EQ(Plays(audio.gearShiftSource), shifts);
  // Every gear change that has completed popped the exhaust.
  EXPECT_GE(Plays(audio.exhaustSource), shifts - 1);
  EXPECT_LE(Plays(audio.exhaustSource), shifts);
  EXPECT_EQ(Plays(audio.nitroSource), 1);
  EXPECT_EQ(Plays(audio.wheelspinSource2), 1);
  // Only the player's car sounds its gear changes.
  EXPECT_EQ(Plays(rival.gearShiftSource), 0);
  EXPECT_GE(Plays(rival.exhaustSource), 3);
  EXPECT_EQ(Plays(rival.nitroSource), 1);

  // After each upshift the note comes down: the engine speed falls in the
  // higher gear and the smoothing follows it within a few frames.
  ASSERT_GE(shiftFrames.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const size_t at = static_cast<size_t>(shiftFrames[i]);
    ASSERT_LT(at + 12, notes.size());
    EXPECT_LT(notes[at + 12], notes[at]) << "shift " << i + 1;
  }
}

TEST_F(RaceAudioTest, PauseStopsTheEnginesAndTheEndSilencesThem) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  for (int i = 0; i < 30; ++i) Engine::Step();
  engine::SoundEvent& player = *engine::RefCast<CarAudio>(control->player.car->carAudio)->EngineSound();
  engine::SoundEvent& rival = *engine::RefCast<CarAudio>(control->opponent.car->carAudio)->EngineSound();
  control->pauseAllowed = true;
  control->Pause();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(rival.isPlaying());
  control->Unpause();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(rival.isPlaying());

  int32_t willEnd = 0;
  engine::Subscription subscription = RaceControl::WillEndEvent().Subscribe([&willEnd] { ++willEnd; });
  RunToTheEnd(*control);
  ASSERT_EQ(willEnd, 1) << "the end camera took over";
  EXPECT_EQ(player.volume(), 0);
  EXPECT_EQ(rival.volume(), 0);
}

TEST_F(RaceAudioTest, LeavingTheSceneEndsBothEngineSounds) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  StartWithAI(*control);
  for (int i = 0; i < 30; ++i) Engine::Step();
  engine::SceneManager::RegisterScene("AudioTestElsewhere", [] {});
  engine::SceneManager::LoadScene("AudioTestElsewhere");
  Engine::Step();
  Engine::Step();
  const auto sounds = engine::AudioMiddleware::InstancesOf("V8");
  ASSERT_EQ(sounds.size(), 2u);
  for (const auto& sound : sounds) {
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(sound->isReleased());
  }
  // The ambience goes on across the load.
  ASSERT_TRUE(AmbientAudio::Instance());
  EXPECT_TRUE(AmbientAudio::Instance()->carrierMode);
}

}  // namespace
