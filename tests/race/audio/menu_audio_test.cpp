/*
 * Runs the menu's audio in a small registered scene and checks what plays, how loud and when.
 * SetUp loads the scene and keeps the raw pointer from MenuAudio::instance, which is good only
 * until another scene loads. Requests go straight to that object, while Run moves the clock on in
 * whole frames, so the timed tests place their checks a little before and a little after the
 * moment something is due. The ambience is a separate object that outlives the menu scene, and
 * both the volume and the garage tests look at it as well.
 */
#include "race/audio/menu_audio.h"

#include <gtest/gtest.h>

#include "core/options.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "race/audio/ambient_audio.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

int Plays(const engine::Ref<ImprovedAudioSource>& source) { return source->Source()->playCount(); }

class MenuAudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registered before the scene loads, because the tests expect the menu to have made the
    // ambience by the time SetUp is done.
    AmbientAudio::RegisterStandInTemplate();
    engine::SceneManager::RegisterScene("MenuAudioTestMenu", [] { MenuAudio::CreateStandIn(true); });
    engine::SceneManager::LoadScene("MenuAudioTestMenu");
    Engine::Step();
    Engine::Step();  // its start
    audio = MenuAudio::instance.Get();
    ASSERT_TRUE(audio);
  }
  // Frames of 1/60 s for `seconds`.
  static void Run(float seconds) {
    // The half rounds to the nearest frame: 0.95 s is 57 frames even if the float product lands a
    // hair under 57, where plain truncation would lose one.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Engine::Step();
  }
  MenuAudio* audio = nullptr;
};

TEST_F(MenuAudioTest, TheMenuPlaysItsMusicAndMakesTheAmbience) {
  EXPECT_TRUE(audio->musicSource->IsPlaying());
  EXPECT_EQ(audio->musicSource->Clip(), audio->music1);
  ASSERT_TRUE(MenuAudio::MusicToggle());
  const int32_t first = *MenuAudio::MusicToggle();
  // The first value may be either one, so the test remembers it and later expects 1 - first.
  EXPECT_TRUE(first == 0 || first == 1);
  AmbientAudio* ambience = AmbientAudio::Instance();
  ASSERT_TRUE(ambience);
  EXPECT_TRUE(ambience->ambientSource->IsPlaying());

  // The next visit flips the toggle, keeps the ambience, replaces the instance.
  // (By life token: the new one may well sit at the old one's address.)
  const engine::Ref<MenuAudio> previous(audio);
  engine::SceneManager::LoadScene("MenuAudioTestMenu");
  Engine::Step();
  Engine::Step();
  ASSERT_TRUE(MenuAudio::instance);
  EXPECT_FALSE(previous);
  EXPECT_NE(MenuAudio::instance.Token(), previous.Token());
  EXPECT_EQ(*MenuAudio::MusicToggle(), 1 - first);
  EXPECT_EQ(AmbientAudio::Instance(), ambience);

  engine::SceneManager::RegisterScene("MenuAudioTestEmpty", [] {});
  engine::SceneManager::LoadScene("MenuAudioTestEmpty");
  Engine::Step();
  // One frame is enough here, as the empty scene has no start to wait for.
  EXPECT_FALSE(MenuAudio::instance);
}

TEST_F(MenuAudioTest, MusicAndEffectsFollowTheirOwnVolumeOptions) {
  Options::SetMusicVolume(0.4f);
  EXPECT_FLOAT_EQ(audio->musicSource->Source()->volume(), 0.4f);
  EXPECT_FLOAT_EQ(audio->buttonSoundSource->Source()->volume(), 1.0f);
  Options::SetSoundVolume(0.7f);
  EXPECT_FLOAT_EQ(audio->musicSource->Source()->volume(), 0.4f);
  for (const engine::Ref<ImprovedAudioSource>* effect :
       {&audio->buttonSoundSource, &audio->swishSource, &audio->woosh2Source, &audio->winImpactSource,
        &audio->gratifSource, &audio->resultsRollSource, &audio->kaChingSource, &audio->currencyUpSource,
        &audio->garageSource})
    EXPECT_FLOAT_EQ((*effect)->Source()->volume(), 0.7f) << (*effect)->name();
  // The ambience is a sound too.
  EXPECT_FLOAT_EQ(AmbientAudio::Instance()->ambientSource->Source()->volume(), 0.7f);
  Options::SetMusicEnabled(false);
  // Switching music off works through the volume, so playback goes on underneath and can be heard
  // again without a restart.
  EXPECT_EQ(audio->musicSource->Source()->volume(), 0);
  EXPECT_TRUE(audio->musicSource->IsPlaying()) << "silent, not stopped";
}

