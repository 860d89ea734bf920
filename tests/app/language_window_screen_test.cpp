// The game in a real window in the player's language, run by test.sh under a
// virtual display: the main menu and the race HUD of a German and a Russian
// device, looked at label by label (drawn, in that language, inside its
// button), the race map reached from the main screen's race button, and the
// options screen's language switch clicked: the menu comes back in English
// at once and stays English at the next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "content/file_manager.h"
#include "drawn_text_check.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "map/info/race_info_bar.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "map/pages/map_tier_display.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "platform/stand_in_device_facts.h"
#include "player/save_manager.h"
#include "race/hud/hud_text.h"
#include "race_window_driver.h"
#include "support/window_test.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"
#include "text/string_label.h"
#include "text/string_manager.h"

namespace {

using engine::GameObject;
using engine::Image;

// The most frames a menu wait may take. A wait that runs out fails its ASSERT_TRUE and ends the
// function it stands in.
constexpr int kFrameLimit = 240;

// Object names for GameObject::Find. Each of them has to carry a HudText with a label, or LabelOf
// fails the test. The array's size is also the number of translated labels a test expects, so a
// button added here raises that number too.
const char* const kMainButtons[] = {"PlayButton",    "DealerButton",        "GarageButton",
                                    "UpgradesButton", "CustomizeButton",     "ProfileButton",
                                    "DailyButton",   "SocialRewardsButton", "OptionsButton",
                                    "FreeGoldButton"};
const char* const kOptionsButtons[] = {"BackButton",         "MusicButton",    "SoundButton",
                                       "NotificationButton", "FreeFuelButton", "CreditsButton"};
const char* const kHudButtons[] = {"ThrottleButton", "GearUpButton", "NitroButton"};
const char* const kPauseButtons[] = {"QuitButton", "RestartButton", "ResumeButton"};

// Reads one language's texts by id. A table that can't be parsed fails the test and comes back
// empty, so the caller goes on; that is why the checks ask contains() before they look up an id of
// the language under test.
FileManager::TranslationTable Table(std::string_view code) {
  std::optional<FileManager::TranslationTable> table =
      FileManager::ParseTranslationFile(std::string(StringManager::kTranslationPath) + std::string(code));
  EXPECT_TRUE(table) << code;
  return table ? *table : FileManager::TranslationTable{};
}

// The label a button shows its text id's text on.
struct ButtonLabel {
  std::string button;
  engine::TextLabel* label = nullptr;
  std::string id;
};

// Finds the button by name and takes the first HudText below it that has a label, passing over
// those without one. The id comes from the button itself, so the tests need no list of which text
// belongs where. On failure the label stays null, and the loops below skip such a button.
ButtonLabel LabelOf(const std::string& buttonName) {
  ButtonLabel found{buttonName, nullptr, {}};
  GameObject* button = GameObject::Find(buttonName);
  EXPECT_TRUE(button) << buttonName;
  if (!button) return found;
  for (HudText* text : button->GetComponentsInChildren<HudText>())
    if (text->label) {
      found.label = text->label.Get();
      found.id = text->id;
      break;
    }
  EXPECT_TRUE(found.label) << buttonName << " has no text label";
  return found;
}

using drawn_text::CameraOf;

// Window pixels with y growing downwards, so top <= bottom. All four edges belong to the box.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Boots the menu and compares labels with the translation tables and with the pixels they paint.
// The map and race fixtures below build on it, so a change to Boot, Click or the label checks
// reaches their tests too.
class LanguageWindowTest : public WindowTest {
 protected:
  // Puts the device language and the preferences in place before PrepareGame and the boot scene,
  // so the whole start-up runs with them. It writes three preferences and leaves the others alone:
  // a language choice stored earlier in the same data folder is still there on a second Boot.
  void Boot(const char* deviceLanguage) {
    platform::StandInDeviceFacts::Install().language = deviceLanguage;
    // A returning player past the tutorial.
    engine::Preferences::SetString(SaveManager::kSaveKey, R"({"Tut":"100.0.0.0.0"})");
    engine::Preferences::SetInt("SessionCount", 4);
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kFrameLimit)) << "the menu never settled";
  }
  // True once the loader is gone, a pane is on top, menu input is let through and the pane's
  // delayed ShowFinished call is no longer pending. With no MenuControl, as between two scenes,
  // top is null and the answer is false. Until this holds, a click could be swallowed or a label
  // measured while its pane is still coming in.
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  // Dereferences the menu and its top pane unchecked, so call it after Settled() has returned
  // true.
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  // Presses and releases at the button's touch point. Each state is held for two frames so that
  // the game steps once with the button down and again with it up; a press and release between two
  // steps could go unseen.
  void Click(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Frames(2);
    }
  }

  // The window box of the button's touch target.
  static Box BoxOf(const std::string& buttonName) { return BoxOf(GameObject::Find(buttonName), buttonName); }
  // Maps two opposite corners of the collider through the button's transform and its camera. A
  // size of 200 by 80 gives the local corners (-100, 40) and (100, -40): local y points up, so
  // +half.y is the top edge. The corners are taken around the object's origin.
  static Box BoxOf(const GameObject* button, const std::string& buttonName) {
    Box box;
    const engine::BoxCollider* collider = button ? button->GetComponent<engine::BoxCollider>() : nullptr;
    const engine::Camera* camera = button ? CameraOf(*button) : nullptr;
    EXPECT_TRUE(collider && camera) << buttonName;
    // The expectation above doesn't stop the function, so the null case has to leave here, with an
    // all-zero box.
    if (!collider || !camera) return box;
    // The collider's size is in the button's own units, scaled with it.
    const engine::Vector3 half = collider->size() * 0.5f;
    PointOf(*camera, button->transform().LocalToWorld({-half.x, half.y, 0}), box.left, box.top);
    PointOf(*camera, button->transform().LocalToWorld({half.x, -half.y, 0}), box.right, box.bottom);
    return box;
  }

  // The pixels the label draws: this frame painted with and without its text.
  std::vector<std::pair<int, int>> Drawn(const Image& with, engine::TextLabel& label) {
    // A copy, because the label's text is emptied on the next line and has to be put back
    // afterwards.
    const std::string text = label.text();
    label.SetText("");
    window.Present();
    Image without;
    EXPECT_TRUE(window.Screenshot(without));
    // The text goes back and is painted again, so the window matches the caller's picture once
    // more. CheckLabels relies on this: it compares one picture with every label in turn.
    label.SetText(text);
    window.Present();
    std::vector<std::pair<int, int>> drawn;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        // Both pictures are read at the same coordinates, so the window may not change size
        // between them.
        const engine::ByteColor a = with.at(x, y), b = without.at(x, y);
        // The channel differences are summed: 10 in each of the three gives 30 and doesn't count,
        // 11 in each gives 33 and does. Very faint glyph edges are left out, and so is text in
        // nearly the colour of what lies behind it.
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) drawn.emplace_back(x, y);
      }
    return drawn;
  }

  // Each button's label shows the language's own text, is drawn, and stays
  // inside its button. Returns how many texts differ from the English ones.
  int CheckLabels(const char* const* buttons, size_t count, std::string_view code, const char* shotName) {
    const FileManager::TranslationTable english = Table("en");
    const FileManager::TranslationTable language = Table(code);
    // Paints the present state before the picture is taken. The loop steps no frames, so this one
    // picture serves all the buttons.
    window.Present();
    const Image shot = Shot(shotName);
    int notEnglish = 0;
    for (size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(buttons[i]);
      const ButtonLabel found = LabelOf(buttons[i]);
      if (!found.label) continue;
      // Has to come before language.at() below, which needs the id to be there.
      if (!language.contains(found.id)) {
        ADD_FAILURE() << found.id << " has no text";
        continue;
      }
      EXPECT_EQ(found.label->text(), language.at(found.id));
      // A word spelled the same in both languages isn't counted, so callers allow for shared
      // words, and a check against "en" itself must return 0.
      if (found.label->text() != english.at(found.id)) ++notEnglish;
      const std::vector<std::pair<int, int>> drawn = Drawn(shot, *found.label);
      // The right string isn't enough: a label that is hidden, covered or see-through changes
      // hardly any pixels when its text is removed.
      EXPECT_GT(drawn.size(), 40u) << "\"" << found.label->text() << "\" is hardly drawn";
      const Box box = BoxOf(buttons[i]);
      for (const auto& [x, y] : drawn) {
        // One pixel of tolerance on each side for rounding: a box from 10 to 50 accepts 9 to 51.
        if (x >= box.left - 1 && x <= box.right + 1 && y >= box.top - 1 && y <= box.bottom + 1) continue;
        ADD_FAILURE() << "\"" << found.label->text() << "\" spills out of its button at (" << x << ", " << y
                      << "), the button spans x " << box.left << ".." << box.right << ", y " << box.top << ".."
                      << box.bottom;
        // One stray pixel is reported per label; the rest would repeat the same failure.
        break;
      }
    }
    return notEnglish;
  }

  // Every language's text of each button, put on its label in turn, drawn
  // inside the button.
  void CheckEveryLanguageFits(const char* const* buttons, size_t count) {
    // The game's language stays as it is. Each translation is written straight onto the label,
    // which covers all languages without a restart for each.
    for (std::string_view code : StringManager::supportedLangs) {
      const FileManager::TranslationTable table = Table(code);
      for (size_t i = 0; i < count; ++i) {
        const ButtonLabel found = LabelOf(buttons[i]);
        // An id missing from a table is passed over here, whereas CheckLabels reports it for the
        // language it checks.
        if (!found.label || !table.contains(found.id)) continue;
        const std::string shown = found.label->text();
        found.label->SetText(table.at(found.id));
        window.Present();
        Image with;
        EXPECT_TRUE(window.Screenshot(with));
        const std::vector<std::pair<int, int>> drawn = Drawn(with, *found.label);
        const Box box = BoxOf(buttons[i]);
        // all_of is true for an empty list, so this judges spilling alone; that a text is drawn at
        // all is CheckLabels' part.
        const bool inside = std::all_of(drawn.begin(), drawn.end(), [&box](const std::pair<int, int>& p) {
          return p.first >= box.left - 1 && p.first <= box.right + 1 && p.second >= box.top - 1 &&
                 p.second <= box.bottom + 1;
        });
        EXPECT_TRUE(inside) << code << " " << found.id << ": \"" << table.at(found.id) << "\" spills out of "
                            << buttons[i];
        // Drawn has put the translation back, not the text the label had at first, so that one is
        // restored here for the next language and for later checks.
        found.label->SetText(shown);
      }
    }
  }
};

