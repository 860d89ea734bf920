// A new player's first start in a real window, run by test.sh under a
// virtual display: the boot scene's status line, the privacy policy over the
// loader (offline: the packaged text under its error line), its paragraphs
// dragged two pages on and moved by their scroll bar, Escape doing nothing,
// the close button taking the player to the main menu and the name window;
// and the next start of the same save going straight to the menu.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/gui.h"
#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "map/loader.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/menu_test_support.h"
#include "menu/widgets/stoppable_scroll.h"
#include "menu/windows/initial_name_window.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "services/download_obb_example.h"
#include "support/window_test.h"
#include "text/string_manager.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

// The boot's checks, the loader and the menu's load take a few seconds at most.
constexpr int kFrameLimit = 60 * 5;

int Brightness(ByteColor c) { return c.r + c.g + c.b; }

class FirstRunWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("first_run_");
  }
  static void Boot() {
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
  }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }
  static bool Settled() { return !Loader::instance && menu_test::MenuSettled(); }
  static const engine::Camera& LoaderCamera() { return *GameObject::Find("LoaderCamera")->GetComponent<engine::Camera>(); }
  // The window pixel of a point of the named object, in its own units.
  static void PixelOf(const std::string& name, engine::Vector3 offset, int& x, int& y) {
    const GameObject* object = GameObject::Find(name);
    ASSERT_TRUE(object) << "no active " << name;
    PointOf(LoaderCamera(), object->transform().position() + offset, x, y);
  }
  // A finger (the mouse) pressed at a window pixel, moved by dy pixels over
  // ten frames and lifted.
  void DragBy(int x, int y, int dy) {
    Mouse(true, x, y);
    Frames(2);
    for (int i = 1; i <= 10; ++i) {
      MouseMove(x, y + dy * i / 10);
      Frame();
    }
    Mouse(false, x, y + dy);
    Frames(3);
  }
  // The brightest pixel of a row of the window between two columns.
  static int BrightestIn(const Image& shot, int y, int fromX, int toX) {
    int most = 0;
    for (int x = fromX; x < toX; ++x) most = std::max(most, Brightness(At(shot, x, y)));
    return most;
  }
};

TEST_F(FirstRunWindowTest, ThePolicyHoldsTheFirstStartUntilItIsClosedAndTheNextStartPassesIt) {
  if (IsSkipped() || HasFatalFailure()) return;
  Boot();
  // The boot scene says what it does while it checks, at the top left.
  ASSERT_TRUE(FramesUntil([] { return engine::GuiTesting::Find(DownloadObbExample::kOpening) != nullptr; }));
  Frame();
  const Image boot = Shot("boot");
  EXPECT_GT(BrightestIn(boot, 18, 10, 300), 300) << "the status line is drawn";
  EXPECT_LT(BrightestIn(boot, boot.height / 2, 0, boot.width), 60) << "on an otherwise dark screen";

  ASSERT_TRUE(FramesUntil([] { return PrivacyPolicy::instance && Loader::instance; })) << "no policy over the loader";
  Frames(3);
  Shot("introduction");
  ClickNamed("PolicyStartButton");
  ASSERT_TRUE(FramesUntil([] { return PrivacyPolicy::instance->parsed; }));
  Frames(3);
  PrivacyPolicy& policy = *PrivacyPolicy::instance;

  // Offline: the packaged text under the error line.
  const Image offline = Shot("offline");
  const engine::TextLabel* error = policy.errorTextObject->GetComponent<engine::TextLabel>();
  EXPECT_EQ(error->text(), StringManager::Get("policy_no_internet"));
  int x = 0, y = 0;
  PixelOf("PolicyError", {0, 0, 0}, x, y);
  bool orange = false;
  for (int dx = -150; dx <= 150 && !orange; ++dx) {
    const ByteColor c = At(offline, x + dx, y);
    orange = c.r > 200 && c.r > c.b + 100;
  }
  EXPECT_TRUE(orange) << "the error line shows in orange";
  int viewX = 0, viewY = 0;
  PixelOf("PolicyViewport", {0.2f, -0.25f, 0}, viewX, viewY);
  EXPECT_GT(BrightestIn(offline, viewY, viewX, viewX + 400), 500) << "the first paragraph's words";
  EXPECT_EQ(policy.currentMin, 0);

  // Two drags up the paragraphs, each far past the end of the live four:
  // a page turns at each.
  int dragX = 0, dragY = 0;
  PixelOf("PolicyViewport", {5, -5.5f, 0}, dragX, dragY);
  DragBy(dragX, dragY, -500);
  DragBy(dragX, dragY, -500);
  EXPECT_EQ(policy.currentMin, 2);
  const Image paged = Shot("two_pages_on");
  int changed = 0;
  for (int row = viewY; row < viewY + 300; row += 3)
    for (int col = viewX; col < viewX + 600; col += 3)
      if (std::abs(Brightness(At(paged, col, row)) - Brightness(At(offline, col, row))) > 200) ++changed;
  EXPECT_GT(changed, 100) << "other words in the view";

  // The scroll bar: a press at its foot takes the view to the end of the
  // live paragraphs, which turns the next page; one at its head, back.
  const int before = policy.currentMin;
  int barX = 0, barTopY = 0, barFootY = 0;
  PixelOf("PolicyScrollBar", {0, -0.2f, 0}, barX, barTopY);
  PixelOf("PolicyScrollBar", {0, -6.3f, 0}, barX, barFootY);
  Click(barX, barFootY);
  EXPECT_EQ(policy.currentMin, before + 1) << "the bar's foot turns a page";
  Frames(2);
  const Image barred = Shot("scroll_bar");
  int thumbX = 0, thumbY = 0;
  PixelOf("PolicyScrollThumb", {0, 0, 0}, thumbX, thumbY);
  const ByteColor thumb = At(barred, thumbX, thumbY);
  EXPECT_GT(thumb.r, 200) << "the thumb shows where the view is";
  Click(barX, barTopY);
  EXPECT_EQ(policy.currentMin, before) << "and its head turns one back";

  // Escape gives no consent.
  BackKey(30);
  ASSERT_TRUE(PrivacyPolicy::instance);
  EXPECT_FALSE(engine::Preferences::HasKey(PrivacyPolicy::kAcceptedPrefKey));
  EXPECT_TRUE(Loader::instance) << "the menu still waits";

  ClickNamed("PolicyCloseButton");
  ASSERT_TRUE(FramesUntil(Settled)) << "the menu never settled after the policy";
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Main);
  InitialNameWindow& names = *MenuControl::instance->initialNameWindow;
  ASSERT_TRUE(names.IsActive()) << "a new player names themselves first";
  Frames(5);
  const Image main = Shot("main_menu");
  int fieldX = 0, fieldY = 0;
  PointOf(*MenuControl::instance->GetUICamera(), names.nameField->gameObject().transform().position() +
                                                     engine::Vector3{-3, 0.4f, 0},
          fieldX, fieldY);
  const ByteColor field = At(main, fieldX, fieldY);
  EXPECT_GT(field.b, field.r + 60) << "the name window's blue field over the main menu";

  // The next start of the same save: no policy on the way to the menu.
  engine::Engine::Reset();
  Boot();
  bool policySeen = false;
  ASSERT_TRUE(FramesUntil([&policySeen] {
    policySeen = policySeen || GameObject::Find("PolicyPanel") != nullptr;
    return Settled();
  })) << "the next start stopped short of the menu";
  EXPECT_FALSE(policySeen);
  EXPECT_EQ(MenuControl::instance->paneStack.Peek()->type, PaneType::Main);
  Shot("second_start");
}

}  // namespace
