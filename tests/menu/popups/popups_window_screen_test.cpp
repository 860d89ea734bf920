// The popups in the menu scene's real window, run by test.sh under a virtual
// display: a dialog shows over the panes, its buttons are clicked where they
// are drawn, the back key closes it, and a click on it never reaches the
// pane behind. DRAGSTRIP_SHOTS names a folder to keep the pictures in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/render/screen.h"
#include "engine/window/desktop_window.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "garage/race_requirement_resolver.h"
#include "menu_scene/menu_scene_control.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu_test_support.h"
#include "race/scene/game_carrier_scene.h"
#include "support/popup_probe.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::DesktopWindow;
using engine::Engine;
using engine::Image;

// The most frames SetUp lets the menu take to settle, so a menu that never comes to rest fails the
// test instead of hanging it.
constexpr int kFrameLimit = 120;
// Left of a button's centred label, on its own face (world units).
constexpr float kFaceOffset = -1.2f;

// How far apart two colours are, as the sum of the red, green and blue differences: (200, 50, 50)
// against (180, 60, 50) gives 20 + 10 + 0 = 30. The tests compare this sum with a threshold, so
// small drawing differences do not count.
int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class PopupsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    menu_test::PrepareMenu();
    OpenWindow("popup_");
    // A failed ASSERT or a skip inside OpenWindow returns only from OpenWindow, so it has to be
    // asked about here before a scene is loaded without a window.
    if (IsSkipped() || HasFatalFailure()) return;
    engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(menu_test::MenuSettled, kFrameLimit)) << "the menu never settled";
  }

  // The window pixel (from the top-left) the menu camera shows a world point at.
  static void WindowPoint(engine::Vector3 world, int& x, int& y) {
    // Goes through the menu's camera of the moment, so it can be called only once the menu scene
    // is loaded.
    PointOf(*MenuControl::instance->GetUICamera(), world, x, y);
  }
  // This overload hides the base class's At, which takes pixels, so that one has to be called by
  // its qualified name.
  static ByteColor At(const Image& shot, engine::Vector3 world) {
    int x = 0, y = 0;
    WindowPoint(world, x, y);
    return WindowTest::At(shot, x, y);
  }

  // The pixel is worked out once, so press and release land on the same spot even if what lies
  // there moves. Frames run after each half, so that the menu sees the button go down and then up
  // in separate frames and has acted on the click by the time this returns.
  void Click(engine::Vector3 world) {
    int x = 0, y = 0;
    WindowPoint(world, x, y);
    Mouse(true, x, y);
    Frames(2);
    Mouse(false, x, y);
    Frames(3);
  }
  void BackKey() { WindowTest::BackKey(2); }
  static Popup* TopPopup() { return popup_probe::Top(); }
  // The index follows the order the buttons were spawned in: in the buy dialog 0 is the refusal
  // and 1 the purchase, and the no-network popup's OK is 0.
  static engine::Vector3 ButtonAt(const Popup& popup, int index) {
    return popup.SpawnedButtons().at(static_cast<size_t>(index))->transform().position();
  }
};