TEST_F(LanguageWindowTest, TheMainMenuAndOptionsOfARussianDeviceAreInRussianInsideTheirButtons) {
  OpenWindow("lang_ru_");
  // A skip or fatal failure inside OpenWindow returns from OpenWindow alone, so the test has to
  // leave by itself.
  if (IsSkipped() || HasFatalFailure()) return;
  Boot("Russian");
  EXPECT_EQ(StringManager::currentLangId(), "ru");
  const size_t count = std::size(kMainButtons);
  // All ten labels have to differ from English.
  EXPECT_EQ(CheckLabels(kMainButtons, count, "ru", "main"), static_cast<int>(count));
  Click("OptionsButton");
  ASSERT_TRUE(FramesUntil(Settled, kFrameLimit));
  ASSERT_EQ(Top(), PaneType::Options);
  const size_t options = std::size(kOptionsButtons);
  EXPECT_EQ(CheckLabels(kOptionsButtons, options, "ru", "options"), static_cast<int>(options));
}

TEST_F(LanguageWindowTest, TheOptionsSwitchTurnsAGermanMenuEnglishAtOnceAndTheChoiceOutlivesARestart) {
  OpenWindow("lang_de_");
  if (IsSkipped() || HasFatalFailure()) return;
  Boot("German");
  EXPECT_EQ(StringManager::currentLangId(), "de");
  const size_t count = std::size(kMainButtons);
  // Ten buttons, so at least nine have to differ from English.
  EXPECT_GE(CheckLabels(kMainButtons, count, "de", "main"), static_cast<int>(count) - 1)
      << "all but a word German shares with English";

  Click("OptionsButton");
  ASSERT_TRUE(FramesUntil(Settled, kFrameLimit));
  ASSERT_EQ(Top(), PaneType::Options);
  const size_t options = std::size(kOptionsButtons);
  EXPECT_EQ(CheckLabels(kOptionsButtons, options, "de", "options"), static_cast<int>(options));
  const GameObject* languageButton = GameObject::Find("LanguageButton");
  ASSERT_TRUE(languageButton) << "a German device can switch to English";
  const engine::TextLabel* languageLabel = languageButton->GetComponentsInChildren<engine::TextLabel>().front();
  ASSERT_TRUE(languageLabel);
  EXPECT_EQ(languageLabel->text(), "English") << "the switch names the language it leads to";

  // Kept for comparison and not dereferenced, since the object goes away with its scene.
  const MenuControl* before = MenuControl::instance.Get();
  Click("LanguageButton");
  // Settled() by itself could still be true of the old menu just after the click. Waiting for
  // another MenuControl rules that out, and while there is none Settled() is false.
  ASSERT_TRUE(FramesUntil([before] { return MenuControl::instance.Get() != before && Settled(); }, kFrameLimit))
      << "the menu scene loads again";
  EXPECT_EQ(StringManager::currentLangId(), "en");
  EXPECT_EQ(Top(), PaneType::Main);
  EXPECT_EQ(CheckLabels(kMainButtons, count, "en", "main_forced_english"), 0);
  EXPECT_EQ(engine::Preferences::GetInt(std::string(StringManager::kForcedEnglishKey)), 1);

  // The next start, on the same device and data folder.
  engine::Engine::Reset();
  // The device still reports German and Boot doesn't touch the forced-English preference, so
  // English here can come from the stored choice alone.
  Boot("German");
  EXPECT_EQ(StringManager::currentLangId(), "en");
  EXPECT_EQ(LabelOf("PlayButton").label->text(), Table("en").at("main_play"));
  Click("OptionsButton");
  ASSERT_TRUE(FramesUntil(Settled, kFrameLimit));
  // Looked up again: the label found earlier belonged to the run before the reset.
  languageLabel = GameObject::Find("LanguageButton")->GetComponentsInChildren<engine::TextLabel>().front();
  EXPECT_EQ(languageLabel->text(), "German");
  Shot("options_forced_english");
}

