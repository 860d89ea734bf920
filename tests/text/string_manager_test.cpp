/*
 * Drives StringManager from a device language through to texts, font sets and stored preferences,
 * over small fixture tables. The manager picks its language on the first call that needs it, so
 * the device language and any changed table must be in place before that call. Its state is static
 * and shared with the resource root and Preferences. Engine::Reset plays the start of a new
 * process: resources and device language are then set up again, while stored preferences carry
 * over. Failed lookups show as marker texts, "#ARGH" for an id without a text and "#FOARGH" for a
 * text that can't be formatted.
 */
#include "text/string_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "text/font_swapper.h"
#include "text/format_helper.h"
#include "text/text_test_support.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Preferences;

class StringManagerTest : public TextTest {};

TEST_F(StringManagerTest, AGermanDeviceStartsInGermanWithTheMainFontSet) {
  DeviceIn("German");
  // This first lookup is what loads the table; no explicit start call comes before it.
  EXPECT_EQ(StringManager::Get("race_go"), "LOS!");
  EXPECT_EQ(StringManager::currentLangId(), "de");
  EXPECT_EQ(StringManager::loadedLangId(), "de");
  EXPECT_TRUE(StringManager::usesMainFont());
  EXPECT_EQ(StringManager::baseFontSize(), 0);
  FontSwapper* swapper = StringManager::currentSwapper();
  ASSERT_NE(swapper, nullptr);
  EXPECT_EQ(swapper->gameObject().name, "FontSwapper-main");
  EXPECT_EQ(swapper->transform().parent(), &PersistentAnchor::Get());
  EXPECT_EQ(StringManager::CurrentFont(), swapper->font);
  EXPECT_EQ(StringManager::CurrentRichFont(), swapper->richFont);
  // An assertion, not an expectation, because indexing an empty vector on the next line would be
  // undefined behaviour.
  ASSERT_FALSE(swapper->mats.empty());
  EXPECT_EQ(swapper->mats[0]->mainTexture(), swapper->fontTexture);
  // The starting language is stored even though no switch was asked for.
  EXPECT_EQ(Preferences::GetString("Lang"), "de");
}

TEST_F(StringManagerTest, ARussianDeviceTakesTheSecondFontSetAndItsBaseSize) {
  DeviceIn("Russian");
  EXPECT_EQ(StringManager::currentLangId(), "ru");
  EXPECT_FALSE(StringManager::usesMainFont());
  // The second font set brings a base size of its own, where the main set reports 0.
  EXPECT_EQ(StringManager::baseFontSize(), 60);
  FontSwapper* swapper = StringManager::currentSwapper();
  ASSERT_NE(swapper, nullptr);
  EXPECT_EQ(swapper->gameObject().name, "FontSwapper-ru");
  EXPECT_EQ(StringManager::CurrentFont(), swapper->font);
  EXPECT_EQ(swapper->mats[0]->mainTexture(), swapper->fontTexture);
}

// SystemLang and the language in use can differ: "Japanese" maps to "jp", but with no such table
// the manager starts in "en". An unknown name such as "Klingon" already maps to "en".
TEST_F(StringManagerTest, ADeviceLanguageWithoutATableStartsInEnglish) {
  struct Case {
    const char* device;
    const char* systemLang;
  } cases[] = {{"Japanese", "jp"}, {"Arabic", "ar"}, {"Klingon", "en"}, {"", "en"}, {"English", "en"}};
  for (const Case& c : cases) {
    // The language is picked once per process, so without a reset each later case would see the
    // first one's choice. The reset also makes it necessary to set up the resources again.
    engine::Engine::Reset();
    UseFixtureResources();
    DeviceIn(c.device);
    EXPECT_EQ(StringManager::SystemLang(), c.systemLang) << c.device;
    EXPECT_EQ(StringManager::currentLangId(), "en") << c.device;
    EXPECT_EQ(StringManager::Get("race_go"), "GO!") << c.device;
  }
}

