/*
 * Checks the sound, music and notification settings together with the preference store behind
 * them. The fixture loads the settings and records change events by name, so a test can compare
 * both the values and which events fired. Some tests write straight into the store and load again
 * to see how bad values are treated; others use the setters and read the store back. The last test
 * covers the clamped integer read on its own.
 */
#include "core/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/prefs_helper.h"
#include "engine/assets/preferences.h"
#include "support/engine_fixture.h"

namespace {

using engine::Preferences;

class OptionsTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since loading reads the store. Subscribing after the load
    // keeps the record free of anything from start-up.
    EngineTest::SetUp();
    Options::Load();
    music = Options::MusicVolumeChangedEvent.Subscribe([this] { fired.push_back("music"); });
    sound = Options::SoundVolumeChangedEvent.Subscribe([this] { fired.push_back("sound"); });
  }
  std::vector<std::string> fired;
  // The callbacks write into the list above. Members are destroyed in reverse order, so the
  // subscriptions go before the list does.
  engine::Subscription music, sound;
};

TEST_F(OptionsTest, DefaultsWithAnEmptyStore) {
  EXPECT_EQ(Options::MusicVolume(), 1.0f);
  EXPECT_EQ(Options::SoundVolume(), 1.0f);
  EXPECT_TRUE(Options::NotificationsEnabled());
  EXPECT_FALSE(Options::Mute());
  EXPECT_TRUE(fired.empty());
}

TEST_F(OptionsTest, SwitchesPersistThroughTheStoreAcrossARestart) {
  Options::SetMusicEnabled(false);
  Options::SetNotificationsEnabled(false);
  EXPECT_EQ(Preferences::GetFloat(Options::kMusicVolumeKey, -1), 0.0f);
  // The sound level was never set here, yet it is in the store: changing one switch writes the
  // other settings too. The default of -1 would reveal a missing key.
  EXPECT_EQ(Preferences::GetFloat(Options::kSoundVolumeKey, -1), 1.0f);
  EXPECT_EQ(Preferences::GetInt(Options::kNotificationsKey, -1), 0);

  // Saved to disk at once: a process killed now keeps the switches.
  Preferences::ReloadForTests();
  // Resetting the engine drops the values held in memory, so what Load finds can only come from
  // the store.
  engine::Engine::Reset();
  Options::Load();
  EXPECT_FALSE(Options::MusicEnabled());
  EXPECT_TRUE(Options::SoundEnabled());
  EXPECT_FALSE(Options::NotificationsEnabled());
}

TEST_F(OptionsTest, EventsFireAsEachSetterPromises) {
  // The rows build on each other, so their order matters: switching music on fires from 0.5
  // because that raises the level to 1, and the same call again changes nothing. Muting fires both
  // events even when repeated, while loading and resetting fire none.
  struct Step {
    const char* what;
    void (*action)();
    std::vector<std::string> events;
  } steps[] = {
      {"music level changes", [] { Options::SetMusicVolume(0.5f); }, {"music"}},
      {"same music level", [] { Options::SetMusicVolume(0.5f); }, {}},
      {"sound level changes", [] { Options::SetSoundVolume(0.2f); }, {"sound"}},
      {"music on from 0.5", [] { Options::SetMusicEnabled(true); }, {"music"}},
      {"music on again", [] { Options::SetMusicEnabled(true); }, {}},
      {"mute", [] { Options::SetMute(true); }, {"music", "sound"}},
      {"mute again", [] { Options::SetMute(true); }, {"music", "sound"}},
      {"notifications", [] { Options::SetNotificationsEnabled(false); }, {}},
      {"load", [] { Options::Load(); }, {}},
      {"reset", [] { Options::Reset(); }, {}},
  };
  for (const auto& step : steps) {
    fired.clear();
    step.action();
    EXPECT_EQ(fired, step.events) << step.what;
  }
}

