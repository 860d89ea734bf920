// The menu scene's buttons as a finger presses them: fed to the menus'
// dispatcher at the point where the menu camera shows each one.

#include "menu_scene/menu_scene_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game_data.h"
#include "core/device/escape_button_handler.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "menu/control/pane.h"
#include "menu_scene/menu_scene.h"
#include "menu/menu_test_support.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu_scene/menu_scene_control.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/button_list_item.h"
#include "platform/current_activity.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/career_test_support.h"
#include "race/scene/game_carrier_scene.h"
#include "race/audio/menu_audio.h"
#include "race/career/race_manager.h"
#include "support/engine_fixture.h"
#include "text/string_manager.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::TouchStage;

// The menu's start with its 0.25 s loader release.
constexpr int kFrameLimit = 120;

class MenuSceneButtonsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The career data and the save come first, so that the race manager and the player data
    // created below have them to read.
    GameData::SetInstance(career_test::MakeCareer(2));
    SaveManager::Create();
    // Past the tutorial, so no name window covers the buttons.
    SaveManager::Instance().SetString(TutorialManager::TutorialSaveKey, std::string("100.0.0.0.0"));
    RaceManager::Create();
    PlayerData::Load();
    EscapeButtonHandler::Init();
    RegisterMenuScene();
  }

  // Steps one frame before the first poll, then up to 120 more until the menu has settled. A
  // timeout is recorded with EXPECT, because gtest's ASSERT macros cannot be used in a function
  // that returns a value, so the test goes on after the failure.
  MenuSceneControl& OpenMenu() {
    engine::SceneManager::LoadScene(kMenuSceneName);
    Engine::Step();
    for (int i = 0; i < kFrameLimit && !Settled(); ++i) Engine::Step();
    EXPECT_TRUE(Settled()) << "the menu never settled";
    return *engine::FindFirstComponent<MenuSceneControl>();
  }
  static bool Settled() { return menu_test::MenuSettled(); }

  // A finger down and up again on the object, where the menu camera shows it.
  static void Tap(const engine::GameObject& object) { menu_test::TapObject(object); }
  // Looks through direct children only. A missing name fails the test but must still return a
  // reference, so the parent stands in for the child.
  static engine::GameObject& Child(const engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().Children())
      if (child->gameObject().name == name) return child->gameObject();
    ADD_FAILURE() << "no " << name;
    return const_cast<engine::GameObject&>(parent);
  }
};

TEST_F(MenuSceneButtonsTest, TheQuitQuestionsButtonsAnswerItWhenTapped) {
  platform::StandInCurrentActivity& activity = platform::StandInCurrentActivity::Install();
  MenuSceneControl& control = OpenMenu();
  engine::GameObject& question = *control.quitConfirmPopup;
  // Scene start may already have played the sound, so clicks are counted from here.
  const int clicks = MenuAudio::instance->buttonSoundSource->Source()->playCount();

  Input::PressBackKey();
  Engine::Step();
  ASSERT_TRUE(question.activeSelf());
  Tap(Child(question, "QuitNoButton"));
  EXPECT_FALSE(question.activeSelf()) << "cancelled";
  EXPECT_TRUE(activity.moveTaskToBackCalls.empty());

  Input::PressBackKey();
  Engine::Step();
  ASSERT_TRUE(question.activeSelf());
  Tap(Child(question, "QuitYesButton"));
  // One call, with the argument true; the earlier No must have added none.
  EXPECT_EQ(activity.moveTaskToBackCalls, std::vector<bool>{true}) << "confirmed";
  EXPECT_FALSE(question.activeSelf());
  // No and Yes give one click each, and the two back key presses add nothing to the count.
  EXPECT_EQ(MenuAudio::instance->buttonSoundSource->Source()->playCount() - clicks, 2) << "a click each";

  // Hidden, the question takes no taps where its buttons were.
  Tap(Child(question, "QuitYesButton"));
  // Still the single call from the confirmed question, so this third tap did not reach the hidden
  // button.
  EXPECT_EQ(activity.moveTaskToBackCalls.size(), 1u);
}

TEST_F(MenuSceneButtonsTest, ATierFilterEntryReportsItselfWhenTapped) {
  // The returned control is not needed, but the open menu is: Tap finds the screen point through
  // the menu's own camera.
  OpenMenu();
  ButtonListItem* entry = ButtonListItem::CreateFilter();
  ASSERT_TRUE(entry);
  // The tier arrives as text and settles everything checked below: "2" gives the id "T2", the
  // filter type, the picture of tier 2 and the label.
  entry->SetTier("2");
  EXPECT_EQ(entry->itemId, "T2");
  EXPECT_EQ(entry->type, ButtonListItemType::FilterTier);
  EXPECT_EQ(entry->iconRenderer->sprite(), MenuSprites::GetTierSprite(2));
  // The packaged English table: the game's start loads it.
  EXPECT_EQ(entry->nameDisplay->display->text(), "Tier 2");
  std::vector<std::string> pressed;
  // The lambda holds a reference to the local list, so the entry must not be pressed after this
  // test returns.
  entry->SetAction([&pressed](ButtonListItemType type, const std::string& id) {
    pressed.push_back(std::to_string(static_cast<int>(type)) + " " + id);
  });
  Tap(entry->button->gameObject());
  // The type's number is 0 and the id is "T2". Comparing the whole list also proves that one tap
  // reports once.
  EXPECT_EQ(pressed, std::vector<std::string>{"0 T2"});
  EXPECT_TRUE(ButtonListItem::Create()) << "the plain entry too";
}

}  // namespace