TEST_F(StringManagerTest, ForcingEnglishSwitchesAndStoresTheChoiceBothWays) {
  DeviceIn("German");
  ASSERT_EQ(StringManager::currentLangId(), "de");
  StringManager::SetForceEnglish(true);
  EXPECT_TRUE(StringManager::ForceEnglish());
  EXPECT_EQ(StringManager::Get("race_go"), "GO!");
  EXPECT_EQ(Preferences::GetInt("ForcedEn"), 1);
  EXPECT_EQ(Preferences::GetString("Lang"), "en");

  // Lifting the force goes back to the device's German, not to whichever language was last in use.
  StringManager::SetForceEnglish(false);
  EXPECT_EQ(StringManager::Get("race_go"), "LOS!");
  // The default of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(Preferences::GetInt("ForcedEn", -1), 0);
  EXPECT_EQ(Preferences::GetString("Lang"), "de");

  // The value it already has changes and writes nothing.
  Preferences::DeleteAll();
  // With the keys deleted just before, any write made by this call would bring them back and show
  // below.
  StringManager::SetForceEnglish(false);
  EXPECT_FALSE(Preferences::HasKey("ForcedEn"));
  EXPECT_FALSE(Preferences::HasKey("Lang"));
}

TEST_F(StringManagerTest, ForcedEnglishHoldsInTheNextProcess) {
  DeviceIn("German");
  StringManager::SetForceEnglish(true);
  engine::Engine::Reset();
  UseFixtureResources();
  // The device still says German, so English afterwards can only come from the stored choice.
  DeviceIn("German");
  EXPECT_TRUE(StringManager::ForceEnglish());
  EXPECT_EQ(StringManager::currentLangId(), "en");
  EXPECT_EQ(StringManager::Get("race_go"), "GO!");
}

TEST_F(StringManagerTest, SwitchingToTheLoadedOrAnUnknownLanguageDoesNothing) {
  DeviceIn("German");
  ASSERT_EQ(StringManager::currentLangId(), "de");
  // Starting in German has already stored "Lang"; clearing it lets the HasKey check below catch a
  // write by the refused switches.
  Preferences::DeleteAll();
  FontSwapper* before = StringManager::currentSwapper();
  EXPECT_FALSE(StringManager::SwitchTo("de"));
  EXPECT_FALSE(StringManager::SwitchTo("jp"));
  EXPECT_FALSE(StringManager::SwitchTo(""));
  EXPECT_FALSE(Preferences::HasKey("Lang"));
  // The same pointer shows that the font set object wasn't rebuilt.
  EXPECT_EQ(StringManager::currentSwapper(), before);
  EXPECT_EQ(StringManager::currentLangId(), "de");
}

TEST_F(StringManagerTest, AnotherFontSetReplacesTheFontSetObject) {
  DeviceIn("German");
  // The Ref turns false once its object is destroyed, which a raw pointer couldn't show.
  engine::Ref<FontSwapper> main = StringManager::currentSwapper();
  ASSERT_TRUE(main);
  ASSERT_TRUE(StringManager::SwitchTo("ru"));
  EXPECT_FALSE(main);
  ASSERT_NE(StringManager::currentSwapper(), nullptr);
  EXPECT_EQ(StringManager::currentSwapper()->gameObject().name, "FontSwapper-ru");
  EXPECT_EQ(StringManager::Get("race_go"), "\xD0\x9F\xD0\x9E\xD0\x95\xD0\xA5\xD0\x90\xD0\x9B\xD0\x98!");
  // Back in the main set the same shared materials take its texture again.
  ASSERT_TRUE(StringManager::SwitchTo("en"));
  FontSwapper* swapper = StringManager::currentSwapper();
  ASSERT_NE(swapper, nullptr);
  EXPECT_EQ(swapper->gameObject().name, "FontSwapper-main");
  // Clearing the texture first proves that RefreshCurrentFont puts it back; otherwise the check
  // would pass on what the switch had set.
  swapper->mats[0]->SetMainTexture(nullptr);
  StringManager::RefreshCurrentFont();
  EXPECT_EQ(swapper->mats[0]->mainTexture(), swapper->fontTexture);
}