TEST_F(PopupsWindowTest, ABuyDialogShowsOverThePanesAndItsButtonIsClickedWhereItIsDrawn) {
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  // Taken before the dialog exists: the panel, the darkened corner and the menu after closing are
  // all judged against it.
  const Image before = Shot("main");
  std::vector<std::string> ran;
  PopupManager::CreateBuyCarPopup(CurrencyType::Cash, 76000, [&] { ran.push_back("buy"); });
  // Lets the panel finish dropping in, so the positions read below are its resting ones.
  Frames(20);
  Popup* popup = TopPopup();
  ASSERT_TRUE(popup);
  const Image open = Shot("buy_car");
  // Copied by value because it is needed again after the click has closed the dialog.
  const engine::Vector3 centre = popup->bodyGroup->position();
  EXPECT_GT(Difference(At(open, centre + engine::Vector3{0, 1, 0}), At(before, centre + engine::Vector3{0, 1, 0})),
            40)
      << "the panel shows in the middle";
  // Grey is told by red and blue lying close together, orange by red well ahead of both others:
  // (240, 150, 30) passes as orange, while (200, 180, 90) fails because red leads green by only
  // 20.
  const ByteColor grey = At(open, ButtonAt(*popup, 0) + engine::Vector3{kFaceOffset, 0, 0});
  const ByteColor orange = At(open, ButtonAt(*popup, 1) + engine::Vector3{kFaceOffset, 0, 0});
  EXPECT_LT(std::abs(grey.r - grey.b), 30) << "no thanks is grey";
  EXPECT_GT(orange.r, orange.b + 100) << "buy is orange";
  EXPECT_GT(orange.r, orange.g + 40);
  // The price's cash icon in the body, a green coin as big as the letters
  // round it, not a gap between "for" and the amount.
  const engine::SpriteDisplay* icon = nullptr;
  for (const engine::SpriteDisplay* sprite : popup->gameObject().GetComponentsInChildren<engine::SpriteDisplay>())
    if (sprite->gameObject().name == "IconCash") icon = sprite;
  ASSERT_TRUE(icon) << "no cash icon in the body";
  const engine::Bounds coin = icon->bounds();
  int left = 0, top = 0, right = 0, bottom = 0;
  // World heights grow upwards and window pixels downwards, so the lowest world corner gives left
  // and bottom and the highest gives right and top.
  WindowPoint(coin.min(), left, bottom);
  WindowPoint(coin.max(), right, top);
  EXPECT_GE(bottom - top, 16) << "the cash icon is too small to read";
  // Nine points, up to 0.3 of the coin's size from its middle each way. The diagonal ones lie
  // about 0.42 of the size out, still inside a round coin's radius of 0.5.
  for (const float fx : {-0.3f, 0.0f, 0.3f})
    for (const float fy : {-0.3f, 0.0f, 0.3f}) {
      const ByteColor c = At(open, coin.center + engine::Vector3{fx * coin.size().x, fy * coin.size().y, 0});
      EXPECT_GT(c.g, c.r + 40) << "no green coin at " << fx << ", " << fy;
      EXPECT_GT(c.g, c.b + 40) << "no green coin at " << fx << ", " << fy;
    }
  // Darkened round the panel.
  const engine::Vector3 corner{-6, 4, 0};
  EXPECT_LT(At(open, corner).r + At(open, corner).g + At(open, corner).b,
            At(before, corner).r + At(before, corner).g + At(before, corner).b)
      << "the background darkens the panes";

  Click(ButtonAt(*popup, 1));
  EXPECT_EQ(ran, std::vector<std::string>{"buy"});
  EXPECT_FALSE(PopupManager::HasActivePopups());
  const Image after = Shot("buy_car_closed");
  // A small tolerance instead of equality, since the menu goes on running between the two
  // pictures.
  EXPECT_LT(Difference(At(after, centre), At(before, centre)), 10) << "the menu as it was";
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf());
}

TEST_F(PopupsWindowTest, EscapeClosesTheTopDialogRunningItsCloseAndNotThePanesBack) {
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  std::vector<std::string> ran;
  // Created first, so it lies under the no-network popup and must outlive the first back key with
  // neither of its callbacks run.
  PopupManager::CreateLowFuelDailyPopup([&] { ran.push_back("no thanks"); }, [&] { ran.push_back("sure"); });
  PopupManager::CreateNoNetPopup();
  Frames(20);
  ASSERT_EQ(PopupManager::Count(), 2);
  Shot("two_dialogs");
  BackKey();
  EXPECT_EQ(PopupManager::Count(), 1) << "the top one closed";
  EXPECT_TRUE(ran.empty());
  Frames(20);
  Shot("low_fuel");
  BackKey();
  EXPECT_EQ(ran, std::vector<std::string>{"no thanks"}) << "the back key is the low-fuel dialog's no thanks";
  EXPECT_FALSE(PopupManager::HasActivePopups());
  EXPECT_FALSE(control.quitConfirmPopup->activeSelf()) << "the popups took the back key, not the menu";
  BackKey();
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf()) << "with no popup the back key asks to quit";
}

