// The garage and the dealer in a real window (test.sh runs this under a
// virtual display): the game boots over its packaged content into the menu,
// the mouse clicks where the buttons are, and the pictures are looked at as
// a person would. DRAGSTRIP_SHOTS names a folder to keep them in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/material.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/window/image.h"
#include "engine/world/game_object.h"
#include "garage/car_info_display.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "garage/car_showcase.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/dealer/garage_pane.h"
#include "garage/filter_list.h"
#include "garage/stat_display_group.h"
#include "live/delivery_button_group.h"
#include "live/delivery_window.h"
#include "live/price_button_group.h"
#include "live/promotion_manager.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/displays/option_cycler.h"
#include "menu/displays/rating_display.h"
#include "menu/player_info/info_bar.h"
#include "menu/menu_test_support.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/toggle_menu_button.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "menu/popups/popup_button.h"
#include "support/popup_probe.h"
#include "support/window_test.h"
#include "text/format_helper.h"
#include "text/string_label.h"
#include "engine/render/rich_text_label.h"
#include "text/rich_string_label.h"

namespace {

using engine::ByteColor;
using engine::GameObject;
using engine::Image;

// Caps a wait at 600 frames. It counts frames, not seconds, so how long a failed wait takes
// depends on how fast the frames run.
constexpr int kBootFrameLimit = 60 * 10;

// Red must lead both other channels by more than 60, so greys and whites fail at any brightness.
// The block body's 0.85, 0.1, 0.1 is about (217, 26, 26), and at a third of that light, (72, 9,
// 9), it still passes with a lead of 63.
bool Reddish(ByteColor c) { return c.r > c.g + 60 && c.r > c.b + 60; }
// The margin over blue is half the one over red, so a green leaning to teal counts: (60, 140, 110)
// passes, as 140 is above both 100 and 130.
bool Greenish(ByteColor c) { return c.g > c.r + 40 && c.g > c.b + 20; }

// The share of pixels in a box round a point that are of a colour.
float Share(const Image& shot, int x, int y, int half, bool (*of)(ByteColor)) {
  // Samples a grid four pixels apart instead of reading every pixel. With `half` 24 that is 13 by
  // 13, or 169 samples, so a share above 0.7 takes at least 119 hits.
  int found = 0, all = 0;
  for (int dy = -half; dy <= half; dy += 4)
    for (int dx = -half; dx <= half; dx += 4) {
      // Counted for points outside the picture too. They are clamped to its border, so a box
      // hanging over the edge weighs the border pixels more than once.
      ++all;
      if (of(shot.at(std::clamp(x + dx, 0, shot.width - 1), std::clamp(y + dy, 0, shot.height - 1)))) ++found;
    }
  // `half` must not be negative: the loops would not run and this would divide zero by zero. With
  // 0 the one sample in the middle decides.
  return static_cast<float>(found) / static_cast<float>(all);
}

// Stands in for a model part with a renderer given only bounds and a colour. `at` is relative to
// the parent, so the blocks of a car move with its root; the object tree holds the result, and the
// callers here drop the returned pointer.
engine::MeshRenderer* Block(engine::Transform& parent, const char* name, engine::Vector3 at, engine::Vector3 size,
                            engine::Color color) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(at);
  engine::MeshRenderer* renderer = object->AddComponent<engine::MeshRenderer>();
  // The box is centred on the object, reaching half its size each way. The car's body, 0.7 high at
  // 0.55, spans 0.2 to 0.9, and the cabin, 0.5 high at 1.15, starts exactly there.
  renderer->SetLocalBounds(engine::Bounds::FromSize(engine::Vector3::Zero(), size));
  // Each block gets a material of its own, so colouring the cabin does not recolour the body.
  auto material = std::make_shared<engine::Material>(name, "Scene/Lit");
  material->SetColor(color);
  renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

// Boots the real game once per test and leaves it on the settled menu. The tests then click by
// object or by name, wait on a condition or a number of frames, take a picture, and check both the
// panes' state and the pixels.
class CarScreensWindowTest : public WindowTest {
 protected:
  // The save and the preferences are written before the boot scene loads, so the start-up already
  // finds a returning player. Written later, they would come after the start-up had read the
  // store.
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("car_screens_");
    // A fatal assertion or a skip inside OpenWindow ends only that call, not this one. Without the
    // check the game would be booted with no window to draw in.
    if (IsSkipped() || HasFatalFailure()) return;
    // A returning player past the tutorial.
    engine::Preferences::SetString(SaveManager::kSaveKey, R"({"Tut":"100.0.0.0.0"})");
    engine::Preferences::SetInt("SessionCount", 4);
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the menu's
    // instances without checking them.
    ASSERT_TRUE(FramesUntil([] { return Global::lateInitDone(); })) << "the game's start-up did not finish";
    // The start-up may have reached the menu by itself; loading the scene again would build it a
    // second time.
    if (!MenuControl::instance) engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil(Settled)) << "the menu never settled";
    // Told of the day's promotions on an earlier visit: the dealer opens on its list.
    PromotionManager::Instance().SetNotifiedAboutNormalPromotions(true);
  }
  // Hides the base class's method to give it the boot's longer limit by default. The call inside
  // must stay qualified, or it would call itself without end.
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kBootFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }
  static bool Settled() { return menu_test::MenuSettled(); }
  // Reads the instance and the top of the stack unchecked. The waits therefore ask Settled() first
  // and let the && stop there while the menu is still moving.
  static PaneType Top() { return MenuControl::instance->paneStack.Peek()->type; }
  // Aims at the middle of the collider, which may lie away from the object's own position. The
  // point is worked out at each call, so a button that has moved is still hit. A missing collider
  // ends only this helper; a caller that must stop as well wraps the call in
  // ASSERT_NO_FATAL_FAILURE.
  void ClickObject(const GameObject& object) {
    const engine::Collider* collider = object.GetComponent<engine::Collider>();
    ASSERT_TRUE(collider) << object.name;
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), collider->bounds().center, x, y);
    Click(x, y);
  }
  // A click on the top popup's button of that caption.
  void ClickPopupButton(const std::string& labelId) {
    Popup* popup = popup_probe::Top();
    ASSERT_TRUE(popup) << "no popup for " << labelId;
    // Captions and spawned buttons are matched by index, so the loop ends with the shorter list; a
    // caption whose button is not spawned yet is never looked up. With equal captions the first
    // wins.
    for (size_t i = 0; i < popup->buttonParams.size() && i < popup->SpawnedButtons().size(); ++i)
      if (popup->buttonParams[i].labelId == labelId) {
        ClickObject(popup->SpawnedButtons()[i]->gameObject());
        return;
      }
    // Reached when no caption matched; the popup's text in the message tells which question was
    // open instead.
    FAIL() << "the popup " << popup_probe::TopBody() << " has no button " << labelId;
  }
  // Returns x and writes y through the reference. Call it in a statement of its own before using
  // y: within one argument list the order of evaluation is not fixed, and y could be read too
  // early.
  static int MenuX(const GameObject& object, int& y) {
    int x = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().position(), x, y);
    return x;
  }

  // The first tier-1 car, drawn as a red block body until packaged models ship.
  static std::string OwnRedCar() {
    const std::vector<const CarData*> tier1 = CarManager::Instance().GetCarsByTier("1", false);
    EXPECT_FALSE(tier1.empty());
    // ASSERT macros need a void function, so failure is handed back as an empty id. Every test
    // checks for it before going on.
    if (tier1.empty()) return "";
    const CarData& car = *tier1.front();
    // Every car's model id gets the same red block, not just the bought one's, so the pixel checks
    // work for any car shown later. They cannot tell one car from another, though, which is why
    // the tests also compare currentCarId.
    for (const CarData* any : CarManager::Instance().GetCars([](const CarData&) { return true; }, false))
      engine::Resources::RegisterTemplate("Prefabs/" + any->modelId, [] {
      GameObject* root = GameObject::Create("ShownCar");
      root->AddComponent<CarModel>()->length = 4.4f;
      // The body's middle is 0.55 above the root. The tests add the same offset when they look for
      // red on the stage, so the two must change together.
      Block(root->transform(), "Body_Main", {0, 0.55f, 0}, {1.9f, 0.7f, 4.4f}, {0.85f, 0.1f, 0.1f, 1});
      Block(root->transform(), "Cabin", {0, 1.15f, -0.2f}, {1.6f, 0.5f, 2}, {0.15f, 0.17f, 0.22f, 1});
      return root;
      });
    // The last argument makes the car the current one; the delivered-view test passes false there
    // to keep the first car current.
    PlayerCar* owned = CarManager::Instance().BuyCar(car.id, true, 0, true);
    EXPECT_TRUE(owned);
    return car.id;
  }
};

