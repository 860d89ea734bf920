// The upgrade screen and the quick-upgrades window in a real window (test.sh
// runs this under a virtual display): the game boots over its packaged
// content into the menu, the mouse clicks and drags where the buttons and
// the part's picture are, and the pictures are looked at as a person would.
// DRAGSTRIP_SHOTS names a folder to keep them in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/stat_display_group.h"
#include "garage/upgrades/quick_upgrades_window.h"
#include "garage/upgrades/quick_upgrades_window_item.h"
#include "garage/upgrades/upgrade_button_group.h"
#include "garage/upgrades/upgrade_pane.h"
#include "live/price_button_group.h"
#include "map/pages/race_button.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/displays/option_cycler.h"
#include "menu/displays/rating_display.h"
#include "menu/menu_test_support.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

// Each of the two waits in SetUp, for the start-up and for the settled menu, gets 600 frames of
// its own; a change of screen inside the running menu gets the shorter limit below.
constexpr int kBootFrameLimit = 60 * 10;
constexpr int kFrameLimit = 240;

// Adds the channels without weighting, so black gives 0 and a stronger red counts as much as a
// stronger green.
int Brightness(ByteColor c) { return c.r + c.g + c.b; }
// Takes each channel's distance before adding, so opposite changes cannot cancel out: (10, 0, 0)
// against (0, 10, 0) gives 20, although Brightness is 10 for both.
int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Boots the whole game into its menu for each test and owns a tier 1 car there. The helpers turn
// scene objects into window pixels through the UI camera, then either send the mouse to that pixel
// or read its colour from a picture taken earlier.
class UpgradesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("upgrades_");
    // A skip or a failed assertion inside OpenWindow leaves only that call, so SetUp has to look
    // for it and stop before it boots a game without a window.
    if (IsSkipped() || HasFatalFailure()) return;
    // A returning player past the tutorial, the upgrade tutorial included.
    engine::Preferences::SetString(SaveManager::kSaveKey, R"({"Tut":"100.40.40.40.40"})");
    // This and the other preferences are written before the boot scene loads, so that the start-up
    // already finds them.
    engine::Preferences::SetInt("SessionCount", 4);
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil([] { return Global::lateInitDone(); }, kBootFrameLimit))
        << "the game's start-up did not finish";
    // The menu scene is loaded by hand only when the start-up has not brought up a menu itself;
    // otherwise the one it made is kept.
    if (!MenuControl::instance) engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(Settled, kBootFrameLimit)) << "the menu never settled";
    const std::vector<const CarData*> tier1 = CarManager::Instance().GetCarsByTier("1", false);
    ASSERT_FALSE(tier1.empty());
    // The tests set stages directly on the car returned here, so the catalogue must offer at least
    // one tier 1 car, which the assertion above makes sure of before front() is called.
    car = CarManager::Instance().BuyCar(tier1.front()->id, true, 0, true);
    ASSERT_TRUE(car);
  }
  static bool Settled() { return menu_test::MenuSettled(); }
  // Needs a live menu with a pane on its stack. The waiting conditions below therefore ask
  // Settled() first and reach this only when it holds.
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  static void Where(const GameObject& object, int& x, int& y) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    PointOf(*MenuControl::instance->GetUICamera(),
            collider ? collider->bounds().center : object.transform().position(), x, y);
  }
  // Press and release are two frames apart, so the running game sees both states, and two more
  // frames let the handler's effect show before the caller checks it: six frames in all.
  void Click(int x, int y) {
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Frames(2);
    }
    Frames(2);
  }
  // A failed assertion leaves only this method: the failure is recorded, no click is sent, and the
  // calling test goes on.
  void ClickObject(const GameObject& object) {
    ASSERT_TRUE(object.GetComponent<engine::Collider>()) << object.name << " takes no clicks";
    int x = 0, y = 0;
    Where(object, x, y);
    Click(x, y);
  }
  // Moves in four steps between press and release, so the game sees a path and not a jump: from
  // 400 to 800 the mouse passes 500, 600, 700 and 800. Multiplying before dividing keeps the
  // whole-number steps even on short drags; a span of 10 gives 2, 5, 7 and 10.
  void Drag(int fromX, int toX, int y) {
    Mouse(true, fromX, y);
    Frames(2);
    for (int step = 1; step <= 4; ++step) {
      MouseMove(fromX + (toX - fromX) * step / 4, y);
      Frames(1);
    }
    Mouse(false, toX, y);
    Frames(3);
  }
  // Clicks the top dialog's button of that label where it is drawn.
  void ClickPopupButton(const std::string& labelId) {
    // Parameters and spawned buttons share their index, so the label found in the one list picks
    // the button in the other. The ten frames after the click give the dialog time to act and
    // close.
    engine::GameObject* top = PopupManager::Top();
    Popup* popup = top ? top->GetComponent<Popup>() : nullptr;
    ASSERT_TRUE(popup) << "no dialog for " << labelId;
    for (size_t i = 0; i < popup->buttonParams.size(); ++i) {
      if (popup->buttonParams[i].labelId != labelId) continue;
      int x = 0, y = 0;
      PointOf(*MenuControl::instance->GetUICamera(), popup->SpawnedButtons().at(i)->transform().position(), x, y);
      Click(x, y);
      Frames(10);
      return;
    }
    FAIL() << "no button " << labelId;
  }
  // The offset is in world units and is added before the point is projected. The colour comes from
  // the given picture but the position from the object as it is now, so the object must not have
  // moved since the picture was taken.
  ByteColor AtObject(const Image& shot, const GameObject& object, engine::Vector3 offset = {}) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position() + offset, x, y);
    return At(shot, x, y);
  }

  // Set by the last step of SetUp. GoogleTest does not run a test body after a fatal failure or a
  // skip in SetUp, so the tests use it without checking for null.
  PlayerCar* car = nullptr;
};

