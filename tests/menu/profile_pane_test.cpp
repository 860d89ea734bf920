// The profile screen over the real menu scene, headless: the best times and
// totals in their formats, the car rows rebuilt on each showing, and the
// name, typed through the keyboard, stored only when it changed and shown as
// the plain text it is.

#include "menu/panes/profile_pane.h"

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "fake_car_collection.h"
#include "garage/car_manager.h"
#include "menu/panes/profile_car_item.h"
#include "menu/panes/profile_tier_item.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "menu_test_support.h"
#include "race/scene/game_carrier_scene.h"
#include "platform/on_screen_keyboard.h"
#include "player/best_time_pair.h"
#include "player/player_car.h"
#include "player/profile_data.h"
#include "support/engine_fixture.h"
#include "text/string_manager.h"

namespace {

using engine::Engine;

// The most frames a wait may step, so a menu that never reaches the awaited state fails its test
// instead of hanging the run.
constexpr int kFrameLimit = 120;

// Puts the profile screen over a real menu scene. A test first arranges cars, times or the name,
// then calls OpenProfile once to load the scene. After that it moves with Leave and ShowProfile,
// which keep the scene, so a second showing of the same pane can be compared with the first.
class ProfilePaneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    menu_test::PrepareMenu();
    // The eight cars go into a copy of the game data, not into the instance found here. The copy
    // is installed before CarManager is created, so the manager starts with the enlarged data in
    // place.
    std::shared_ptr<GameData> data = std::make_shared<GameData>(*GameData::instance());
    for (const char* id : {"11", "12", "13", "14", "15", "16", "17", "18"})
      data->cars.push_back(FakeCarCollection::Car(id, 1, 200, 100));
    GameData::SetInstance(data);
    CarManager::Create();
    ProfileData::Reset();
  }

  // Loads the menu scene, so anything the first showing should display has to be arranged before
  // this call. The checks here and in ShowProfile are EXPECT because ASSERT cannot be used in a
  // function that returns a value; a failed wait is reported and the test runs on.
  ProfilePane& OpenProfile() {
    engine::SceneManager::LoadScene(kMenuSceneName);
    EXPECT_TRUE(StepUntil(menu_test::MenuSettled)) << "the menu never settled";
    return ShowProfile();
  }
  // Needs the menu scene loaded. It waits for the menu to settle as well as for the profile to be
  // on top, since either alone could hold while the change is still under way.
  ProfilePane& ShowProfile() {
    MenuControl::instance->ShowPane(PaneType::Profile, true);
    EXPECT_TRUE(StepUntil([] { return menu_test::MenuSettled() && Top() == PaneType::Profile; })) << "no profile";
    return static_cast<ProfilePane&>(*MenuControl::instance->profilePane);
  }
  // Waits for the main pane, so it suits a profile opened straight from there. What the profile
  // does on closing, such as storing a changed name, can be checked once this returns.
  void Leave() {
    MenuControl::instance->GoBack();
    EXPECT_TRUE(StepUntil([] { return menu_test::MenuSettled() && Top() == PaneType::Main; }));
  }
  template <class Condition>
  static bool StepUntil(Condition done) {
    // The condition is tested before each step, so one that already holds costs no frame. After
    // the 120th step it is tested once more by the return.
    for (int i = 0; i < kFrameLimit && !done(); ++i) Engine::Step();
    return done();
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
};

TEST_F(ProfilePaneTest, BeforeAnyRaceEveryTimeIsTheNoTimeText) {
  ProfilePane& profile = OpenProfile();
  EXPECT_EQ(profile.quarterTimeDisplay->text(), "--.--");
  EXPECT_EQ(profile.halfTimeDisplay->text(), "--.--");
  // Stops the test on a wrong count, because the loop below would pass without checking anything
  // if the list were empty.
  ASSERT_EQ(profile.tierItems.size(), 5u);
  for (auto& tier : profile.tierItems) {
    EXPECT_EQ(tier->quarterTimeDisplay->text(), "--.--");
    EXPECT_EQ(tier->halfTimeDisplay->text(), "--.--");
  }
  EXPECT_EQ(profile.carsOwnedDisplay->text(), "0");
  EXPECT_EQ(profile.totalDistanceDisplay->text(), "0.00");
}

// Times are whole milliseconds, and 0 stands for a distance with no time yet.
struct TimeCase {
  int32_t quarter, half;
  const char* quarterText;
  const char* halfText;
};