// Walks from the garage through the main menu to the dealer in one run, because both panes show
// their car on the same main showcase.
TEST_F(CarScreensWindowTest, TheGarageShowsTheOwnedCarOnTheStageAndTheDealersSecondTierOpensOnAClick) {
  const std::string carId = OwnRedCar();
  ASSERT_FALSE(carId.empty());
  ClickNamed("GarageButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Garage; })) << "no garage";
  Frames(3);
  const Image garageShot = Shot("garage");
  GaragePane& garage = *MenuControl::instance->garagePane;
  CarShowcase& showcase = *MenuControl::instance->mainShowcase;
  ASSERT_TRUE(showcase.currentModel) << "the car's model is on the stage";
  EXPECT_EQ(showcase.currentCarId, carId);
  int carX = 0, carY = 0;
  // The car is projected with the stage's own camera. The UI camera, used for the buttons, would
  // give a different pixel.
  PointOf(*showcase.GetCurrentCamera(), showcase.currentModel->transform().position() + engine::Vector3{0, 0.55f, 0},
          carX, carY);
  EXPECT_GT(Share(garageShot, carX, carY, 24, Reddish), 0.7f) << "the red body on the stage";
  // The name, its figures and rating, and the use button (faded: it is the current car).
  EXPECT_EQ(garage.carCycler->label->text(), CarManager::Instance().GetCar(carId)->displayName);
  EXPECT_FALSE(garage.statDisplay->power->valueDisplay->text().empty());
  EXPECT_FALSE(garage.statDisplay->ratingDisplay->display->text().empty());
  int useY = 0;
  const int useX = MenuX(garage.useButton->gameObject(), useY);
  // Read 80 pixels beside the middle, away from a centred caption. The test compares channels with
  // each other, not with a fixed brightness, so a dimmed green can still pass.
  EXPECT_TRUE(Greenish(At(garageShot, useX + 80, useY))) << "the use button's face";
  EXPECT_FALSE(garage.useButton->isEnabled);
  int statY = 0;
  const int statX = MenuX(garage.statDisplay->gameObject(), statY);
  EXPECT_LT(statX, garageShot.width / 3) << "the figures on the left, clear of the car";

  BackKey();
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));
  ClickNamed("DealerButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; })) << "no dealer";
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  Frames(30);
  Shot("dealer_filters");
  GameObject* second = nullptr;
  // Entries are picked by item id and not by place, so the filters may be reordered. Items without
  // a ButtonListItem are passed over.
  for (const engine::Ref<engine::Transform>& item : dealer.filterList->items) {
    ButtonListItem* entry = item->gameObject().GetComponent<ButtonListItem>();
    if (entry && entry->itemId == "T2") second = &entry->button->gameObject();
  }
  ASSERT_TRUE(second);
  ClickObject(*second);
  EXPECT_EQ(dealer.currentState, DealerPaneState::ChooseFilter) << "the first click brings T2 to the middle";
  // Gives the list time to bring the entry to the middle. The second click then opens the filter,
  // and ClickObject finds the button at its new place.
  Frames(60);
  ClickObject(*second);
  Frames(3);
  ASSERT_EQ(dealer.currentState, DealerPaneState::ShowCar);
  ASSERT_TRUE(dealer.currentCar);
  EXPECT_EQ(dealer.currentCar->tier, 2);
  const Image cars = Shot("dealer_t2");
  EXPECT_EQ(dealer.carCycler->label->text(), dealer.currentCar->displayName);
  EXPECT_EQ(showcase.currentCarId, dealer.currentCar->id) << "the tier-2 car on the stage";
  int cashY = 0;
  const int cashX = MenuX(dealer.priceButtonGroup->cashButton->gameObject(), cashY);
  // The tier's first car depends on the packaged content. One sold for premium only has no cash
  // button to look at, so the colour is checked only when there is a cash price.
  if (dealer.currentCar->price.HasCashPrice()) {
    EXPECT_TRUE(Greenish(At(cars, cashX + 90, cashY))) << "the cash price";
  }
  // Back from the cars returns to the filters.
  BackKey();
  // The first back only leaves the car view: the pane's state changes while the pane itself stays
  // on top of the stack.
  Frames(3);
  EXPECT_EQ(dealer.currentState, DealerPaneState::ChooseFilter);
  EXPECT_EQ(Top(), PaneType::CarShop);
}