TEST_F(StringManagerTest, TextsFillTheirFormatItems) {
  DeviceIn("English");
  EXPECT_EQ(StringManager::Get("race_win", "the pink slip"), "You won the pink slip!");
  EXPECT_EQ(StringManager::Get("two_args", FormatArguments{"cash", "gold"}), "cash and gold");
  // Too few arguments spoil the whole text; it isn't returned half filled.
  EXPECT_EQ(StringManager::Get("two_args", "cash"), "#FOARGH");
  EXPECT_EQ(StringManager::Get("race_go", FormatArguments{}), "GO!");
  EXPECT_EQ(StringManager::Get("absent"), "#ARGH");
  // A missing id is reported as missing even when arguments are given.
  EXPECT_EQ(StringManager::Get("absent", "a", "b"), "#ARGH");
  EXPECT_EQ(StringManager::Get("money", 1234567), "1,234,567 cash");
  // The formatter passed in decides the grouping: 1234567 gets spaces here and commas by default.
  EXPECT_EQ(StringManager::Get("money", FormatArguments{1234567}, FormatHelper::numberFormatter), "1 234 567 cash");
  EXPECT_EQ(StringManager::Get("lines"), "one\ntwo");
  EXPECT_TRUE(StringManager::Has("race_go"));
  EXPECT_FALSE(StringManager::Has("absent"));
  // D3 pads to three digits, so 7 becomes 007.
  EXPECT_EQ(StringManager::FormatText("{0:D3}", FormatArguments{7}), "007");
  EXPECT_EQ(StringManager::FormatText("{", FormatArguments{}), "#FOARGH");
}

// The fallback works id by id: the German text wins where there is one, English fills the gap, and
// only an id absent from both gives the marker. Has counts the fallback as well.
TEST_F(StringManagerTest, AnIdTheTranslationLacksReadsInEnglish) {
  DeviceIn("German");
  EXPECT_EQ(StringManager::Get("only_en"), "English only");
  EXPECT_TRUE(StringManager::Has("only_en"));
  EXPECT_EQ(StringManager::Get("race_go"), "LOS!");
  EXPECT_EQ(StringManager::Get("absent"), "#ARGH");
}

TEST_F(StringManagerTest, AnUnreadableTableOfTheDeviceLanguageStartsInEnglish) {
  // The race_go element is never closed, so the file isn't well-formed XML and the whole table is
  // refused, unlike the single bad entry in the next test.
  WriteFile("XML/Translation/de.xml", "<strings><race_go tl=\"LOS!\"></strings>");
  DeviceIn("German");
  LogCapture capture;
  EXPECT_EQ(StringManager::Get("race_go"), "GO!");
  EXPECT_EQ(StringManager::currentLangId(), "en");
  EXPECT_GE(capture.Count(LogLevel::Error), 1u);
  // The table stays unreadable: no switch, and English stays.
  EXPECT_FALSE(StringManager::SwitchTo("de"));
  EXPECT_EQ(StringManager::Get("race_go"), "GO!");
}

TEST_F(StringManagerTest, ABadEntryCostsOnlyItself) {
  // Puts a comment, a processing instruction, loose text and an element without a tl attribute
  // around two good entries. Both good ones must load, and "broken" has no English text to fall
  // back on either.
  WriteTable("de", "<!-- Menu --><?tool order?>stray<race_go tl=\"LOS!\"/><broken/><two_args tl=\"{0} und {1}\"/>");
  DeviceIn("German");
  EXPECT_EQ(StringManager::Get("race_go"), "LOS!");
  EXPECT_EQ(StringManager::Get("two_args", "a", "b"), "a und b");
  EXPECT_EQ(StringManager::Get("broken"), "#ARGH");
}

TEST_F(StringManagerTest, WithoutAnyTableEveryTextIsMissing) {
  engine::Engine::Reset();
  TempDataDir empty;
  // Points the manager at an empty directory, so not even the English table can be found.
  engine::Resources::SetRoot(empty.path());
  LogCapture capture;
  EXPECT_EQ(StringManager::Get("race_go"), "#ARGH");
  EXPECT_EQ(StringManager::loadedLangId(), "");
  EXPECT_EQ(StringManager::CurrentFont(), nullptr);
  // Nothing is checked after this call: the test passes if it returns with no font set loaded.
  StringManager::RefreshCurrentFont();
}

}  // namespace