// Needs no engine or menu, since the formatting is a static function of the pair and the distance.
class ProfileTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ProfileTimeTest, ABestTimeReadsWithTwoDigitSecondsAndAMissingOneAsNoTime) {
  const TimeCase& c = GetParam();
  const BestTimePair times(c.quarter, c.half);
  EXPECT_EQ(ProfilePane::GetFormattedTime(times, RaceDistance::Quarter), c.quarterText);
  EXPECT_EQ(ProfilePane::GetFormattedTime(times, RaceDistance::Half), c.halfText);
}

// Seconds are padded to two digits and milliseconds to three: 9876 gives 09.876 and 5007 gives
// 05.007. The last two cases leave out one distance each, so a missing time must not affect the
// other.
INSTANTIATE_TEST_SUITE_P(Times, ProfileTimeTest,
                         ::testing::Values(TimeCase{12345, 9876, "12.345", "09.876"},
                                           TimeCase{0, 20001, "--.--", "20.001"},
                                           TimeCase{5007, 0, "05.007", "--.--"}));

TEST_F(ProfilePaneTest, TheStatisticsShowTheRecordedBestsAndTotals) {
  CarManager::Instance().BuyCar("11", true, 0, true);
  // Tier numbers count from 1 while the pane's list counts from 0, so this tier 2 race is expected
  // in tierItems[1] and tierItems[0] keeps the no-time text.
  ProfileData::RaceCompleted(RaceDistance::Quarter, 12345, 2, "11");
  ProfileData::AddCash(1234567);
  // Sets the distance by rewriting its entry in the save string. The pattern stops at the next
  // semicolon, leaving the other entries alone, and the string is taken after the race and the
  // cash so that loading it brings them back too. The 3.456 must then show rounded, as 3.46.
  const std::string saved =
      std::regex_replace(ProfileData::GetSaveString(), std::regex("totalDist;[^;]*"), "totalDist;3.456");
  ProfileData::Load(saved);
  ProfilePane& profile = OpenProfile();
  EXPECT_EQ(profile.quarterTimeDisplay->text(), "12.345");
  EXPECT_EQ(profile.halfTimeDisplay->text(), "--.--");
  EXPECT_EQ(profile.tierItems[1]->quarterTimeDisplay->text(), "12.345");
  EXPECT_EQ(profile.tierItems[0]->quarterTimeDisplay->text(), "--.--");
  EXPECT_EQ(profile.totalDistanceDisplay->text(), "3.46");
  EXPECT_EQ(profile.totalCashDisplay->text(), "1 234 567");
  EXPECT_EQ(profile.carsOwnedDisplay->text(), "1");
}

TEST_F(ProfilePaneTest, TheCarRowsAlternateTwentyApartAndAreBuiltAfreshOnEachShowing) {
  for (const char* id : {"11", "12", "13"}) CarManager::Instance().BuyCar(id, true, 0, true);
  // Only the second car gets a time, so the checks at the end can tell a row showing its own car's
  // time from one showing another's.
  CarManager::Instance().GetPlayerCar("12")->TrySettingBestTime(RaceDistance::Quarter, 9876);
  ProfilePane& profile = OpenProfile();
  Leave();
  ShowProfile();
  ASSERT_EQ(profile.carItems.size(), 3u);
  // Rows left over from the first showing would make this seven: the slot and twice three rows.
  ASSERT_EQ(profile.carList->childCount(), 4) << "the slot and three rows, no leftovers of the first showing";
  const char* names[] = {"ProfileCarItemEven", "ProfileCarItemOdd", "ProfileCarItemEven"};
  const engine::Vector3 start = profile.carItems[0]->transform().localPosition();
  for (size_t i = 0; i < 3; ++i) {
    ProfileCarItem& row = *profile.carItems[i];
    // Finding the name at position 0 is a starts-with test, so the object's name may carry a
    // suffix.
    EXPECT_EQ(row.gameObject().name.rfind(names[i], 0), 0u) << row.gameObject().name;
    // Rows run downwards: the second lies 20 below the first and the third 40 below.
    EXPECT_FLOAT_EQ(row.transform().localPosition().y, start.y - 20 * static_cast<float>(i));
  }
  EXPECT_EQ(profile.carItems[1]->bestTimeDisplay->text(), StringManager::Get("profile_best_car", "09.876"));
  EXPECT_EQ(profile.carItems[0]->bestTimeDisplay->text(), StringManager::Get("profile_best_car", "--.--"));
}