// Uses fixed limits besides the order of the channels, so unlike Greenish it turns down a darkened
// button: (230, 150, 40) passes, (150, 98, 26) does not.
bool Orangeish(ByteColor c) { return c.r > 170 && c.g > 110 && c.g < c.r && c.b < 90; }

// A second car bought for cash waits out its delivery in the deliveries
// window, over the dealer's countdown; a click on the window's skip button
// pays the premium price and the car stands in the garage with no countdown.
TEST_F(CarScreensWindowTest, ASecondCashCarWaitsInTheDeliveriesWindowUntilASkipDeliversItToTheGarage) {
  const std::string firstId = OwnRedCar();
  ASSERT_FALSE(firstId.empty());
  const CarData* second = nullptr;
  for (const CarData* car : CarManager::Instance().GetCarsByTier("1", false))
    if (car->id != firstId && car->price.HasCashPrice() && car->deliveryTime > 60) {
      second = car;
      break;
    }
  ASSERT_TRUE(second) << "a second tier-1 cash car that takes time to arrive";
  PlayerData::AddCash(second->price.Cash());
  // Five more than the skip costs, so the payment goes through and the balance does not end at
  // zero by chance.
  PlayerData::AddPremium(second->deliverySkipCost + 5);

  ClickNamed("DealerButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; })) << "no dealer";
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  // Goes straight to the car, without the filter clicks that the first test covers.
  dealer.SetForSpecificCar(second->id);
  Frames(3);
  ASSERT_TRUE(dealer.currentCar);
  ASSERT_EQ(dealer.currentCar->id, second->id);
  ClickObject(dealer.priceButtonGroup->cashButton->gameObject());
  Frames(30);
  // The helper's own assertions would end only the helper. The wrapper stops the test here, so a
  // missing buy button is reported as such and not as a missing window.
  ASSERT_NO_FATAL_FAILURE(ClickPopupButton("popup_buy"));
  DeliveryWindow& window = *DeliveryWindow::instance;
  ASSERT_TRUE(FramesUntil([&window] { return window.IsActive(); })) << "no deliveries window after the purchase";
  Frames(30);
  const int32_t countdownStart = dealer.deliveryGroup->secondsLeft;
  // At 60 frames a second this is a little over one second, enough for a countdown in whole
  // seconds to drop by at least one.
  Frames(70);
  const Image waiting = Shot("delivery_window");
  EXPECT_LT(dealer.deliveryGroup->secondsLeft, countdownStart) << "the dealer's countdown runs under the window";
  // The text names the car's full delivery time, not what is left of it, so it does not depend on
  // how many frames have passed.
  EXPECT_EQ(window.descriptionDisplay->parameters,
            std::vector<std::string>{FormatHelper::FormatSeconds(static_cast<float>(second->deliveryTime))});
  EXPECT_EQ(window.skipPriceDisplay->text(), FormatHelper::FormatNumber(second->deliverySkipCost));
  const engine::Camera& camera = *MenuControl::instance->GetUICamera();
  EXPECT_TRUE(Orangeish(PixelOf(waiting, camera, "DeliverySkipButton", {2.0f, 0.45f, 0})))
      << "the skip button's face";
  int textX = 0, textY = 0;
  PointOf(camera, window.descriptionDisplay->transform().position(), textX, textY);
  int light = 0;
  for (int dx = -120; dx <= 120; dx += 2)
    for (int dy = -12; dy <= 12; dy += 2) {
      const ByteColor c = At(waiting, textX + dx, textY + dy);
      // The sum above 510 means an average above 170 in any hue. The grid takes 121 by 13, or 1573
      // samples, and 21 light ones are enough, since thin letters cover little of it.
      if (c.r + c.g + c.b > 3 * 170) ++light;
    }
  EXPECT_GT(light, 20) << "the wait is written on the window";

  // Read just before the click, so the difference below holds the skip's price alone and nothing
  // the purchase may have changed.
  const int32_t premium = PlayerData::PremiumCurrency();
  ClickNamed("DeliverySkipButton");
  Frames(3);
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - second->deliverySkipCost);
  const PlayerCar* bought = CarManager::Instance().GetPlayerCar(second->id);
  ASSERT_TRUE(bought);
  EXPECT_FALSE(bought->IsBeingDelivered());

  BackKey();
  Frames(3);
  // One back may only return from the car to the filters. The second is pressed only if the main
  // pane is not up yet, as another press there would be one too many.
  if (Top() != PaneType::Main) BackKey();
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));
  GaragePane& garage = *MenuControl::instance->garagePane;
  // Chosen before the pane opens, so that the garage comes up on the delivered car and not on the
  // first one.
  garage.ForceCar(second->id);
  ClickNamed("GarageButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Garage; })) << "no garage";
  Frames(3);
  const Image shelved = Shot("garage_delivered");
  ASSERT_TRUE(garage.currentCar);
  EXPECT_EQ(garage.currentCar->carId, second->id);
  EXPECT_FALSE(garage.deliveryButton->gameObject().activeInHierarchy()) << "no countdown over the car";
  int useY = 0;
  const int useX = MenuX(garage.useButton->gameObject(), useY);
  EXPECT_TRUE(Greenish(At(shelved, useX + 80, useY))) << "the use button where the countdown stood";
}