TEST_F(MenuAudioTest, NamedEffectsPlayTheirSourcesFromTheStart) {
  // The lambdas capture nothing, so they convert to plain function pointers. The menu audio is
  // passed in as an argument.
  struct Case {
    const char* what;
    void (*play)(MenuAudio&);
    ImprovedAudioSource* (*source)(MenuAudio&);
  };
  const Case cases[] = {
      {"button", [](MenuAudio& a) { a.PlayButtonSound(); }, [](MenuAudio& a) { return a.buttonSoundSource.Get(); }},
      {"swish", [](MenuAudio& a) { a.PlaySwish(); }, [](MenuAudio& a) { return a.swishSource.Get(); }},
      {"woosh", [](MenuAudio& a) { a.PlayWoosh2(); }, [](MenuAudio& a) { return a.woosh2Source.Get(); }},
      {"impact", [](MenuAudio& a) { a.PlayWinImpact(); }, [](MenuAudio& a) { return a.winImpactSource.Get(); }},
      {"gratification", [](MenuAudio& a) { a.PlayGratification(); },
       [](MenuAudio& a) { return a.gratifSource.Get(); }},
      {"results roll", [](MenuAudio& a) { a.PlayResultsRoll(); },
       [](MenuAudio& a) { return a.resultsRollSource.Get(); }},
      {"ka-ching", [](MenuAudio& a) { a.PlayKaChing(); }, [](MenuAudio& a) { return a.kaChingSource.Get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ImprovedAudioSource* source = c.source(*audio);
    ASSERT_TRUE(source);
    c.play(*audio);
    // Gives the first playback a frame to move off 0, so that a time of 0 after the second request
    // shows a restart.
    Engine::Step();
    c.play(*audio);
    EXPECT_EQ(source->Source()->playCount(), 2);
    EXPECT_EQ(source->Source()->time(), 0) << "from the start again";
  }
}

// Requests fall at 0, 0.4 and 0.8 s, which puts the stop at 1.8 s. The checks stand at 1.75 and
// 1.85 s. A stop left over from the first request would silence the sound at 1.0 s.
TEST_F(MenuAudioTest, TheCountingSoundStopsASecondAfterTheLastRequest) {
  audio->PlayCurrencyUp();
  Run(0.4f);
  audio->PlayCurrencyUp();
  Run(0.4f);
  audio->PlayCurrencyUp();
  Run(0.95f);
  EXPECT_TRUE(audio->currencyUpSource->IsPlaying()) << "1.75 s after the first, 0.95 s after the third";
  Run(0.1f);
  EXPECT_FALSE(audio->currencyUpSource->IsPlaying());
}

// Purchases fall at 0 and 0.3 s. No ka-ching by 0.75 s and one by 0.85 s puts it about half a
// second after the second purchase, and shows that the one due from the first was dropped. The
// last full second shows that no other follows.
TEST_F(MenuAudioTest, AQuickSecondPurchasePlaysOneKaChingAfterTheLast) {
  audio->PlayShopGratification();
  Run(0.3f);
  EXPECT_TRUE(audio->gratifSource->IsPlaying());
  audio->PlayShopGratification();
  EXPECT_EQ(Plays(audio->gratifSource), 2) << "stopped and played again";
  Run(0.45f);
  EXPECT_EQ(Plays(audio->kaChingSource), 0);
  Run(0.1f);
  EXPECT_EQ(Plays(audio->kaChingSource), 1);
  Run(1);
  EXPECT_EQ(Plays(audio->kaChingSource), 1);
}

TEST_F(MenuAudioTest, TheGarageCrossFadeAndItsQuickReturn) {
  AmbientAudio& ambience = *AmbientAudio::Instance();
  audio->SwitchToGarage();
  EXPECT_TRUE(audio->garageSource->IsPlaying());
  // Slightly longer than the fade, so both volumes are compared exactly with their end values.
  Run(1.1f);
  EXPECT_EQ(ambience.ambientSource->Volume(), 0);
  EXPECT_EQ(audio->garageSource->Volume(), 1);
  EXPECT_FALSE(ambience.ambientSource->IsPlaying()) << "stopped once silent";

  audio->SwitchFromGarage();
  // Checked before any frame runs: the ambience has to play from the start of the fade back, not
  // from its end.
  EXPECT_TRUE(ambience.ambientSource->IsPlaying());
  Run(1.1f);
  EXPECT_EQ(ambience.ambientSource->Volume(), 1);
  EXPECT_FALSE(audio->garageSource->IsPlaying());

  // Away and straight back: the first fade dies, the second runs from 0 (the
  // ambience back to silence at once), and the ambience ends at full.
  audio->SwitchToGarage();
  Run(0.3f);
  // Makes sure the ambience is still audible part way through the fade, or the drop checked below
  // would prove nothing.
  ASSERT_GT(ambience.ambientSource->Volume(), 0.05f);
  audio->SwitchFromGarage();
  Engine::Step();
  EXPECT_LT(ambience.ambientSource->Volume(), 0.1f);
  // If the first fade were still running, it would pull the ambience towards 0 and the garage
  // towards 1, and the end values below would not hold.
  Run(1.1f);
  EXPECT_EQ(ambience.ambientSource->Volume(), 1);
  EXPECT_EQ(audio->garageSource->Volume(), 0);
  EXPECT_FALSE(audio->garageSource->IsPlaying());
  EXPECT_TRUE(ambience.ambientSource->IsPlaying());
}

}  // namespace