// The rows scroll only as far as they reach past the list's frame, and every
// showing starts again at the first row.
TEST_F(ProfilePaneTest, TheCarListScrollsAsFarAsItsRowsReachPastTheFrame) {
  for (const char* id : {"11", "12", "13"}) CarManager::Instance().BuyCar(id, true, 0, true);
  ProfilePane& profile = OpenProfile();
  VerticalRoller& roller = *profile.carRoller;
  // These two checks hold up the rest of the test: the frame must take three rows but not eight,
  // or the scroll ranges expected below would be wrong.
  ASSERT_GT(profile.carListViewHeight, 3 * profile.carItemHeight) << "three rows fit";
  ASSERT_LT(profile.carListViewHeight, 8 * profile.carItemHeight) << "eight do not";
  // Three rows less the frame's height is negative, yet the range must stop at zero.
  EXPECT_FLOAT_EQ(roller.end, roller.start) << "three rows do not scroll";
  Leave();
  for (const char* id : {"14", "15", "16", "17", "18"}) CarManager::Instance().BuyCar(id, true, 0, true);
  ShowProfile();
  EXPECT_FLOAT_EQ(roller.end - roller.start, 8 * profile.carItemHeight - profile.carListViewHeight);
  // Scrolls to the far end and moves the list there, so the return to the first row is a real
  // change and not the state it was already in.
  roller.position = roller.end;
  roller.ApplyMove();
  Leave();
  ShowProfile();
  EXPECT_FLOAT_EQ(roller.position, roller.start);
  // Checks the list object as well as the roller's number, since resetting the position without
  // applying it would leave the rows scrolled.
  EXPECT_FLOAT_EQ(profile.carList->localPosition().y, roller.start) << "back at the first row";
}

TEST_F(ProfilePaneTest, TheNameIsWrittenOnlyWhenItChanged) {
  // No stored name at all, which differs from an empty one, so any write on leaving would show.
  PlayerData::SetName(std::nullopt);
  OpenProfile();
  Leave();
  EXPECT_FALSE(PlayerData::Name().has_value()) << "an untouched name was written";

  ProfilePane& profile = ShowProfile();
  profile.NameAction();
  ASSERT_TRUE(platform::OnScreenKeyboard::Current());
  platform::OnScreenKeyboard::Current()->Type("Mo");
  platform::OnScreenKeyboard::Current()->Submit();
  // The field takes over the submitted text during a frame, not inside Submit.
  Engine::Step();
  EXPECT_EQ(profile.playerNameField->text, "Mo");
  EXPECT_FALSE(PlayerData::Name().has_value()) << "written before leaving";
  Leave();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Mo"));
}

// A typed name is the player's own text: no markup, no currency icons, and
// the save gives it back as typed.
TEST_F(ProfilePaneTest, ANameWithMarkupShowsAsPlainTextAndSurvivesTheSave) {
  // Mixes style tags, an icon token and punctuation, including the semicolon that separates
  // entries in the profile's save string. Saving and loading then sends it through its stored
  // form, where a name merely kept in memory would prove nothing.
  const std::string typed = "<b>[cash]Al;|.</b>";
  PlayerData::SetName(typed);
  PlayerData::Save();
  PlayerData::Load();
  ProfilePane& profile = OpenProfile();
  engine::TextLabel& display = *profile.playerNameField->display;
  EXPECT_FALSE(display.richText());
  EXPECT_EQ(display.text(), typed) << "shown in full until typed into";
  EXPECT_EQ(profile.playerNameField->text, typed);
  Leave();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>(typed));
}

// maxLength limits the text that is kept, displayMaxLength the part of it that the label shows. A
// limit of 0 means none.
struct FieldCase {
  int maxLength, displayMaxLength;
  const char* typed;
  const char* kept;
  const char* shown;
};

class KeyboardFieldTest : public EngineTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(KeyboardFieldTest, TheKeyboardKeepsMaxLengthAndTheDisplayShowsDisplayMaxLength) {
  const FieldCase& c = GetParam();
  engine::GameObject* object = engine::GameObject::Create("Field");
  OnScreenKeyboardField* field = object->AddComponent<OnScreenKeyboardField>();
  field->display = object->AddComponent<engine::TextLabel>();
  // Both limits are set before the keyboard opens, because the keyboard itself has to hold the
  // text to maxLength, as the check of its own text shows.
  field->maxLength = c.maxLength;
  field->displayMaxLength = c.displayMaxLength;
  field->ToggleKeyboard(true);
  platform::OnScreenKeyboard::Current()->Type(c.typed);
  Engine::Step();
  EXPECT_EQ(platform::OnScreenKeyboard::Current()->text(), c.kept);
  EXPECT_EQ(field->text, c.kept);
  // The caret comes on top of the display limit: with a limit of 10 the label holds ten characters
  // and then the caret.
  EXPECT_EQ(field->display->text(), c.shown + std::string(OnScreenKeyboardField::kCaret)) << "the caret while typing";
  // The field notices the cancelled keyboard in the next frame, then lets go of it and disables
  // itself.
  platform::OnScreenKeyboard::Current()->Cancel();
  Engine::Step();
  EXPECT_EQ(field->keyboard, nullptr);
  EXPECT_FALSE(field->enabled());
  EXPECT_EQ(field->text, c.kept) << "a cancelled keyboard keeps the text";
  EXPECT_EQ(field->display->text(), c.shown) << "no caret once typing stopped";
}