TEST_F(UpgradesWindowTest, TheUpgradeScreenBrowsesByArrowSwipeAndButtonAndBuysAStageByClicks) {
  // With stage 0 fitted everywhere, the next stage to buy is 1 for each kind, which is what the
  // pane is expected to open on.
  for (UpgradeType type : allUpgradeTypes) car->SetOwnedUpgradeStage(type, 0, true);
  PlayerData::AddCash(1000000);
  int x = 0, y = 0;
  TouchPoint("UpgradesButton", x, y);
  Click(x, y);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Upgrades; }, kFrameLimit)) << "no upgrades";
  UpgradePane& pane = *MenuControl::instance->upgradePane;
  Frames(30);
  const Image first = Shot("engine");
  EXPECT_EQ(pane.upgradeType, UpgradeType::Engine) << "a new car starts at the engine";
  EXPECT_EQ(pane.stage, 1);
  ASSERT_TRUE(pane.pic && !pane.pic->Children().empty()) << "the part's picture";
  // The engine's card is red, drawn in the middle of the screen.
  const ByteColor card = AtObject(first, pane.pic->gameObject(), {0, 0.3f, 0});
  // Comparing two channels of one pixel, with a margin, tells the hue without tying the test to an
  // exact shade.
  EXPECT_GT(card.r, card.g + 60) << "the engine's red card";
  EXPECT_EQ(pane.stageDisplay->label->text(), "STAGE 1");
  EXPECT_FALSE(pane.upgradeNameDisplay->text().empty());
  // The cash price button is green and shows the price.
  const ByteColor cash = AtObject(first, pane.priceButtonGroup->cashButton->gameObject(), {1.1f, 0, 0});
  EXPECT_GT(cash.g, cash.r + 40) << "the cash button";
  EXPECT_FALSE(pane.priceButtonGroup->cashButton->display->text().empty());
  // Laid out for 4:3, the figures keep to the wide window's left edge.
  const GameObject& statBox = pane.statDisplay->transform().Find("StatBox")->gameObject();
  int statLeft = 0, statY = 0;
  // The point is given in the box's own space, 1.5 to the left of its origin, so the box's
  // placement and scale are carried into the result.
  PointOf(*MenuControl::instance->GetUICamera(), statBox.transform().LocalToWorld({-1.5f, 0, 0}), statLeft, statY);
  EXPECT_LT(statLeft, 40) << "the figures' box starts at the window's left edge";
  // The position alone would pass for a box that is never drawn, so a pixel six inside the edge
  // must also differ from a reference pixel elsewhere in the same picture.
  EXPECT_FALSE(Same(At(first, statLeft + 6, statY), At(first, 200, 600))) << "and is drawn there";

  // The arrow beside the picture: the kind after the engine in the order.
  ClickObject(pane.arrowRight->gameObject());
  EXPECT_EQ(pane.upgradeType, UpgradeType::Gearbox);
  const Image gearbox = Shot("gearbox");
  EXPECT_GT(Difference(AtObject(gearbox, pane.pic->gameObject(), {0, 0.3f, 0}), card), 30) << "another picture";
  // Drags across the picture's lower edge, clear of the arrows: to the
  // right moves on, round from the last kind to the first.
  int px = 0, py = 0;
  PointOf(*MenuControl::instance->GetUICamera(), pane.pic->position() + engine::Vector3{0, -0.85f, 0}, px, py);
  // The drag is centred on the picture and a quarter of the screen long: on a width of 1280 it
  // runs from 160 left of the centre to 160 right of it.
  const int span = engine::Screen::width() / 4;
  // The pane opened on the engine, which is not the head of the order: from the gearbox the drags
  // lead to the turbo, then to the body as the last kind, and then to the tires as the first.
  Drag(px - span / 2, px + span / 2, py);
  EXPECT_EQ(pane.upgradeType, UpgradeType::Turbo);
  Drag(px - span / 2, px + span / 2, py);
  EXPECT_EQ(pane.upgradeType, UpgradeType::Body);
  Drag(px - span / 2, px + span / 2, py);
  EXPECT_EQ(pane.upgradeType, UpgradeType::Tires) << "round from the last kind to the first";
  Drag(px + span / 2, px - span / 2, py);
  EXPECT_EQ(pane.upgradeType, UpgradeType::Body) << "and back";
  // A kind's own button.
  GameObject* nitro = nullptr;
  // Looks at direct children only and by object name, so renaming or nesting the button makes the
  // assertion below fail.
  for (engine::Transform* child : pane.buttonGroup->transform().Children())
    if (child->gameObject().name == "NitroButton") nitro = &child->gameObject();
  ASSERT_TRUE(nitro);
  ClickObject(*nitro);
  EXPECT_EQ(pane.upgradeType, UpgradeType::Nitro);

  // Buying nitro stage 1 with cash, through the confirmation.
  const int32_t before = PlayerData::Cash();
  // The price comes from the packaged content, so the test asks only that the cash went down and
  // not by how much.
  ClickObject(pane.priceButtonGroup->cashButton->gameObject());
  Frames(20);
  const Image confirmation = Shot("confirmation");
  EXPECT_LT(Brightness(AtObject(confirmation, pane.pic->gameObject(), {0.5f, -0.4f, 0})), 300)
      << "the dialog covers the part's picture";
  ClickPopupButton("popup_buy");
  EXPECT_EQ(car->GetMaxOwnedStage(UpgradeType::Nitro, true), 1);
  EXPECT_LT(PlayerData::Cash(), before);
  EXPECT_EQ(pane.stage, 2) << "on to the next stage";
  // The card of stage 2 fades in after the purchase; a picture taken too soon would read it half
  // dark.
  Frames(70);
  const Image bought = Shot("bought");
  EXPECT_GT(Brightness(AtObject(bought, pane.pic->gameObject(), {0, 0.3f, 0})), 120) << "the new card has faded in";

  BackKey(3);
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }, kFrameLimit)) << "back to the main screen";
}