TEST_F(LanguageWindowTest, EveryLanguagesWordsFitTheMainMenusAndTheOptionsButtons) {
  OpenWindow("lang_all_");
  if (IsSkipped() || HasFatalFailure()) return;
  // The language matters little here; the start just brings up the panes whose labels are then
  // filled with every language's words.
  Boot("English");
  CheckEveryLanguageFits(kMainButtons, std::size(kMainButtons));
  Click("OptionsButton");
  ASSERT_TRUE(FramesUntil(Settled, kFrameLimit));
  ASSERT_EQ(Top(), PaneType::Options);
  CheckEveryLanguageFits(kOptionsButtons, std::size(kOptionsButtons));
}

// The race map's texts: the tier's title, the pins' names and the
// information bar's words, each in the frame it has to stay in.
struct MapCase {
  // The name the device reports, while code is both the translation file's name and the id
  // StringManager is expected to choose.
  const char* language;
  const char* code;
};

class LanguageMapWindowTest : public LanguageWindowTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  // A text on the map, how to show and hide it, and its frame in the window.
  struct MapText {
    std::string what;
    std::string id;
    std::string shown;
    // Writes the text for true and an empty string for false. It hides the difference between
    // plain and rich labels, and it holds a raw pointer to the label, so it is good only while the
    // map stands.
    std::function<void(bool)> show;
    Box frame;
  };

  // The window box of a rect centred on the object, in its local units.
  static Box RectBox(const engine::Transform& transform, float width, float height) {
    const engine::Camera* camera = CameraOf(transform.gameObject());
    Box box;
    EXPECT_TRUE(camera) << transform.gameObject().name;
    if (!camera) return box;
    PointOf(*camera, transform.LocalToWorld({-width / 2, height / 2, 0}), box.left, box.top);
    PointOf(*camera, transform.LocalToWorld({width / 2, -height / 2, 0}), box.right, box.bottom);
    return box;
  }
  // Judges the object's origin, not its whole area. In a window 1280 wide, x may be 0 to 1279.
  // Without a camera the object counts as off the screen.
  static bool OnScreen(const engine::Transform& transform) {
    const engine::Camera* camera = CameraOf(transform.gameObject());
    if (!camera) return false;
    int x = 0, y = 0;
    PointOf(*camera, transform.position(), x, y);
    return x >= 0 && x < engine::Screen::width() && y >= 0 && y < engine::Screen::height();
  }

  std::vector<MapText> MapTexts() {
    std::vector<MapText> texts;
    MapPane& map = *MenuControl::instance->mapPane;
    // Box edges are inclusive, hence the - 1.
    const Box window{0, 0, engine::Screen::width() - 1, engine::Screen::height() - 1};
    for (StringLabel* label : map.gameObject().GetComponentsInChildren<StringLabel>()) {
      engine::TextLabel* display = label->display.Get();
      // Labels without an id have no table entry to compare with; UntranslatedWords looks at
      // those.
      if (!display || label->id.empty() || !OnScreen(label->transform())) continue;
      // A word on a button stays on it; any other inside the window.
      const engine::Transform* parent = label->transform().parent();
      // Just the direct parent is asked for a collider, so a label nested deeper in a button is
      // held to the window instead.
      const bool onButton = parent && parent->gameObject().GetComponent<engine::BoxCollider>();
      texts.push_back({label->gameObject().name, label->id, display->text(),
                       [display, text = display->text()](bool on) { display->SetText(on ? text : ""); },
                       onButton ? BoxOf(&parent->gameObject(), parent->gameObject().name) : window});
    }
    for (RichStringLabel* label : map.gameObject().GetComponentsInChildren<RichStringLabel>()) {
      engine::RichTextLabel* rich = label->display ? label->display->richText.Get() : nullptr;
      if (!rich || label->id.empty() || !OnScreen(label->transform())) continue;
      texts.push_back({label->gameObject().name, label->id, rich->text(),
                       [rich, text = rich->text()](bool on) {
                         // DrawnBy paints straight after this without stepping a frame, so the
                         // layout is rebuilt here by hand.
                         rich->SetText(on ? text : "");
                         rich->RebuildLayout();
                       },
                       RectBox(label->transform(), rich->rectWidth(), rich->rectHeight())});
    }
    return texts;
  }

  // The English words (two ASCII letters or more) on the screen that no
  // text id gives: each as "object \"text\"".
  std::vector<std::string> UntranslatedWords() {
    MapPane& map = *MenuControl::instance->mapPane;
    // The labels whose text comes from an id, kept as base pointers so that plain and rich ones
    // share one list. A null entry does no harm, since it equals no label's address.
    std::vector<const engine::Component*> translated;
    for (StringLabel* label : map.gameObject().GetComponentsInChildren<StringLabel>())
      if (!label->id.empty()) translated.push_back(label->display.Get());
    for (HudText* text : map.gameObject().GetComponentsInChildren<HudText>())
      if (!text->id.empty()) translated.push_back(text->label.Get());
    for (RichStringLabel* label : map.gameObject().GetComponentsInChildren<RichStringLabel>())
      if (!label->id.empty() && label->display) translated.push_back(label->display->richText.Get());
    // Counts letters in a row: "T1" reaches 1 and falls back to 0, so it is no word, while "1st"
    // reaches 2 and is one. The bytes of Cyrillic text in UTF-8 aren't ASCII letters and break the
    // run. The cast is needed because isalpha is undefined for negative values.
    const auto hasWord = [](const std::string& text) {
      int run = 0;
      for (const char c : text) {
        // English is written in ASCII letters.
        run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run >= 2) return true;
      }
      return false;
    };
    std::vector<std::string> words;
    const auto check = [&](const engine::Component& label, const std::string& text) {
      if (!label.gameObject().activeInHierarchy() || !OnScreen(label.transform()) || !hasWord(text)) return;
      if (std::find(translated.begin(), translated.end(), &label) != translated.end()) return;
      words.push_back(label.gameObject().name + " \"" + text + "\"");
    };
    for (engine::TextLabel* label : map.gameObject().GetComponentsInChildren<engine::TextLabel>()) check(*label, label->text());
    for (engine::RichTextLabel* label : map.gameObject().GetComponentsInChildren<engine::RichTextLabel>())
      check(*label, label->text());
    return words;
  }

  // The pixels a text draws: this frame painted with and without it.
  std::vector<std::pair<int, int>> DrawnBy(const Image& with, const MapText& text) {
    // Works as Drawn does, but through show, so that it serves both kinds of label.
    text.show(false);
    window.Present();
    Image without;
    EXPECT_TRUE(window.Screenshot(without));
    text.show(true);
    window.Present();
    std::vector<std::pair<int, int>> drawn;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        const engine::ByteColor a = with.at(x, y), b = without.at(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) drawn.emplace_back(x, y);
      }
    return drawn;
  }
};

