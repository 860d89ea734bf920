/*
 * Checks that a wrapped audio source plays at its own volume times the option for its type times
 * the volume authored on the engine source. Make builds the object with both components, and the
 * tests then change the static Options and read the engine source's volume in the next statement,
 * with no frame between, so a new level has to arrive at once. The last test leaves the engine
 * source out, and the calls then have to be harmless.
 */
#include "race/audio/improved_audio_source.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/options.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "support/engine_fixture.h"

namespace {

class ImprovedAudioSourceTest : public EngineTest {
 protected:
  // Built as a scene builds it: the type is set before the component wakes.
  static ImprovedAudioSource* Make(AudioType type, float authored) {
    ImprovedAudioSource* wrapped = nullptr;
    {
      // The inner braces close this scope before Make returns, so callers get a component that has
      // already woken and can check Initialized() without running a frame.
      engine::BuildScope scope;
      engine::GameObject* object = engine::GameObject::Create(type == AudioType::Music ? "Music" : "Sound");
      auto* source = object->AddComponent<engine::AudioSource>();
      source->SetClip(std::make_shared<engine::AudioClip>(engine::AudioClip{"clip", 10}));
      source->SetPlayOnAwake(false);
      source->SetVolume(authored);
      wrapped = object->AddComponent<ImprovedAudioSource>();
      wrapped->type = type;
    }
    return wrapped;
  }
};

TEST_F(ImprovedAudioSourceTest, LoudnessIsOwnVolumeTimesOptionTimesAuthoredVolume) {
  Options::SetSoundVolume(0.8f);
  ImprovedAudioSource* sound = Make(AudioType::Sound, 0.5f);
  ASSERT_TRUE(sound->Initialized());
  // The own volume starts at 1: 1 * 0.8 * 0.5 = 0.4. Halving it below gives 0.2.
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.4f);
  sound->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.2f);
  // The authored volume is read once, not again from the levelled source.
  sound->Init();
  // The engine source stands at 0.2 by now, so a second reading of it would show here as 0.2.
  EXPECT_FLOAT_EQ(sound->BaseVolume(), 0.5f);
  Options::SetSoundVolume(1);
  // 0.5 own * 1 option * 0.5 authored.
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.25f);

  // A volume that is not a number changes nothing.
  engine::LogCapture capture;
  sound->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(sound->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.25f);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(ImprovedAudioSourceTest, EachSourceFollowsTheOptionOfItsTypeUntilDestroyed) {
  ImprovedAudioSource* music = Make(AudioType::Music, 1);
  ImprovedAudioSource* sound = Make(AudioType::Sound, 1);
  music->Play();
  Options::SetMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(music->Source()->volume(), 0.5f) << "at once, while it plays";
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 1.0f) << "a sound ignores the music level";
  Options::SetSoundVolume(0.3f);
  EXPECT_FLOAT_EQ(music->Source()->volume(), 0.5f);
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.3f);
  Options::SetMute(true);
  EXPECT_EQ(music->Source()->volume(), 0);
  EXPECT_EQ(sound->Source()->volume(), 0);
  Options::SetMute(false);
  EXPECT_FLOAT_EQ(music->Source()->volume(), 0.5f);

  engine::Destroy(sound->gameObject());
  // The frame lets the destruction take effect before the option changes.
  engine::Engine::Step();
  Options::SetSoundVolume(0.9f);  // reaches no destroyed source
  EXPECT_FLOAT_EQ(music->OptionVolume(), 0.5f);
}

TEST_F(ImprovedAudioSourceTest, WithoutAnAudioSourceEverythingIsQuiet) {
  engine::LogCapture capture;
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<ImprovedAudioSource>();
  // With no build scope the component wakes inside AddComponent, so the capture has to be open
  // before that line.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
  bare->Play();
  bare->SetVolume(0.5f);
  bare->SetClip(nullptr);
  EXPECT_FALSE(bare->IsPlaying());
  EXPECT_FALSE(bare->Clip());
  EXPECT_FALSE(bare->Source());
}

}  // namespace
