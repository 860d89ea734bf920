/*
 * Checks that an object carrying a sound is removed once the sound has played to its end, and is
 * kept while the sound has not started. OneShot builds the object, and each test steps frames
 * while watching a Ref that turns false when the object is destroyed.
 */
#include "race/audio/audio_autokiller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

class AudioAutokillerTest : public EngineTest {
 protected:
  static engine::GameObject* OneShot(bool played) {
    engine::GameObject* object = engine::GameObject::Create("OneShot");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(std::make_shared<engine::AudioClip>(engine::AudioClip{"pop", 0.5f}));
    if (played) source->Play();
    object->AddComponent<AudioAutokiller>();
    return object;
  }
};

TEST_F(AudioAutokillerTest, TheObjectGoesOnceItsSoundHasPlayedOut) {
  engine::Ref<engine::GameObject> object = OneShot(true);
  int frames = 0;
  for (; frames < 120 && object; ++frames) Engine::Step();
  EXPECT_FALSE(object);
  // Half a second at 60 frames a second is 30 frames, and about one more for the removal.
  EXPECT_NEAR(frames, 31, 2) << "half a second of clip";
}

TEST_F(AudioAutokillerTest, ASoundThatNeverStartsKeepsItsObject) {
  engine::Ref<engine::GameObject> object = OneShot(false);
  for (int i = 0; i < 120; ++i) Engine::Step();
  ASSERT_TRUE(object);
  // Silence alone is not taken as the end: the sound must first have been seen playing.
  EXPECT_FALSE(object->GetComponent<AudioAutokiller>()->SeenPlaying());
  // Played late, it still goes when done.
  object->GetComponent<engine::AudioSource>()->Play();
  for (int i = 0; i < 120 && object; ++i) Engine::Step();
  EXPECT_FALSE(object);
}

}  // namespace