// However typing stops, the keyboard is down, the window's keys go back to
// the game, and the field looks it: no caret, its lit frame gone. What was
// typed stays in the field.
struct StopCase {
  // The stop function gets the field's object so that one case can reach the screen above it; the
  // others act on the current keyboard and ignore it.
  const char* how;
  void (*stop)(engine::GameObject& fieldObject);
};

// GoogleTest finds this by the parameter's type and prints the case's words in failures, where it
// would otherwise dump the struct's bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.how; }

class KeyboardFieldStopTest : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(KeyboardFieldStopTest, TypingStoppedClosesTheKeyboardAndShowsInTheField) {
  engine::GameObject* screen = engine::GameObject::Create("Screen");
  engine::GameObject* object = engine::GameObject::Create("Field");
  // The field sits under a screen so that a case can hide it through its parent, without touching
  // the field itself.
  object->transform().SetParent(&screen->transform(), false);
  OnScreenKeyboardField* field = object->AddComponent<OnScreenKeyboardField>();
  field->display = object->AddComponent<engine::TextLabel>();
  engine::GameObject* frame = engine::GameObject::Create("TypingFrame");
  frame->transform().SetParent(&object->transform(), false);
  // Starts unlit, so finding it active later shows that opening the keyboard lit it.
  frame->SetActive(false);
  field->typingLook = frame;
  field->SetText("Al");
  Engine::Step();
  field->ToggleKeyboard(true);
  EXPECT_TRUE(engine::Input::textEntryOpen());
  EXPECT_TRUE(frame->activeSelf()) << "lit while it takes text";
  // The keyboard opens with the field's text already in it, so typing adds to the end: "Al" and
  // "ex" give "Alex".
  platform::OnScreenKeyboard::Current()->Type("ex");
  Engine::Step();
  GetParam().stop(*object);
  Engine::Step();
  Engine::Step();
  EXPECT_FALSE(platform::OnScreenKeyboard::Current());
  EXPECT_FALSE(engine::Input::textEntryOpen()) << "the window's keys go to the game again";
  EXPECT_EQ(field->keyboard, nullptr);
  EXPECT_EQ(field->text, "Alex");
  EXPECT_EQ(field->display->text(), "Alex");
  EXPECT_FALSE(frame->activeSelf());
}

// The third case never calls the keyboard. Hiding the screen alone must make the field close it
// and give the keys back.
INSTANTIATE_TEST_SUITE_P(
    Stops, KeyboardFieldStopTest,
    ::testing::Values(StopCase{"done", [](engine::GameObject&) { platform::OnScreenKeyboard::Current()->Submit(); }},
                      StopCase{"cancelled", [](engine::GameObject&) { platform::OnScreenKeyboard::Current()->Cancel(); }},
                      StopCase{"its screen hidden",
                               [](engine::GameObject& field) { field.transform().parent()->gameObject().SetActive(false); }}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "its screen hidden" becomes
      // its_screen_hidden.
      std::string name = info.param.how;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// In the first case 15 letters are typed, 12 kept and 10 shown. The umlaut case types four
// characters in eight bytes and keeps three of them, six bytes. In the last, two stray bytes fill
// the limit of 2, so "AB" is dropped. The literals are split before "BC" and "AB" because a hex
// escape would otherwise swallow those letters as further digits.
INSTANTIATE_TEST_SUITE_P(
    Limits, KeyboardFieldTest,
    ::testing::Values(FieldCase{12, 10, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKL", "ABCDEFGHIJ"},
                      FieldCase{0, 0, "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
                      FieldCase{8, 0, "12345678;|.x", "12345678", "12345678"},
                      // Characters, not bytes.
                      FieldCase{3, 2, "\xc3\xbc\xc3\xb6\xc3\xa4\xc3\x9f", "\xc3\xbc\xc3\xb6\xc3\xa4",
                                "\xc3\xbc\xc3\xb6"},
                      // Bytes that are not UTF-8 count one character each, as they are drawn.
                      FieldCase{3, 2, "A\x80\x80" "BC", "A\x80\x80", "A\x80"},
                      FieldCase{2, 0, "\xe2\x82" "AB", "\xe2\x82", "\xe2\x82"}));

}  // namespace