TEST_F(OptionsTest, EnablingAtLevelOneFiresNothingButSaves) {
  // With the key removed, its return can only come from the setter, which must save even when the
  // level stays at 1.
  Preferences::DeleteKey(Options::kMusicVolumeKey);
  Options::SetMusicEnabled(true);
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(Preferences::HasKey(Options::kMusicVolumeKey));
}

TEST_F(OptionsTest, MuteSilencesWithoutTouchingTheStoredLevels) {
  Options::SetMusicVolume(0.6f);
  Options::SetMute(true);
  EXPECT_EQ(Options::MusicVolume(), 0.0f);
  EXPECT_EQ(Options::SoundVolume(), 0.0f);
  EXPECT_FALSE(Options::MusicEnabled());
  EXPECT_FALSE(Options::SoundEnabled());
  // Saving while muted must write the real levels. Writing the audible ones would store 0 and lose
  // the 0.6 for good.
  Options::Save();
  EXPECT_EQ(Preferences::GetFloat(Options::kMusicVolumeKey), 0.6f);
  EXPECT_EQ(Preferences::GetFloat(Options::kSoundVolumeKey), 1.0f);

  fired.clear();
  Options::SetMute(false);
  EXPECT_EQ(Options::MusicVolume(), 0.6f);
  EXPECT_EQ(Options::SoundVolume(), 1.0f);
  // Unmuting changes what both getters return, so both events fire although no stored level moved.
  EXPECT_EQ(fired, (std::vector<std::string>{"music", "sound"}));
}

TEST_F(OptionsTest, LoadClampsLevelsAndReadsOnlyOneAsOn) {
  struct Case {
    float stored;
    float loaded;
  } levels[] = {{1.7f, 1}, {-0.2f, 0}, {0.4f, 0.4f}};
  for (const auto& c : levels) {
    Preferences::SetFloat(Options::kMusicVolumeKey, c.stored);
    Preferences::SetFloat(Options::kSoundVolumeKey, c.stored);
    Options::Load();
    EXPECT_EQ(Options::MusicVolume(), c.loaded) << c.stored;
    EXPECT_EQ(Options::SoundVolume(), c.loaded) << c.stored;
  }
  // Only a stored 1 means on. Treating any non-zero value as true would fail for 2 and -1.
  for (int stored : {2, 0, -1}) {
    Preferences::SetInt(Options::kNotificationsKey, stored);
    Options::Load();
    EXPECT_FALSE(Options::NotificationsEnabled()) << stored;
  }
  Preferences::SetInt(Options::kNotificationsKey, 1);
  Options::Load();
  EXPECT_TRUE(Options::NotificationsEnabled());
}

TEST_F(OptionsTest, AStoredLevelThatIsNotANumberResetsEverything) {
  Preferences::SetInt(Options::kNotificationsKey, 0);
  // NaN fails every ordered comparison, so a clamp built on them can let it through and it needs
  // its own check.
  Preferences::SetFloat(Options::kSoundVolumeKey, std::numeric_limits<float>::quiet_NaN());
  engine::LogCapture capture;
  Options::Load();
  EXPECT_EQ(Options::SoundVolume(), 1.0f);
  // The stored 0 was valid, but one bad level sends all settings back to their defaults, with a
  // single error.
  EXPECT_TRUE(Options::NotificationsEnabled());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(OptionsTest, PrefsHelperClampsStoredIntegers) {
  // The key is missing, and the default of 7 is clamped to 5 just like a stored value.
  EXPECT_EQ(PrefsHelper::GetIntClamped("Missing", 7, 0, 5), 5);
  Preferences::SetInt("Level", -3);
  EXPECT_EQ(PrefsHelper::GetIntClamped("Level", 0, 0, 5), 0);
  Preferences::SetInt("Level", 4);
  EXPECT_EQ(PrefsHelper::GetIntClamped("Level", 0, 0, 5), 4);
}

}  // namespace
