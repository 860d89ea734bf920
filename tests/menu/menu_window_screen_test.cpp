// The menu scene in a real window, run by test.sh under a virtual display:
// the back key in the window brings up the quit question, its yes ends the
// game with its save, the window's keyboard types into the game's on-screen
// keyboard only while it is open, the online service's screens say there is
// no connection offline, and the top bar spans the wide window with its fuel
// gauge dipping in sight as a race starts.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/window/desktop_window.h"
#include "engine/window/image.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "menu/player_info/fuel_display.h"
#include "menu/player_info/info_bar.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu_scene/menu_scene_control.h"
#include "menu_test_support.h"
#include "platform/on_screen_keyboard.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "player/player_data.h"
#include "player/save_container.h"
#include "race/scene/game_carrier_scene.h"
#include "support/popup_probe.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::Engine;
using engine::Image;

constexpr int kFrameLimit = 120;

class MenuWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    menu_test::PrepareMenu();
    OpenWindow("menu_");
    if (IsSkipped() || HasFatalFailure()) return;
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(menu_test::MenuSettled)) << "the menu never settled";
  }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }


  // The pixel the menu camera shows the named object at, off its centre by
  // `offset` world units (clear of its label).
  static ByteColor PixelOf(const Image& shot, const std::string& objectName, engine::Vector3 offset = {}) {
    return WindowTest::PixelOf(shot, *MenuControl::instance->GetUICamera(), objectName, offset);
  }

  SDL_Window* Sdl() const { return SDL_GetWindowFromID(window.windowId()); }

  // Where the menu camera shows a transform's origin.
  static void ScreenPoint(const engine::Transform& object, int& x, int& y) {
    PointOf(*MenuControl::instance->GetUICamera(), object.position(), x, y);
  }
};

bool BarColoured(ByteColor c) { return c.r < 40 && c.g < 40 && c.b > c.r + 8 && c.b < 60; }
bool GaugeGreen(ByteColor c) { return c.g > 150 && c.r < 120 && c.b < 140; }

// A desktop has nowhere to send a game: the question's yes ends it, with
// the save on disk, as closing the window does. While it asks, a click on
// its panel reaches nothing behind it.
TEST_F(MenuWindowTest, EscapeBringsUpTheQuitQuestionAndItsYesQuitsWithTheSave) {
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  const ByteColor empty = Centre(Shot("main"));

  Key(SDLK_ESCAPE);
  Frames(2);
  const Image asked = Shot("quit_question");
  ASSERT_TRUE(control.quitConfirmPopup->activeSelf());
  const ByteColor panel = Centre(asked);
  EXPECT_FALSE(Same(panel, empty)) << "the question shows in the middle of the screen";
  const ByteColor yes = PixelOf(asked, "QuitYesButton", {-1.1f, 0.3f, 0});
  const ByteColor no = PixelOf(asked, "QuitNoButton", {-1.1f, 0.3f, 0});
  EXPECT_GT(yes.g, yes.r) << "the yes button is green";
  EXPECT_FALSE(Same(yes, no));

  // The main screen's race button lies behind the question's panel.
  ClickNamed("PlayButton");
  Frames(30);
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Main) << "the click went through the question";
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf());

  // A change the save has not yet written (its write is due 2 s later).
  PlayerData::SetName(std::string("Quitter"));
  ClickNamed("QuitYesButton");
  Frames(3);
  ASSERT_TRUE(Engine::HasQuit()) << "yes did not end the game";
  window.Close();
  engine::Preferences::ReloadForTests();
  std::string error;
  const auto saved = SaveContainer::Parse(engine::Preferences::GetString(SaveManager::kSaveKey), error);
  ASSERT_TRUE(saved) << "no save on disk after the quit: " << error;
  const std::optional<std::string>* name = saved->Find(PlayerData::kNameSection);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->value_or(""), "Quitter");
}

TEST_F(MenuWindowTest, TheWindowsKeyboardTypesIntoTheGamesKeyboardOnlyWhileItIsOpen) {
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  Type("lost");
  Frames(2);

  std::shared_ptr<platform::OnScreenKeyboard> keyboard = platform::OnScreenKeyboard::Open("Al");
  Type("e");
  Type("x");
  Key(SDLK_BACKSPACE);
  Type("\xC3\xAB");
  Frames(2);
  EXPECT_EQ(keyboard->text(), "Ale\xC3\xAB");
  Key(SDLK_RETURN);
  Frames(2);
  EXPECT_TRUE(keyboard->done());
  keyboard->Close();

  const ByteColor empty = Centre(Shot("keyboard_main"));
  keyboard = platform::OnScreenKeyboard::Open("Bo");
  Key(SDLK_ESCAPE);
  Frames(2);
  EXPECT_TRUE(keyboard->wasCanceled());
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf()) << "Escape closed the keyboard, not the menu";
  EXPECT_TRUE(Same(Centre(Shot("keyboard_cancelled")), empty));
  Type("b");
  Key(SDLK_ESCAPE);
  Frames(2);
  EXPECT_EQ(keyboard->text(), "Bo");
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf()) << "with the keyboard closed Escape is the back key";
}