TEST_P(LanguageMapWindowTest, TheRaceMapFromTheMainScreenIsInTheDevicesLanguageInsideItsLabels) {
  const MapCase& c = GetParam();
  OpenWindow(std::string("lang_") + c.code + "_");
  if (IsSkipped() || HasFatalFailure()) return;
  Boot(c.language);
  ASSERT_EQ(Top(), PaneType::Main);
  Click("PlayButton");
  // Settled() comes first because Top() needs a menu with a pane. The pane type is asked as well,
  // since the main pane may still be settled just after the click.
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Map; }, kFrameLimit))
      << "the race button opens the map";
  Frames(30);
  EXPECT_EQ(StringManager::currentLangId(), c.code);
  const FileManager::TranslationTable english = Table("en");
  const FileManager::TranslationTable language = Table(c.code);
  window.Present();
  const Image shot = Shot("map");

  // The test steps no more frames from here on, so the frames measured now fit the picture taken
  // above.
  const std::vector<MapText> texts = MapTexts();
  std::vector<std::string> seen;
  int notEnglish = 0;
  for (const MapText& text : texts) {
    SCOPED_TRACE(text.what + " " + text.id);
    seen.push_back(text.what);
    // Ends the test at a missing id, before the at() calls below rely on it.
    ASSERT_TRUE(language.contains(text.id) && english.contains(text.id)) << text.id << " has no text";
    EXPECT_FALSE(text.shown.empty());
    EXPECT_EQ(text.shown.find("ARGH"), std::string::npos) << text.shown;
    // Counts a text when the tables differ and the label doesn't show the English one. Names
    // spelled alike in both languages stay uncounted.
    if (language.at(text.id) != english.at(text.id) && text.shown != english.at(text.id)) ++notEnglish;
    const std::vector<std::pair<int, int>> drawn = DrawnBy(shot, text);
    EXPECT_GT(drawn.size(), 40u) << "\"" << text.shown << "\" is hardly drawn";
    // A glyph may reach a little past its box.
    constexpr int kSlack = 3;
    const Box& box = text.frame;
    for (const auto& [x, y] : drawn) {
      // With a slack of 3, a frame from 100 to 300 accepts 97 to 303.
      if (x >= box.left - kSlack && x <= box.right + kSlack && y >= box.top - kSlack && y <= box.bottom + kSlack)
        continue;
      ADD_FAILURE() << "\"" << text.shown << "\" spills out at (" << x << ", " << y << "), its frame spans x "
                    << box.left << ".." << box.right << ", y " << box.top << ".." << box.bottom;
      break;
    }
  }
  // Every other word on the map is English by construction, baked into a
  // picture's caption or a number's ending: none may be shown.
  for (const std::string& caption : UntranslatedWords())
    ADD_FAILURE() << caption << " is on the map in every language";
  // The title, the chosen race's name and text, the race button and the pins' names.
  for (const char* name : {"Label", "RaceName", "RaceDescription", "RaceLabel", "Name"})
    EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name << " is not on the map";
  // Whole-number division: nine texts ask for at least four. With no texts at all this would hold
  // as 0 >= 0, but the loop above has then already failed.
  EXPECT_GE(notEnglish, static_cast<int>(texts.size()) / 2) << "most of the map is not English";
}

