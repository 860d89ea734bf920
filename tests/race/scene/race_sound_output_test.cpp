// What the desktop's speakers get of a race: a voice for each car's engine
// note, as loud as the player's sound option says, gone with the race.

#include <gtest/gtest.h>

#include <vector>

#include "core/options.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/window/sound_output.h"
#include "race/audio/car_audio.h"
#include "race/scene/race_scene_support.h"

namespace {

using namespace race_scene;
using engine::Engine;
using engine::SoundOutput;

class RaceSoundOutputTest : public RaceSceneTest {
 protected:
  static RaceControl* StartRaceScene() {
    Race::SetNew(MakeRace(MakeOpponent(kStreetCar, 230, 0.97f)), PlayerCarParams());
    RaceControl* control = StartScene();
    if (control) StartWithAI(*control);
    for (int i = 0; i < 60; ++i) Engine::Step();
    return control;
  }
};

TEST_F(RaceSoundOutputTest, TheSoundOptionSetsHowLoudTheEnginesSound) {
  struct Case {
    float option;
    float voiceVolume;  // the event's 2.0 scaled by the option
  };
  const Case cases[] = {{1, 2}, {0.5f, 1}, {0.2f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Options::SetSoundVolume(c.option);
    RaceControl* control = StartRaceScene();
    ASSERT_TRUE(control);
    const std::vector<engine::EngineTone::Voice> voices = SoundOutput::Voices();
    ASSERT_EQ(voices.size(), 2u) << "the player's car and the opponent's";
    for (const engine::EngineTone::Voice& voice : voices) {
      EXPECT_FLOAT_EQ(voice.volume, c.voiceVolume);
      EXPECT_GT(voice.rpm, 1000);
    }
    EXPECT_EQ(voices[0].rpm,
              engine::RefCast<CarAudio>(control->player.car->carAudio)->EngineSound()->GetParameter("rpm"));
  }
}

TEST_F(RaceSoundOutputTest, MutingOrTheOptionOffSilencesTheRace) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  // Changed mid-race (the offerwall mutes everything), it reaches the voices at once.
  Options::SetMute(true);
  for (const engine::EngineTone::Voice& voice : SoundOutput::Voices()) EXPECT_EQ(voice.volume, 0);
  Options::SetMute(false);
  for (const engine::EngineTone::Voice& voice : SoundOutput::Voices()) EXPECT_FLOAT_EQ(voice.volume, 2);
  // The listener's level still applies on top.
  engine::AudioListener::SetVolume(0.5f);
  for (const engine::EngineTone::Voice& voice : SoundOutput::Voices()) EXPECT_FLOAT_EQ(voice.volume, 1);
  engine::AudioListener::SetVolume(1);

  // With the sound option off when the race is set up, there is nothing to hear.
  Options::SetSoundEnabled(false);
  StartRaceScene();
  EXPECT_TRUE(SoundOutput::Voices().empty());
}

TEST_F(RaceSoundOutputTest, PauseAndLeavingTheRaceStopTheVoices) {
  RaceControl* control = StartRaceScene();
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  control->Pause();
  EXPECT_TRUE(SoundOutput::Voices().empty());
  control->Unpause();
  EXPECT_EQ(SoundOutput::Voices().size(), 2u);

  engine::SceneManager::RegisterScene("SoundOutputTestElsewhere", [] {});
  engine::SceneManager::LoadScene("SoundOutputTestElsewhere");
  Engine::Step();
  EXPECT_TRUE(SoundOutput::Voices().empty()) << "no engine note left sounding in the next scene";
}

}  // namespace