// The margin over green is half the one over red, so a lighter blue such as (60, 140, 200) passes.
bool Bluish(ByteColor c) { return c.b > c.r + 60 && c.b > c.g + 30; }

// The deliveries window's delivered view, about a second car the player owns
// now: its show-me button stands beside the OK, and a click on it makes that
// car current and opens the customisation with the car on the stage.
TEST_F(CarScreensWindowTest, TheDeliveredViewsShowMeButtonOpensTheCustomisationOnThatCar) {
  const std::string firstId = OwnRedCar();
  ASSERT_FALSE(firstId.empty());
  const CarData* second = nullptr;
  // Any other car will do, so the loop has no break and keeps the last match.
  for (const CarData* car : CarManager::Instance().GetCarsByTier("1", false))
    if (car->id != firstId) second = car;
  ASSERT_TRUE(second) << "a second tier-1 car";
  ASSERT_TRUE(CarManager::Instance().BuyCar(second->id, true, 0, false));
  // If the second car were current already, the later check that the button makes it current would
  // prove nothing.
  ASSERT_EQ(CarManager::Instance().CurrentPlayerCarId(), firstId);

  DeliveryWindow& window = *DeliveryWindow::instance;
  window.SetForCar(*second);
  window.Show();
  // Nothing in the game brings the delivered view up yet; it is put up here.
  window.confirmationGroup->SetActive(false);
  window.deliveredGroup->SetActive(true);
  Frames(10);
  const Image delivered = Shot("delivery_delivered");
  const engine::Camera& camera = *MenuControl::instance->GetUICamera();
  EXPECT_TRUE(Bluish(PixelOf(delivered, camera, "DeliveredShowMeButton", {2.0f, 0.45f, 0})))
      << "the show-me button's face";
  EXPECT_TRUE(Greenish(PixelOf(delivered, camera, "DeliveredOkButton", {2.0f, 0.45f, 0}))) << "the OK beside it";

  ClickNamed("DeliveredShowMeButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Customize; })) << "no customisation";
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(CarManager::Instance().CurrentPlayerCarId(), second->id);
  Frames(3);
  const Image dressing = Shot("customize_after_show_me");
  CarShowcase& showcase = *MenuControl::instance->mainShowcase;
  ASSERT_TRUE(showcase.currentModel) << "a car on the stage";
  EXPECT_EQ(showcase.currentCarId, second->id);
  int carX = 0, carY = 0;
  PointOf(*showcase.GetCurrentCamera(), showcase.currentModel->transform().position() + engine::Vector3{0, 0.55f, 0},
          carX, carY);
  // Asks for less red than the garage does: 85 of the 169 samples are enough here, against 119
  // there.
  EXPECT_GT(Share(dressing, carX, carY, 24, Reddish), 0.5f) << "its body drawn on the stage";
}

// The layouts are made for 4:3; in the 16:9 window the figures keep to its
// left edge on the garage and the dealer, and the dealer's stamps to its right.
TEST_F(CarScreensWindowTest, OnTheWideWindowTheFiguresKeepToItsLeftEdgeAndTheDealersStampsToItsRight) {
  ASSERT_FALSE(OwnRedCar().empty());
  // The window pixel of a point of an object, off its middle by `dx` units.
  const auto edge = [](const GameObject& object, float dx) {
    int x = 0, y = 0;
    PointOf(*MenuControl::instance->GetUICamera(), object.transform().LocalToWorld({dx, 0, 0}), x, y);
    return std::pair{x, y};
  };
  // A dark, bluish face: (20, 25, 50) passes, while a brighter or a neutral grey pixel fails.
  const auto boxed = [](ByteColor c) { return c.b > c.r + 20 && c.r < 60; };
  ClickNamed("GarageButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Garage; }));
  Frames(3);
  const Image garage = Shot("wide_garage");
  const GameObject& box = MenuControl::instance->garagePane->statDisplay->transform().Find("StatBox")->gameObject();
  const auto [left, y] = edge(box, -1.5f);
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 40) << "the figures' box starts at the window's left edge";
  // The two reads, six pixels either side of the computed edge, pin the drawn box to it: the face
  // must begin between them.
  EXPECT_TRUE(boxed(At(garage, left + 6, y))) << "and is drawn there";
  EXPECT_FALSE(boxed(At(garage, left - 6, y)));

  BackKey();
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Main; }));
  ClickNamed("DealerButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::CarShop; }));
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  Frames(30);
  for (const engine::Ref<engine::Transform>& item : dealer.filterList->items) {
    ButtonListItem* entry = item->gameObject().GetComponent<ButtonListItem>();
    if (entry && entry->itemId == "T2") {
      ClickObject(entry->button->gameObject());
      // As in the first dealer test, the entry needs time to reach the middle before a second
      // click opens it.
      Frames(60);
      ClickObject(entry->button->gameObject());
    }
  }
  Frames(3);
  ASSERT_EQ(dealer.currentState, DealerPaneState::ShowCar);
  ASSERT_TRUE(dealer.importPic->activeSelf()) << "a tier-2 car comes by import";
  const Image cars = Shot("wide_dealer");
  const auto [statLeft, statY] = edge(dealer.statDisplayGroup->transform().Find("StatBox")->gameObject(), -1.5f);
  EXPECT_LT(statLeft, 40);
  EXPECT_TRUE(boxed(At(cars, statLeft + 6, statY)));
  const auto [importRight, importY] = edge(*dealer.importPic, 1.1f);
  EXPECT_LE(importRight, cars.width);
  EXPECT_GT(importRight, cars.width - 60) << "the import badge ends at the window's right edge";
  const ByteColor badge = At(cars, importRight - 6, importY);
  // Red and green nearly equal with blue above red, for instance (110, 120, 140); a neutral grey
  // fails for want of blue.
  EXPECT_TRUE(std::abs(badge.r - badge.g) < 20 && badge.b > badge.r) << "the badge's grey-blue face";
}