// The last argument names each case by its code, so that a failing run shows "ru" or "de" instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageMapWindowTest,
                         ::testing::Values(MapCase{"Russian", "ru"}, MapCase{"German", "de"}),
                         [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.code); });

// The race HUD's buttons, in the race scene after a real start-up.
struct HudCase {
  const char* language;
  const char* code;
  // HUD words the language shares with English ("NITRO", the German "GAS").
  int sharedWithEnglish;
};

class LanguageRaceWindowTest : public LanguageWindowTest, public ::testing::WithParamInterface<HudCase> {
 protected:
  // Drives the fixture's own window, so the driver's frames and the label checks see the same
  // picture.
  race_window::RaceDriver driver{&window};
};

TEST_P(LanguageRaceWindowTest, TheRaceHudIsInTheDevicesLanguageInsideItsButtons) {
  const HudCase& c = GetParam();
  OpenWindow(std::string("lang_") + c.code + "_");
  if (IsSkipped() || HasFatalFailure()) return;
  // This test doesn't go through Boot, so it sets the language itself, before the driver starts
  // the game.
  platform::StandInDeviceFacts::Install().language = c.language;
  std::string why;
  ASSERT_TRUE(driver.BootIntoRace(why)) << why;
  ASSERT_TRUE(driver.FramesUntil([] { return race_window::RaceDriver::Control().pauseAllowed; }, 60 * 30, false))
      << "the intro never ended";
  driver.Frames(2);
  EXPECT_EQ(StringManager::currentLangId(), c.code);
  const int count = static_cast<int>(std::size(kHudButtons));
  // Russian expects 3 - 0 = 3 labels unlike English, German 3 - 2 = 1.
  EXPECT_EQ(CheckLabels(kHudButtons, count, c.code, "race_hud"), count - c.sharedWithEnglish);
  // The other languages' words on the same buttons.
  if (std::string_view(c.code) == "ru") CheckEveryLanguageFits(kHudButtons, std::size(kHudButtons));

  // The pause window's row of buttons, over the race.
  race_window::RaceDriver::StartWithAI();
  driver.Frames(30);
  Click("PauseButton");
  ASSERT_TRUE(driver.FramesUntil([] { return race_window::RaceDriver::Control().isPaused; }, 30));
  driver.Frames(2);
  const int pauseCount = static_cast<int>(std::size(kPauseButtons));
  // No allowance for shared words here: all three pause labels have to differ from English in both
  // languages.
  EXPECT_EQ(CheckLabels(kPauseButtons, pauseCount, c.code, "race_pause"), pauseCount);
  if (std::string_view(c.code) == "ru") CheckEveryLanguageFits(kPauseButtons, std::size(kPauseButtons));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageRaceWindowTest,
                         ::testing::Values(HudCase{"Russian", "ru", 0}, HudCase{"German", "de", 2}),
                         [](const ::testing::TestParamInfo<HudCase>& info) { return std::string(info.param.code); });

}  // namespace
