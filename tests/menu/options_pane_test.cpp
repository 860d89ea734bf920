// The options screen over the real menu scene, headless: its switches show
// the stored options, the language switch is offered where the device has
// another language and names the one it leads to, the fuel button goes with
// unlimited fuel, and the developer language buttons hide while it shows.

#include "menu/panes/options_pane.h"

#include <gtest/gtest.h>

#include <string>

#include "content/car_params.h"
#include "content/game_data.h"
#include "core/device/escape_button_handler.h"
#include "core/options.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu_scene/menu_scene.h"
#include "menu/menu_test_support.h"
#include "platform/stand_in_device_facts.h"
#include "engine/render/rich_text_label.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/credits_window.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "race/career/race.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "race/hud/hud_text.h"
#include "race/scene/game_carrier_scene.h"
#include "support/engine_fixture.h"
#include "text/debug_lang_buttons.h"
#include "text/string_manager.h"

namespace {

using engine::Engine;

// Upper bound in frames for one wait; a wait ends as soon as its condition holds.
constexpr int kFrameLimit = 120;

// Shared by the plain options tests and the language cases. The switches are pressed by calling
// the pane's actions directly, so no touch input or button position is involved.
class OptionsPaneTest : public EngineTest {
 protected:
  // Stops short of loading the scene. Tests first set stored options, the forced language or game
  // data, and OpenOptions then builds a menu that starts from them.
  void SetUp() override {
    EngineTest::SetUp();
    GameData::SetInstance(career_test::MakeCareer(2));
    SaveManager::Create();
    RaceManager::Create();
    PlayerData::Load();
    EscapeButtonHandler::Init();
    RegisterMenuScene();
  }

  // Waits twice, since the options are requested only once the main screen has settled. The second
  // wait needs both conditions: the pane can be on top of the stack while its showing is still
  // unfinished. The returned reference belongs to the currently loaded menu, so it must not be
  // kept across a reload.
  OptionsPane& OpenOptions(const char* deviceLanguage) {
    platform::StandInDeviceFacts::Install().language = deviceLanguage;
    engine::SceneManager::LoadScene(kMenuSceneName);
    EXPECT_TRUE(StepUntil(Settled)) << "the menu never settled";
    MenuControl::instance->ShowOptions();
    EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Options; })) << "no options screen";
    return static_cast<OptionsPane&>(*MenuControl::instance->optionsPane);
  }
  template <class Condition>
  static bool StepUntil(Condition done) {
    // The condition is tested before each step, so one that already holds costs no frames. It is
    // called again for the result, so it should have no side effects.
    for (int i = 0; i < kFrameLimit && !done(); ++i) Engine::Step();
    return done();
  }
  static bool Settled() { return menu_test::MenuSettled(); }
  // Needs a menu with a pane on its stack. The waits call it behind Settled() in the same &&,
  // which has already ruled out a missing menu or an empty stack.
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
};

TEST_F(OptionsPaneTest, TheSwitchesShowTheStoredOptionsAndFlipThem) {
  // Opposite starting values, set before the pane opens, so one test sees both looks and flips one
  // switch each way.
  Options::SetMusicEnabled(false);
  Options::SetSoundEnabled(true);
  OptionsPane& options = OpenOptions("English");
  // A switch that is off has its icon faded to 0.4 opacity; one that is on is drawn at 1.
  EXPECT_FLOAT_EQ(options.musicIcon->color().a, 0.4f);
  EXPECT_EQ(options.musicLabel->id, "options_music_off");
  // Compared with the string table rather than a fixed text, so a change of wording does not break
  // the test.
  EXPECT_EQ(options.musicLabel->label->text(), StringManager::Get("options_music_off"));
  EXPECT_FLOAT_EQ(options.soundIcon->color().a, 1);
  EXPECT_EQ(options.soundLabel->id, "options_sound_on");

  options.MusicAction();
  options.SoundAction();
  EXPECT_TRUE(Options::MusicEnabled());
  EXPECT_FALSE(Options::SoundEnabled());
  EXPECT_FLOAT_EQ(options.musicIcon->color().a, 1);
  EXPECT_EQ(options.soundLabel->id, "options_sound_off");
  // The starting value is not set by this test, so it is read and only the change is checked.
  const bool notifications = Options::NotificationsEnabled();
  options.NotificationAction();
  EXPECT_NE(Options::NotificationsEnabled(), notifications);
}

// One device language with the force-English setting, and what the options screen should then
// show. The last field is compared only when the switch is offered, so the English case leaves it
// blank.
struct LanguageCase {
  const char* device;
  bool forced;
  bool offered;
  const char* names;
};

// TEST_P needs a fixture that carries a parameter; a derived one leaves the plain tests above and
// below without it.
class OptionsLanguageTest : public OptionsPaneTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(OptionsLanguageTest, TheLanguageSwitchIsOfferedBesideAnotherDeviceLanguageAndNamesWhereItLeads) {
  const LanguageCase& c = GetParam();
  // Put in place before the force-English setting is changed; OpenOptions installs the same
  // language again before it loads the scene.
  platform::StandInDeviceFacts::Install().language = c.device;
  StringManager::SetForceEnglish(c.forced);
  OptionsPane& options = OpenOptions(c.device);
  EXPECT_EQ(options.languageButton->activeSelf(), c.offered);
  if (c.offered) {
    EXPECT_EQ(options.languageLabel->text(), c.names);
  }
}