// The plate in the window: clicked open, typed on the desktop's keys and
// finished, it asks to buy; bought, then clicked open again, it shows the
// keyboard and no question, and a click where BUY stood buys nothing.
TEST_F(CarScreensWindowTest, ThePlateAsksToBuyOnceATextIsFinishedAndNotAgainWhenReopened) {
  ASSERT_FALSE(OwnRedCar().empty());
  // Three times the 10 a plate costs. A second purchase could still be paid for after the first,
  // so an unchanged balance at the end shows that none was made, not that the money had run out.
  PlayerData::AddPremium(30);
  ClickNamed("CustomizeButton");
  ASSERT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Customize; })) << "no customisation screen";
  ClickNamed("PlateButton");
  Frames(2);
  Type("FAST");
  Frames(2);
  ClickNamed("PlateConfirm");
  Frames(2);
  int buyX = 0, buyY = 0;
  // The point is kept for the whole test: once the question is gone there is no button to ask for
  // its place, yet the same pixels are looked at and clicked again.
  TouchPoint("PlateBuy", buyX, buyY);
  EXPECT_GT(Share(Shot("plate_asked"), buyX, buyY, 24, Greenish), 0.5f) << "the BUY button under the typed plate";
  const int32_t premium = PlayerData::PremiumCurrency();
  Click(buyX, buyY);
  Frames(2);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - 10) << "bought";

  ClickNamed("PlateButton");
  Frames(2);
  // Up to 16 of the 169 samples may still be green, which leaves room for other things drawn there
  // but not for the button.
  EXPECT_LT(Share(Shot("plate_reopened"), buyX, buyY, 24, Greenish), 0.1f) << "no question before a finished text";
  Click(buyX, buyY);
  Frames(2);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - 10) << "the click where BUY stood bought nothing";
}

