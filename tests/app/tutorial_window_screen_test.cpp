// The tutorial in a real window, run by test.sh under a virtual display: a
// new player's name typed on the window's keyboard into the name window,
// the agent's first word over the main screen, and on a save waiting for
// the first car the dealer with its cash, the purchase and the street race's
// word on the map, each reached by clicks and Escape and looked at.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/dealer/dealer_pane.h"
#include "map/loader.h"
#include "map/map_pane.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/displays/option_cycler.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/windows/initial_name_window.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race.h"
#include "support/popup_probe.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

constexpr int kFrameLimit = 240;

int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class TutorialWindowTest : public WindowTest {
 protected:
  void Boot(const char* prefix) {
    OpenWindow(prefix);
    if (IsSkipped() || HasFatalFailure()) return;
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kFrameLimit)) << "the menu never settled";
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  void ClickAt(int x, int y) {
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Frames(2);
    }
  }
  void Click(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    ClickAt(x, y);
  }
  void Click(const GameObject& object) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position(), x, y);
    ClickAt(x, y);
  }
  static Popup* TopPopup() { return popup_probe::Top(); }
  static std::string TopPopupBody() { return popup_probe::TopBody(); }
  // The popup with that body, in place once its entrance has ended.
  bool PopupSays(const std::string& bodyId) {
    const bool shown = FramesUntil([&bodyId] { return Settled() && TopPopupBody() == bodyId; }, kFrameLimit);
    Frames(30);
    return shown;
  }
  void ClickPopupButton(const std::string& labelId) {
    Popup* popup = TopPopup();
    ASSERT_TRUE(popup);
    for (size_t i = 0; i < popup->buttonParams.size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) {
        Click(popup->SpawnedButtons()[i]->gameObject());
        return;
      }
    ADD_FAILURE() << "no button " << labelId;
  }
  ByteColor PixelOf(const Image& shot, const GameObject& object, engine::Vector3 offset = {}) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position() + offset, x, y);
    return At(shot, x, y);
  }
};

TEST_F(TutorialWindowTest, ANewPlayerTypesANameAndTheAgentsFirstWordShowsOverTheMainScreen) {
  Boot("tutorial_name_");
  if (IsSkipped() || HasFatalFailure()) return;
  InitialNameWindow& window = *MenuControl::instance->initialNameWindow;
  ASSERT_TRUE(window.IsActive());
  Frames(5);
  const Image asked = Shot("window");
  const GameObject& field = window.nameField->gameObject();
  const ByteColor fieldColour = PixelOf(asked, field, {-3, 0.4f, 0});
  EXPECT_GT(fieldColour.b, fieldColour.r + 60) << "the blue name field shows";
  const ByteColor panel = PixelOf(asked, window.gameObject(), {-4.6f, 3.4f, 0});
  EXPECT_LT(panel.r + panel.g + panel.b, 200) << "the window's dark panel over the main screen";

  // A click under the window reaches nothing beneath it.
  Click("OptionsButton");
  Frames(20);
  EXPECT_EQ(Top(), PaneType::Main);
  // Nor does the back key.
  BackKey(10);
  EXPECT_TRUE(window.IsActive());
  EXPECT_FALSE(MenuControl::instance->quitConfirmPopup->activeSelf());

  Click("NameField");
  ASSERT_TRUE(window.nameField->keyboard) << "the click opened the keyboard";
  Type("Dana");
  Key(SDLK_RETURN);
  Frames(3);
  EXPECT_EQ(window.nameField->display->text(), "Dana");
  Shot("typed");
  Click("NameConfirmButton");
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Dana"));

  ASSERT_TRUE(PopupSays("tutorial_agent_youre_new"));
  const Image popup = Shot("first_popup");
  Popup& agent = *TopPopup();
  const GameObject& okay = agent.SpawnedButtons().front()->gameObject();
  EXPECT_GT(Difference(PixelOf(popup, okay), PixelOf(asked, okay)), 60) << "the popup's button over the main screen";
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::SoloRace);

  // Its button starts the solo race.
  ClickPopupButton("popup_okay");
  ASSERT_TRUE(Race::current);
  EXPECT_EQ(Race::current->Variant(), RaceVariant::Tutorial);
}

TEST_F(TutorialWindowTest, TheFirstCarIsBoughtWithTheDealersCashAndTheMapExplainsTheStreetRace) {
  // Won the opponent race, waiting for the first car.
  engine::Preferences::SetString(SaveManager::kSaveKey, R"({"Tut":"40.0.0.0.0","playername":"Dana"})");
  Boot("tutorial_car_");
  if (IsSkipped() || HasFatalFailure()) return;
  const int32_t cash = PlayerData::Cash();
  ASSERT_TRUE(PopupSays("tutorial_agent_buy_car"));
  ClickPopupButton("popup_okay");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; }, kFrameLimit));
  EXPECT_EQ(PlayerData::Cash(), cash + TutorialManager::FirstCarCash);
  Frames(10);
  Shot("dealer");

  // Escape is held while the first car is to be bought.
  BackKey(30);
  EXPECT_EQ(Top(), PaneType::CarShop);
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  for (int i = 0; i < 6 && dealer.currentCar && dealer.currentCar->price.Cash() == 0; ++i) {
    Click(dealer.carCycler->nextArrow->gameObject());
    Frames(5);
  }
  ASSERT_TRUE(dealer.currentCar && dealer.currentCar->price.Cash() > 0);
  const std::string carId = dealer.currentCar->id;
  Click("CashButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && TopPopup(); }, kFrameLimit));
  Frames(30);
  ClickPopupButton("popup_buy");
  Frames(5);
  EXPECT_TRUE(CarManager::Instance().IsCarOwned(carId));
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ZoneRace);

  BackKey(2);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }, kFrameLimit)) << "Escape works again";
  Click("PlayButton");
  ASSERT_TRUE(PopupSays("tutorial_agent_zone_race_intro"));
  EXPECT_EQ(Top(), PaneType::Map);
  Shot("map_street_race");
  BackKey(10);
  EXPECT_EQ(PopupManager::Count(), 0) << "Escape closes the agent's word";
  EXPECT_EQ(Top(), PaneType::Map);
  ASSERT_TRUE(MenuControl::instance->mapPane->currentChosenRace);
  EXPECT_EQ(MenuControl::instance->mapPane->currentChosenRace->Variant(), RaceVariant::Zone);
}

}  // namespace