// The label names the destination, not the present language: a German device leads to English, and
// once English is forced it leads back to German. An English device has nothing to switch to.
INSTANTIATE_TEST_SUITE_P(Devices, OptionsLanguageTest,
                         ::testing::Values(LanguageCase{"English", false, false, ""},
                                           LanguageCase{"German", false, true, "English"},
                                           LanguageCase{"German", true, true, "German"},
                                           LanguageCase{"Russian", false, true, "English"},
                                           // No table, but not English either.
                                           LanguageCase{"Japanese", false, true, "English"}));

TEST_F(OptionsPaneTest, UnlimitedFuelTakesTheFreeFuelButtonAway) {
  OptionsPane& options = OpenOptions("English");
  EXPECT_TRUE(options.freeFuelButton->activeSelf());
  PlayerData::SetUnlimitedFuel();
  // The pane is already open when the fuel changes, so it is told to read the state again.
  options.Refresh();
  EXPECT_FALSE(options.freeFuelButton->activeSelf());
}

TEST_F(OptionsPaneTest, TheDeveloperLanguageButtonsHideWhileTheOptionsShow) {
  // The call gives access to the shared flag itself. Starting from true means the false below can
  // only come from opening the options.
  DebugLangButtons::show() = true;
  OpenOptions("English");
  EXPECT_FALSE(DebugLangButtons::show());
  MenuControl::instance->GoBack();
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  EXPECT_TRUE(DebugLangButtons::show());
}

// The switch loads the menu again: the next options screen is a new one,
// naming the device's language, and a race already booked is not booked
// again (here a forfeited one, counted as a game).
TEST_F(OptionsPaneTest, TheLanguageSwitchReloadsTheMenuInTheOtherLanguageAndBooksNothingAgain) {
  // Starts unforced, so on a German device the first switch leads to English.
  StringManager::SetForceEnglish(false);
  const auto data = RaceManager::Instance().GetTierData(1)->influenceRaceGroup.GetCurrentRace();
  CarParams car;
  car.id = "7";
  Race::SetNew(data, car);
  // A finished race is left waiting before the menu first loads, so that load has something to
  // book.
  Race::current->forfeited = true;
  OptionsPane& first = OpenOptions("German");
  // Read after the first menu load, so that load's booking is already in the number; the reload
  // must leave it unchanged.
  const int32_t games = GameSessionInfo::totalGameCount;
  EXPECT_EQ(first.languageLabel->text(), "English");

  first.LanguageAction();
  EXPECT_TRUE(StringManager::ForceEnglish());
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; })) << "the menu did not come back";
  MenuControl::instance->ShowOptions();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Options; }));
  // Fetched again from the new MenuControl, since the reload replaced the pane that the first
  // reference points to.
  auto& second = static_cast<OptionsPane&>(*MenuControl::instance->optionsPane);
  EXPECT_EQ(second.languageLabel->text(), "German");
  EXPECT_EQ(GameSessionInfo::totalGameCount, games);
}

TEST_F(OptionsPaneTest, TheCreditsWindowScrollsTheGameDatasCreditsAndTheBackKeyClosesIt) {
  // A copy, so only the credits differ from the fixture's data; it is installed before the menu
  // opens.
  auto data = std::make_shared<GameData>(*GameData::instance());
  // Headings as the game data writes them: 20 points larger than the text, in colour.
  data->creditsJoined = "<size=+20><#E79500>Design</color></size>\nAnn\n\nCode\nBo\nCy\n\nThanks";
  GameData::SetInstance(data);
  OptionsPane& options = OpenOptions("English");
  options.CreditsAction();
  CreditsWindow& credits = *MenuControl::instance->creditsWindow;
  ASSERT_TRUE(credits.IsActive());
  EXPECT_EQ(credits.label->text(), *data->creditsJoined);
  // The roller's end stays 0 until the text has been measured, which takes some frames.
  for (int i = 0; i < kFrameLimit && credits.roller->end == 0; ++i) Engine::Step();
  // In the roller's units, whatever units the label is laid out in.
  const float lineHeight = credits.label->fontSize() * 1.2f * credits.label->transform().localScale().y;
  // The text has eight lines, counting the two blank ones. A tolerance of half a line still
  // rejects seven or nine.
  EXPECT_NEAR(credits.roller->end, 8 * lineHeight, lineHeight / 2) << "first to last of eight lines";
  // The heading's letters a little larger than the text's, as the tags say,
  // and as large on the screen as a menu's heading.
  const auto& letters = credits.label->textInfo().characterInfo;
  ASSERT_GT(letters.size(), 8u);
  // Converted to world units, so the size limit on the heading means its size in the menu and not
  // in the label's own layout.
  const auto height = [&credits](const engine::RichCharacterInfo& c) {
    return (c.topLeft.y - c.bottomLeft.y) * credits.label->transform().worldScale().y;
  };
  // "Design" takes indexes 0 to 5 and the line break 6, with tags not counted, so index 7 is the A
  // of "Ann". Both measured letters are capitals.
  const float heading = height(letters.front()), text = height(letters[7]);
  EXPECT_EQ(letters.front().character, U'D');
  // Text at 36 points and a heading 20 larger give 56 / 36, about 1.56.
  EXPECT_NEAR(heading / text, 56.0f / 36, 0.01f);
  EXPECT_LT(heading, 1.0f) << "a heading of the screen's size, in menu units";
  EXPECT_GT(letters.front().color.r, letters.front().color.b + 0.5f) << "in its orange";

  // One press must close the credits alone; the options pane beneath stays on top of the stack.
  EscapeButtonHandler::EscapePressed();
  EXPECT_FALSE(credits.IsActive());
  EXPECT_EQ(Top(), PaneType::Options) << "the back key went past the window";
}

}  // namespace