TEST_F(UpgradesWindowTest, TheQuickUpgradesWindowLowersTheCarByClicksAndEscapePutsItBack) {
  // Gives the window both cases it must tell apart: nitro owned up to stage 1 has a stage 2 not
  // yet bought, while the engine, owned up to 3, can be fitted at a lower stage.
  for (UpgradeType type : allUpgradeTypes) car->SetOwnedUpgradeStage(type, 3, true);
  car->SetOwnedUpgradeStage(UpgradeType::Nitro, 1, true);
  const UpgradeVals opened = car->GetUsedUpgrades();
  const int32_t rating = car->GetRating();
  Frames(5);
  // Taken before the window opens, as the reference for the check at the end that closing it
  // restored the screen.
  const Image main = Shot("main");
  // The first argument sets the cap one below the car's rating, so the car starts just too strong
  // and lowering a single part is enough to pass.
  MenuControl::instance->ShowQuickUpgrades(rating - 1, 20000, 1);
  Frames(10);
  QuickUpgradesWindow& window = *MenuControl::instance->quickUpgradesWindow;
  ASSERT_TRUE(window.IsActive());
  const Image open = Shot("quick");
  EXPECT_FALSE(window.raceButton->isEnabled) << "over the cap";
  EXPECT_EQ(window.requirementDisplay->text(), std::to_string(rating - 1));
  // A bought stage is drawn in full, one not bought dimmed.
  const QuickUpgradesWindowItem& bought = *window.GetItem(UpgradeType::Nitro, 1);
  const QuickUpgradesWindowItem& dimmed = *window.GetItem(UpgradeType::Nitro, 2);
  EXPECT_GT(Brightness(AtObject(open, bought.gameObject())), Brightness(AtObject(open, dimmed.gameObject())) + 60)
      << "the stage not bought is dimmed";
  // Read from the picture taken over the cap, at the same offset as the later one, so the two
  // values differ only by the button's state.
  const ByteColor raceBefore = AtObject(open, window.raceButton->gameObject(), {-1, 0.3f, 0});

  // A click on a dimmed stage does nothing; on a bought one it fits it.
  ClickObject(dimmed.gameObject());
  EXPECT_EQ(car->GetUsedUpgradeStage(UpgradeType::Nitro), 1);
  ClickObject(window.GetItem(UpgradeType::Engine, 1)->gameObject());
  EXPECT_EQ(car->GetUsedUpgradeStage(UpgradeType::Engine), 1);
  EXPECT_LT(car->GetRating(), rating);
  EXPECT_EQ(window.statGroup->ratingDisplay->display->text(), std::to_string(car->GetRating()));
  EXPECT_TRUE(window.raceButton->isEnabled) << "within the cap";
  Frames(3);
  const Image lowered = Shot("quick_lowered");
  EXPECT_GT(Brightness(AtObject(lowered, window.raceButton->gameObject(), {-1, 0.3f, 0})), Brightness(raceBefore) + 60)
      << "the race button lights up";
  // The marker moved down to the fitted stage.
  int dotX = 0, dotY = 0, itemX = 0, itemY = 0;
  // Only the heights are compared, since fitting a stage moves the marker within its own column;
  // two pixels are allowed for rounding to whole pixels.
  PointOf(*MenuControl::instance->GetUICamera(), window.dots[3]->position(), dotX, dotY);
  PointOf(*MenuControl::instance->GetUICamera(), window.GetItem(UpgradeType::Engine, 1)->transform().position(), itemX,
          itemY);
  EXPECT_NEAR(dotY, itemY, 2);

  BackKey(3);
  EXPECT_FALSE(window.IsActive());
  // Leaving with the back key drops the choice made inside: the engine returns from stage 1 to 3,
  // and comparing the whole set also catches a change to another kind.
  EXPECT_EQ(car->GetUsedUpgrades(), opened) << "the stages of the opening are back";
  EXPECT_EQ(Top(), PaneType::Main);
  Frames(3);
  const Image closed = Shot("quick_closed");
  int cx = 0, cy = 0;
  PointOf(*MenuControl::instance->GetUICamera(), window.slots[0]->position(), cx, cy);
  // Both checks read one pixel under the first slot. The second shows that the open window had
  // changed that pixel; without it the first would also pass at a spot the window never covered.
  EXPECT_LT(Difference(At(closed, cx, cy), At(main, cx, cy)), 20) << "the main screen as it was";
  EXPECT_GT(Difference(At(open, cx, cy), At(main, cx, cy)), 20) << "the window covered it";
}

}  // namespace