TEST_F(MenuWindowTest, TheTopBarSpansTheWideWindowWithItsEndsAtTheWindowsSides) {
  const Image shot = Shot("wide_bar");
  ASSERT_GT(shot.width * 3, shot.height * 4) << "a window wider than 4:3";
  const int barY = 4;
  for (int x : {4, shot.width / 2, shot.width - 5})
    EXPECT_TRUE(BarColoured(At(shot, x, barY))) << "the bar's colour at x " << x;
  // The back button keeps to the left edge and the fuel gauge to the right,
  // not to the edges of a 4:3 screen centred in the window.
  int backX = 0, backY = 0, fuelX = 0, fuelY = 0;
  ScreenPoint(InfoBar::instance->backButton->transform(), backX, backY);
  ScreenPoint(InfoBar::instance->fuelDisplay->transform(), fuelX, fuelY);
  const int margin43 = (shot.width - shot.height * 4 / 3) / 2;
  EXPECT_LT(backX, margin43);
  EXPECT_GT(fuelX, shot.width - margin43);
  EXPECT_TRUE(GaugeGreen(At(shot, fuelX - 20, fuelY))) << "the gauge's bar";
}

TEST_F(MenuWindowTest, TheFuelGaugeDipsInSightAsARaceStartsAndComesBack) {
  FuelDisplay& fuel = *InfoBar::instance->fuelDisplay;
  int restX = 0, restY = 0;
  ScreenPoint(*fuel.bg, restX, restY);
  const ByteColor rest = At(Shot("fuel_rest"), restX - 20, restY);
  ASSERT_TRUE(GaugeGreen(rest));
  const int fuelBefore = PlayerData::Fuel();
  ASSERT_TRUE(PlayerData::TrySpendingFuel(1, false));
  // As the race start plays it.
  fuel.AnimateForFuelLoss();
  const double start = engine::Time::time();
  int deepest = restY;
  bool shotDeep = false;
  ASSERT_TRUE(FramesUntil(
      [&] {
        int x = 0, y = 0;
        ScreenPoint(*fuel.main, x, y);
        EXPECT_GE(y, 0);
        EXPECT_LT(y, engine::Screen::height()) << "the gauge stays in the window";
        deepest = std::max(deepest, y);
        if (!shotDeep && engine::Time::time() - start > 0.42) {
          shotDeep = true;
          const Image dipped = Shot("fuel_dipped");
          EXPECT_TRUE(GaugeGreen(At(dipped, x - 20, y))) << "the dipped gauge is drawn where it went";
          EXPECT_EQ(fuel.countDisplay->text(), std::to_string(fuelBefore - 1)) << "and shows the spent fuel";
        }
        return engine::Time::time() - start > FuelDisplay::kBackAt + FuelDisplay::kBackSeconds + 0.1;
      },
      kFrameLimit * 4));
  EXPECT_TRUE(shotDeep);
  EXPECT_GT(deepest - restY, 20) << "a dip a person sees";
  EXPECT_LT(deepest - restY, engine::Screen::height() / 8) << "a short dip, not off the screen";
  int backX = 0, backY = 0;
  ScreenPoint(*fuel.bg, backX, backY);
  EXPECT_EQ(backY, restY) << "back where it was";
  EXPECT_TRUE(Same(At(Shot("fuel_back"), restX - 20, restY), rest));
}

// The achievements and leaderboards buttons are on the main screen's sliding
// bar: offline each opens the no-connection dialog, whose button closes it;
// signed in, the service's own screen opens (the stand-in records it, it is
// drawn by the service) and the menu stays.
TEST_F(MenuWindowTest, TheServiceButtonsSayThereIsNoConnectionOffline) {
  platform::StandInDeviceFacts& device = platform::StandInDeviceFacts::Install();
  platform::StandInGameServiceClient& service = platform::StandInGameServiceClient::Install();
  const struct {
    const char* button;
    const int* shown;
  } buttons[] = {{"AchievementsButton", &service.achievementsShown},
                 {"LeaderboardsButton", &service.leaderboardsShown}};
  ClickNamed("ButtonBarToggle");
  Frames(5);
  const Image before = Shot("bar_open");
  const ByteColor middle = Centre(before);

  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    const std::string shot = std::string(b.button) + "_";
    device.networkAccess = platform::NetworkAccess::None;
    service.signedIn = false;
    ClickNamed(b.button);
    Frames(20);
    Popup* popup = popup_probe::Top();
    ASSERT_TRUE(popup) << "no dialog opened";
    EXPECT_EQ(popup_probe::TopBody(), "popup_no_net");
    EXPECT_EQ(popup->labelDisplay->id, "popup_no_net_label");
    const Image offline = Shot((shot + "offline").c_str());
    EXPECT_FALSE(Same(Centre(offline), middle)) << "the dialog shows in the middle of the screen";
    ASSERT_EQ(popup->SpawnedButtons().size(), 1u);
    const engine::Vector3 ok = popup->SpawnedButtons()[0]->transform().position();
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), ok + engine::Vector3{-1.2f, 0, 0}, x, y);
    const ByteColor face = At(offline, x, y);
    EXPECT_GT(face.g, face.r) << "its one button is green";
    EXPECT_GT(face.g, face.b);
    EXPECT_EQ(*b.shown, 0);

    PointOf(*MenuControl::instance->GetUICamera(), ok, x, y);
    Click(x, y);
    Frames(20);
    EXPECT_FALSE(PopupManager::HasActivePopups()) << "its button closes it";
    EXPECT_TRUE(Same(Centre(Shot((shot + "closed").c_str())), middle));

    device.networkAccess = platform::NetworkAccess::LocalNetwork;
    service.signedIn = true;
    ClickNamed(b.button);
    Frames(20);
    EXPECT_EQ(*b.shown, 1) << "the service's screen, drawn by the service";
    EXPECT_FALSE(PopupManager::HasActivePopups());
    EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Main) << "the menu stays";
    EXPECT_TRUE(Same(Centre(Shot((shot + "signed_in").c_str())), middle));
  }
  EXPECT_EQ(service.achievementsShown + service.leaderboardsShown, 2) << "each button opens only its own screen";
}

}  // namespace
