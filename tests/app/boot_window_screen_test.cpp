// The game booted in a real window, run by test.sh under a virtual display:
// the loading scene with its bar and tip, then the main screen under the
// info bar, looked at as a person would, and a main-screen button clicked
// to open its pane; Escape walks back and asks to quit at the root.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/window/desktop_window.h"
#include "engine/window/image.h"
#include "engine/window/key_map.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "map/loader.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/player_info/animated_display.h"
#include "menu/player_info/fuel_display.h"
#include "menu/player_info/funds_display.h"
#include "menu/player_info/info_bar.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::DesktopWindow;
using engine::Engine;
using engine::GameObject;
using engine::Image;

// The loader, the menu's load and its first pane switch take well under 2 s.
constexpr int kFrameLimit = 180;

int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class BootWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("boot_");
    if (IsSkipped() || HasFatalFailure()) return;
    // A returning player past the tutorial.
    engine::Preferences::SetString(SaveManager::kSaveKey, R"({"Tut":"100.0.0.0.0"})");
    engine::Preferences::SetInt("SessionCount", 4);
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }
  static engine::Vector3 Position(const std::string& name) {
    const GameObject* object = GameObject::Find(name);
    EXPECT_TRUE(object) << "no active " << name;
    return object ? object->transform().position() : engine::Vector3{};
  }
  static bool Settled() {
    const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
    return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  }
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
};

TEST_F(BootWindowTest, BootsThroughTheLoaderIntoTheMainScreenAndItsButtonsOpenTheirPanes) {
  // The loader's bar, part filled, with a tip under it.
  ASSERT_TRUE(FramesUntil([] { return Loader::instance && Loader::instance->shownTip() >= 1; }));
  const Image loading = Shot("loader");
  const engine::GameObject* loaderCameraObject = GameObject::Find("LoaderCamera");
  ASSERT_TRUE(loaderCameraObject);
  const engine::Camera* loaderCamera = loaderCameraObject->GetComponent<engine::Camera>();
  ASSERT_TRUE(loaderCamera);
  int leftX = 0, leftY = 0, rightX = 0, rightY = 0;
  const engine::Vector3 track = Position("BarTrack");
  PointOf(*loaderCamera, track + engine::Vector3{-3.8f, 0, 0}, leftX, leftY);
  PointOf(*loaderCamera, track + engine::Vector3{3.8f, 0, 0}, rightX, rightY);
  const ByteColor filled = At(loading, leftX, leftY);
  EXPECT_GT(filled.r, 200) << "the bar's filled part is orange";
  EXPECT_GT(filled.r, filled.b + 100);
  EXPECT_GT(Difference(filled, At(loading, rightX, rightY)), 150) << "the rest of the track is empty";
  EXPECT_FALSE(Loader::instance->waitLabel->text().empty()) << "a tip shows";

  ASSERT_TRUE(FramesUntil(Settled)) << "the menu never settled after the loader";
  EXPECT_EQ(Top(), PaneType::Main);
  // 7 of 10 fuel left.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - 7, true));
  Frames(5);
  const Image main = Shot("main");
  const engine::Camera& camera = *MenuControl::instance->GetUICamera();

  // The info bar across the top: dark, with the fuel's 7 of 10 in green and
  // the count beside it.
  int x = 0, y = 0;
  PointOf(camera, Position("InfoBarBackground") + engine::Vector3{-2.5f, 0.4f, 0}, x, y);
  const ByteColor barColour = At(main, x, y);
  EXPECT_LT(barColour.r + barColour.g + barColour.b, 150) << "the bar is dark";
  EXPECT_LT(y, main.height / 8) << "at the top of the window";
  FuelDisplay& fuel = *InfoBar::instance->fuelDisplay;
  EXPECT_EQ(fuel.countDisplay->text(), "7");
  EXPECT_FALSE(fuel.noFuelMark->activeSelf());
  PointOf(camera, Position("FuelSegment0") + engine::Vector3{0.3f, 0, 0}, x, y);
  const ByteColor fuelColour = At(main, x, y);
  EXPECT_GT(fuelColour.g, fuelColour.r + 80) << "seven tenths of the gauge in green";
  PointOf(camera, Position("FuelSegment0") + engine::Vector3{1.2f, 0, 0}, x, y);
  EXPECT_GT(Difference(At(main, x, y), fuelColour), 100) << "and the last tenths empty";
  EXPECT_EQ(InfoBar::instance->fundsDisplay->premiumDisplay->display->text(),
            std::to_string(PlayerData::PremiumCurrency()));
  EXPECT_FALSE(InfoBar::instance->IsBackButtonShown()) << "no way back from the root";

  // The main buttons where their touch targets are, each its own face.
  int playX = 0, playY = 0, garageX = 0, garageY = 0;
  TouchPoint("PlayButton", playX, playY);
  TouchPoint("GarageButton", garageX, garageY);
  const ByteColor play = At(main, playX + 100, playY - 25);
  EXPECT_GT(play.r, 200) << "the race button is orange";
  const ByteColor garage = At(main, garageX + 75, garageY - 18);
  EXPECT_GT(garage.b, garage.r + 40) << "the garage button is blue";
  EXPECT_GT(Difference(play, garage), 100);

  // Money counted up on the bar as the player data changes.
  ASSERT_TRUE(PlayerData::AddCash(2500));
  Frames(70);
  EXPECT_EQ(InfoBar::instance->fundsDisplay->cashDisplay->display->text(), "2 500");

  Click(garageX, garageY);
  ASSERT_TRUE(FramesUntil(Settled));
  EXPECT_EQ(Top(), PaneType::Garage) << "the garage button opens the garage";
  const Image garagePane = Shot("garage");
  EXPECT_GT(Difference(At(garagePane, garageX + 75, garageY - 18), garage), 60) << "the main screen is gone";
  EXPECT_TRUE(InfoBar::instance->IsBackButtonShown());

  BackKey();
  ASSERT_TRUE(FramesUntil(Settled));
  EXPECT_EQ(Top(), PaneType::Main) << "Escape walks back";
  EXPECT_FALSE(MenuControl::instance->quitConfirmPopup->activeSelf());
  BackKey();
  EXPECT_TRUE(MenuControl::instance->quitConfirmPopup->activeSelf()) << "and asks to quit at the root";
  Shot("quit");
}

}  // namespace