TEST_F(PopupsWindowTest, TheRaceRequirementsPopupOpensThroughTheMenusAndHidesThePanesButtons) {
  // The quit question's yes button stands where the popup's panel will.
  BackKey();
  MenuSceneControl& control = *engine::FindFirstComponent<MenuSceneControl>();
  ASSERT_TRUE(control.quitConfirmPopup->activeSelf());
  engine::GameObject* yes = engine::GameObject::Find("QuitYesButton");
  ASSERT_TRUE(yes);
  // Read before the popup opens, so the click below aims at the button itself, whatever is drawn
  // over it.
  const engine::Vector3 underneath = yes->transform().position();

  int bought = 0;
  RaceRequirementResolver::SpawnPopup("popup_car_invalid_label", "popup_car_invalid_buy", "popup_car_buy",
                                      [&] { ++bought; });
  Frames(20);
  Popup* popup = TopPopup();
  ASSERT_TRUE(popup) << "the menus hand out a real popup";
  Shot("requirements");
  Click(underneath);
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf()) << "the click stopped at the popup";
  EXPECT_TRUE(PopupManager::HasActivePopups());
  Click(ButtonAt(*popup, 1));
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(PopupManager::HasActivePopups());

  // Opened again it drops in from above, and the back key closes it alone.
  RaceRequirementResolver::SpawnPopup("popup_car_invalid_label", "popup_car_invalid_buy", "popup_car_buy",
                                      [&] { ++bought; });
  // Fetched afresh, because the earlier pointer belongs to the popup that the purchase closed.
  popup = TopPopup();
  ASSERT_TRUE(popup);
  // The popup's own transform stays at the resting place while bodyGroup moves above it, so this
  // is what the drop is measured against.
  const engine::Vector3 rest = popup->transform().position();
  // A single frame, so the picture catches the panel still high up and the shade still light.
  Frame();
  const Image entering = Shot("requirements_entering");
  EXPECT_GT(popup->bodyGroup->position().y, rest.y + 1) << "the panel does not drop in";
  Frames(20);
  const Image settled = Shot("requirements_settled");
  EXPECT_NEAR(popup->bodyGroup->position().y, rest.y, 1e-3f);
  // The panel stands high at first, and the shade round it fades in.
  EXPECT_GT(Difference(At(entering, rest + engine::Vector3{0, 4.6f, 0}), At(settled, rest + engine::Vector3{0, 4.6f, 0})),
            40)
      << "the panel was already in place";
  // Well away from the panel in both pictures, so only the shade can change this pixel.
  const engine::Vector3 corner{-6, -4, 0};
  EXPECT_GT(Difference(At(entering, corner), At(settled, corner)), 30) << "the shade was already dark";
  BackKey();
  EXPECT_FALSE(PopupManager::HasActivePopups()) << "the back key does not close it";
  // Still 1 from the first opening, as both popups share the same counter.
  EXPECT_EQ(bought, 1) << "the back key bought the car";
  EXPECT_TRUE(control.quitConfirmPopup->activeSelf()) << "the back key went on to the quit question";
}

// The leaderboards and achievements live online: offline (the stand-in
// device reports no network) each opens the no-network popup instead.
TEST_F(PopupsWindowTest, LeaderboardsAndAchievementsOfflineOpenTheNoNetworkPopup) {
  ClickNamed("ButtonBarToggle");
  Frames(60);
  for (const char* button : {"LeaderboardsButton", "AchievementsButton"}) {
    SCOPED_TRACE(button);
    // Taken anew for each button, once the previous popup has been closed, so a leftover popup
    // cannot pass for the new one.
    const Image before = Shot("offline_before");
    ClickNamed(button);
    Frames(20);
    Popup* popup = TopPopup();
    ASSERT_TRUE(popup) << "a popup, not nothing";
    EXPECT_EQ(popup_probe::TopBody(), "popup_no_net");
    const Image open = Shot(("offline_" + std::string(button)).c_str());
    const engine::Vector3 centre = popup->bodyGroup->position() + engine::Vector3{0, 1, 0};
    EXPECT_GT(Difference(At(open, centre), At(before, centre)), 40) << "the panel shows in the middle";
    Click(ButtonAt(*popup, 0));
    EXPECT_FALSE(PopupManager::HasActivePopups()) << "its OK closes it";
  }
}

}  // namespace