// Checks the badge three ways: the texts it holds, the light pixels it draws, and the pane that a
// click on it opens.
TEST_F(CarScreensWindowTest, TheTopBarsCarBadgeShowsTheCurrentCarAndAClickOnItOpensTheGarage) {
  const std::string carId = OwnRedCar();
  ASSERT_FALSE(carId.empty());
  // The car was bought through the manager and not on a screen, so the bar is told to read the
  // current car again before the picture is taken.
  InfoBar::instance->ResetCar();
  Frames(2);
  const Image shot = Shot("car_badge");
  const GameObject* object = GameObject::Find("CarInfoDisplay");
  ASSERT_TRUE(object);
  const CarInfoDisplay& badge = *object->GetComponent<CarInfoDisplay>();
  const CarData& car = *CarManager::Instance().GetCar(carId);
  EXPECT_EQ(badge.carNameDisplayTMP->display->richText->text(), car.displayName);
  // Compared as plain digits, with no grouping of thousands.
  EXPECT_EQ(badge.rankDisplay->text(), std::to_string(CarManager::Instance().CurrentPlayerCar()->GetRating()));
  // Its name, rating and tier icon are drawn on the badge: light pixels on its dark face.
  int x = 0, y = 0;
  PointOf(*MenuControl::instance->GetUICamera(), object->transform().position(), x, y);
  int light = 0;
  for (int dy = -25; dy <= 25; dy += 2)
    for (int dx = -100; dx <= 100; dx += 2) {
      const ByteColor c = At(shot, x + dx, y + dy);
      // An average above 150 counts as light. The grid has 26 rows of 101, or 2626 samples, of
      // which 41 must pass.
      if (c.r + c.g + c.b > 3 * 150) ++light;
    }
  EXPECT_GT(light, 40) << "the badge's texts and icon";
  // The pixel count alone could be met by the texts, so the icon is checked on its own.
  ASSERT_TRUE(badge.tierPic->sprite()) << "the tier's icon";

  ClickNamed("CarInfoDisplay");
  EXPECT_TRUE(FramesUntil([] { return Settled() && Top() == PaneType::Garage; })) << "the badge opens the garage";
  Shot("car_badge_garage");
}

}  // namespace
