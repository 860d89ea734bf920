// The menus' buttons, rollers and pictures in a real window (test.sh runs
// this under a virtual display): the game boots over its packaged content
// into the menu scene, the mouse presses what the menu camera shows, and
// screenshots are looked at as a person would. DRAGSTRIP_SHOTS names a
// folder to keep the pictures in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/material.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/math/bounds.h"
#include "engine/math/scalar.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_display.h"
#include "engine/window/desktop_window.h"
#include "engine/window/key_map.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "garage/car_showcase.h"
#include "garage/filter_list.h"
#include "live/promotion_manager.h"
#include "map/privacy_policy.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/horizontal_roller.h"
#include "platform/current_activity.h"
#include "race/scene/game_carrier_scene.h"
#include "engine/assets/preferences.h"
#include "player/save_manager.h"
#include "support/window_test.h"

namespace {

using engine::ByteColor;
using engine::DesktopWindow;
using engine::Engine;
using engine::GameObject;
using engine::Image;

// Start-up and the menu's first switch take a few seconds at most.
constexpr int kBootFrameLimit = 60 * 10;

int Difference(ByteColor a, ByteColor b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
int Brightness(ByteColor c) { return c.r + c.g + c.b; }

class MenuWidgetsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenWindow("menu_");
    if (IsSkipped() || HasFatalFailure()) return;
    // A player past the tutorial: a new one meets the name window first.
    engine::Preferences::SetString(SaveManager::kSaveKey, R"({"Tut":"100.0.0.0.0"})");
    // The privacy policy was accepted on the first start.
    engine::Preferences::SetInt(PrivacyPolicy::kAcceptedPrefKey, 1);
    PrepareGame({});
    engine::SceneManager::LoadScene(kBootSceneName);
    ASSERT_TRUE(FramesUntil([] { return Global::lateInitDone(); })) << "the game's start-up did not finish";
    if (!MenuControl::instance) engine::SceneManager::LoadScene(kMenuSceneName);
    ASSERT_TRUE(FramesUntil([] {
      const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
      return top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
    })) << "the menu never settled";
    // Confirmations are recorded, and the window stays up to be looked at.
    activity = &platform::StandInCurrentActivity::Install();
  }
  template <class Condition>
  bool FramesUntil(Condition done, int limit = kBootFrameLimit) {
    return WindowTest::FramesUntil(done, limit);
  }

  // The window pixel (from the top-left) where the menu camera shows the
  // object's touch target.
  static void WindowPointAt(engine::Vector3 world, int& x, int& y) {
    PointOf(*MenuControl::instance->GetUICamera(), world, x, y);
  }
  static void WindowPoint(const GameObject& object, int& x, int& y) { TouchPoint(object.name, x, y); }

  static GameObject& Named(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_TRUE(object) << "no active " << name;
    return *object;
  }

  platform::StandInCurrentActivity* activity = nullptr;
};

TEST_F(MenuWidgetsWindowTest, TheQuitQuestionsButtonsLightUpWhilePressedAndAnswerWhenClicked) {
  GameObject& question = *MenuControl::instance->quitConfirmPopup;
  const Image before = Shot("main");
  BackKey();
  ASSERT_TRUE(question.activeSelf()) << "the back key at the root asks";
  const Image asked = Shot("quit_question");
  int noX = 0, noY = 0, yesX = 0, yesY = 0;
  WindowPoint(Named("QuitNoButton"), noX, noY);
  WindowPoint(Named("QuitYesButton"), yesX, yesY);
  // Beside the label in the middle: the button's own face.
  const int faceOffset = 70;
  const ByteColor noFace = At(asked, noX + faceOffset, noY), yesFace = At(asked, yesX + faceOffset, yesY);
  EXPECT_GT(Difference(noFace, At(before, noX + faceOffset, noY)), 60) << "the question shows over the menu";
  EXPECT_GT(yesFace.g, yesFace.r + 40) << "the yes button is green";
  EXPECT_LT(std::abs(noFace.r - noFace.b), 30) << "the no button is grey";

  Mouse(true, noX, noY);
  Frames(2);
  const Image pressed = Shot("quit_no_pressed");
  EXPECT_GT(Brightness(At(pressed, noX + faceOffset, noY)), Brightness(noFace) + 30) << "brighter while held";
  EXPECT_LT(Difference(At(pressed, yesX + faceOffset, yesY), yesFace), 10) << "the other button is as it was";
  Mouse(false, noX, noY);
  Frames(3);
  EXPECT_FALSE(question.activeSelf()) << "no: the question is gone";
  const Image answered = Shot("quit_answered");
  EXPECT_LT(Difference(At(answered, noX + faceOffset, noY), At(before, noX + faceOffset, noY)), 10);
  EXPECT_TRUE(activity->moveTaskToBackCalls.empty());

  BackKey();
  ASSERT_TRUE(question.activeSelf());
  Mouse(true, yesX, yesY);
  Frames(2);
  Mouse(false, yesX, yesY);
  Frames(3);
  // A desktop has nowhere to send the game: yes ends it (the menu and its
  // stand-ins are gone with it, so nothing of them is read after).
  EXPECT_TRUE(Engine::HasQuit()) << "yes: the game ends";
}

// Tier filters on a roller: a drag that starts on one scrolls the strip
// instead of pressing it; a click presses it.
TEST_F(MenuWidgetsWindowTest, ADragOnAListEntryScrollsItsRollerAndAClickPressesIt) {
  GameObject* strip = GameObject::Create("Strip");
  strip->transform().SetLocalPosition({0, -3, -2});
  HorizontalRoller* roller = strip->AddComponent<HorizontalRoller>();
  roller->start = -6;
  roller->end = 0;
  std::vector<std::string> pressed;
  std::vector<ButtonListItem*> entries;
  for (int tier = 1; tier <= 3; ++tier) {
    ButtonListItem* entry = ButtonListItem::CreateFilter();
    ASSERT_TRUE(entry);
    entry->gameObject().name = "Tier" + std::to_string(tier);
    entry->button->gameObject().name = "TierButton" + std::to_string(tier);
    entry->transform().SetParent(&strip->transform(), false);
    entry->transform().SetLocalPosition({-3.4f + 3.4f * static_cast<float>(tier - 1), 0, 0});
    entry->SetTier(std::to_string(tier));
    entry->SetRoller(roller);
    entry->SetAction([&pressed](ButtonListItemType, const std::string& id) { pressed.push_back(id); });
    entries.push_back(entry);
  }
  Frames(2);
  int x = 0, y = 0;
  WindowPoint(Named("TierButton2"), x, y);
  const Image still = Shot("tier_strip");
  // The second entry's tier picture, where it was.
  int iconX = 0, iconY = 0;
  WindowPointAt(entries[1]->iconRenderer->transform().position(), iconX, iconY);
  const ByteColor icon = At(still, iconX, iconY);

  // A drag to the left, a tenth of the width a step, then let go.
  Mouse(true, x, y);
  Frames(1);
  for (int step = 1; step <= 3; ++step) {
    MouseMove(x - step * engine::Screen::width() / 10, y);
    Frames(1);
  }
  Mouse(false, x - 3 * engine::Screen::width() / 10, y);
  Frames(30);
  EXPECT_TRUE(pressed.empty()) << "a drag presses nothing";
  EXPECT_LT(roller->position, -0.5f) << "the strip followed the finger left";
  EXPECT_GE(roller->position, roller->start) << "and stopped at its end";
  const Image scrolled = Shot("tier_strip_scrolled");
  EXPECT_GT(Difference(At(scrolled, iconX, iconY), icon), 60) << "the tier picture has moved away from where it was";

  int after = 0, afterY = 0;
  WindowPoint(Named("TierButton2"), after, afterY);
  EXPECT_LT(after, x) << "the second entry's button is further left";
  Mouse(true, after, afterY);
  Frames(2);
  Mouse(false, after, afterY);
  Frames(2);
  EXPECT_EQ(pressed, std::vector<std::string>{"T2"}) << "a click presses the entry under it";
}

// The menu pictures drawn in code, side by side: each its own colour and label.
TEST_F(MenuWidgetsWindowTest, TheMenuPicturesAreToldApartByColour) {
  MenuSprites& sprites = MenuSprites::Instance();
  const std::vector<MenuSprites::SpriteRef> board{
      sprites.errorSprite,          sprites.cashIcon,
      sprites.premiumCurrencyIcon,  sprites.GetTierIcon(1),
      sprites.GetTierIcon(5),       sprites.GetDifficultySprite(RaceDifficulty::Easy),
      sprites.GetDifficultySprite(RaceDifficulty::Impossible), sprites.GetCurrencySprite(CurrencySpriteKind::PremiumWhiteMedium),
      sprites.GetUpgradeIcon(UpgradeType::Nitro), MenuSprites::GetUpgradeSprite(UpgradeType::Intake, 2),
      MenuSprites::GetTierSprite(3),  sprites.GetTierLoaderSprite(9)};
  GameObject* root = GameObject::Create("PictureBoard");
  root->transform().SetLocalPosition({0, 0, -3});
  std::vector<GameObject*> cells;
  for (size_t i = 0; i < board.size(); ++i) {
    ASSERT_TRUE(board[i]) << "picture " << i;
    GameObject* cell = GameObject::Create("Picture" + std::to_string(i));
    cell->transform().SetParent(&root->transform(), false);
    cell->transform().SetLocalPosition({-5.5f + 2.2f * static_cast<float>(i % 6), 2 - 2.5f * static_cast<float>(i / 6), 0});
    cell->AddComponent<engine::SpriteDisplay>()->SetSprite(board[i]);
    // A target only to find where the camera shows it.
    cell->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    cells.push_back(cell);
  }
  Frames(1);
  const Image shot = Shot("pictures");
  std::vector<ByteColor> faces;
  for (size_t i = 0; i < cells.size(); ++i) {
    int x = 0, y = 0;
    WindowPoint(*cells[i], x, y);
    // Just inside the left border, clear of the centred label.
    const int half = static_cast<int>(board[i]->WorldSize().x * static_cast<float>(engine::Screen::height()) / 20);
    faces.push_back(At(shot, x - half + 6, y));
  }
  const ByteColor magenta{255, 0, 255, 255};
  EXPECT_LT(Difference(faces[0], magenta), 40) << "the error picture is magenta";
  EXPECT_LT(Difference(faces.back(), magenta), 40) << "a tier without a loader background shows the error picture";
  for (size_t a = 0; a + 1 < faces.size(); ++a)
    for (size_t b = a + 1; b + 1 < faces.size(); ++b)
      EXPECT_GT(Difference(faces[a], faces[b]), 25) << "pictures " << a << " and " << b << " look alike";
}

// A box of one colour in the parent's space, as the window draws meshes.
engine::MeshRenderer* Block(engine::Transform& parent, const char* name, engine::Vector3 at, engine::Vector3 size,
                            engine::Color color) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(at);
  engine::MeshRenderer* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetLocalBounds(engine::Bounds::FromSize(engine::Vector3::Zero(), size));
  auto material = std::make_shared<engine::Material>(name, "Scene/Lit");
  material->SetColor(color);
  renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

// The first catalogue car's model, drawn as a red body, a dark cabin and
// black wheels, until packaged models ship.
constexpr const char* kShownCar = "10";
void RegisterShownCarModel() {
  const CarData* car = CarManager::Instance().GetCar(kShownCar);
  ASSERT_TRUE(car);
  engine::Resources::RegisterTemplate("Prefabs/" + car->modelId, [] {
    GameObject* root = GameObject::Create("ShownCar");
    root->AddComponent<CarModel>()->length = 4.4f;
    Block(root->transform(), "Body_Main", {0, 0.55f, 0}, {1.9f, 0.7f, 4.4f}, {0.85f, 0.1f, 0.1f, 1});
    Block(root->transform(), "Cabin", {0, 1.15f, -0.2f}, {1.6f, 0.5f, 2}, {0.15f, 0.17f, 0.22f, 1});
    for (float z : {-1.4f, 1.4f})
      for (float x : {-0.95f, 0.95f})
        Block(root->transform(), "Wheel", {x, 0.34f, z}, {0.3f, 0.68f, 0.68f}, {0.05f, 0.05f, 0.05f, 1});
    return root;
  });
}

bool Reddish(ByteColor c) { return c.r > c.g + 60 && c.r > c.b + 60; }

// The share of the stage's pixels in a box round a point that are the car's red.
float RedShare(const Image& shot, int x, int y, int half) {
  int red = 0, all = 0;
  for (int dy = -half; dy <= half; dy += 4)
    for (int dx = -half; dx <= half; dx += 4) {
      ++all;
      if (Reddish(shot.at(std::clamp(x + dx, 0, shot.width - 1), std::clamp(y + dy, 0, shot.height - 1)))) ++red;
    }
  return static_cast<float>(red) / static_cast<float>(all);
}

// The dealer's stage: the car stands under the stage camera beside the
// panes, and a drag across an empty part of the screen orbits the camera.
TEST_F(MenuWidgetsWindowTest, TheStageShowsTheCarAndADragOnItOrbitsTheCamera) {
  RegisterShownCarModel();
  // Told of the day's promotions before: no word over the stage.
  PromotionManager::Instance().SetNotifiedAboutNormalPromotions(true);
  int x = 0, y = 0;
  WindowPoint(Named("DealerButton"), x, y);
  Mouse(true, x, y);
  Frames(2);
  Mouse(false, x, y);
  ASSERT_TRUE(FramesUntil([] {
    const Pane* top = MenuControl::instance->paneStack.Peek().Get();
    return top && top->type == PaneType::CarShop && MenuControl::InputEnabled() &&
           !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
  })) << "the dealer never came up";
  const Image empty = Shot("dealer_without_stage");

  // What the dealer's screen will ask of the stage.
  CarShowcase& showcase = *MenuControl::instance->mainShowcase;
  showcase.SetActive(true);
  showcase.SetForDealer();
  showcase.ShowCar(kShownCar, 0, "1");
  ASSERT_TRUE(showcase.currentModel) << "the car's model is on the stage";
  Frames(2);
  const Image shown = Shot("dealer_stage");
  const engine::Camera& camera = *showcase.GetCurrentCamera();
  int carX = 0, carY = 0;
  PointOf(camera, showcase.currentModel->transform().position() + engine::Vector3{0, 0.55f, 0}, carX, carY);

  EXPECT_GT(RedShare(shown, carX, carY, 24), 0.8f) << "the red body at the middle of the stage";
  EXPECT_FALSE(Reddish(At(empty, carX, carY))) << "and not before the stage was asked for";
  // The front of the car turned towards the camera: the nearer end looks longer.
  int frontX = 0, frontY = 0, backX = 0, backY = 0;
  const engine::Transform& body = showcase.currentModel->transform();
  PointOf(camera, body.LocalToWorld({0, 0.55f, 2.2f}), frontX, frontY);
  PointOf(camera, body.LocalToWorld({0, 0.55f, -2.2f}), backX, backY);
  EXPECT_GT(std::abs(frontX - backX), engine::Screen::width() / 6) << "a three-quarter view shows the car's length";
  // Beside the car, beyond the floor: the showroom's dark where the menu's sky was.
  const int sideX = 6, sideY = engine::Screen::height() / 2;
  EXPECT_LT(Brightness(At(shown, sideX, sideY)) + 60, Brightness(At(empty, sideX, sideY)));

  // A drag sideways along the bottom of the screen, where no button is.
  const float yawBefore = showcase.currentCameraPivot->localEulerAngles().y;
  const int dragY = engine::Screen::height() - 40;
  int dragX = engine::Screen::width() / 3;
  Mouse(true, dragX, dragY);
  Frames(1);
  EXPECT_TRUE(showcase.isPressed) << "the finger holds the stage";
  for (int step = 0; step < 8; ++step) {
    dragX += engine::Screen::width() / 24;
    MouseMove(dragX, dragY);
    Frames(1);
  }
  Mouse(false, dragX, dragY);
  Frames(1);
  EXPECT_FALSE(showcase.isPressed);
  EXPECT_GT(showcase.rotationSpeed.x, 20) << "the swipe left the stage spinning";
  Frames(30);
  const float turned = engine::math::AngleDifference(yawBefore, showcase.currentCameraPivot->localEulerAngles().y);
  EXPECT_GT(turned, 10) << "the camera went round the car";
  const Image orbited = Shot("dealer_stage_orbited");
  int afterFrontX = 0, afterFrontY = 0, afterBackX = 0, afterBackY = 0;
  PointOf(camera, body.LocalToWorld({0, 0.55f, 2.2f}), afterFrontX, afterFrontY);
  PointOf(camera, body.LocalToWorld({0, 0.55f, -2.2f}), afterBackX, afterBackY);
  EXPECT_GT(std::abs((afterFrontX - afterBackX) - (frontX - backX)), 20) << "the car is seen from another side";
  EXPECT_GT(RedShare(orbited, carX, carY, 20), 0.8f) << "still in the middle of the stage";

  // Left alone it drifts into its slow spin; asked away, the stage is gone.
  showcase.SetActive(false);
  Frames(2);
  const Image gone = Shot("dealer_stage_released");
  EXPECT_FALSE(Reddish(At(gone, carX, carY)));
}

// The dealer's tier strip: the centred filter drawn larger over its
// highlight, and a drag of about one item makes the next tier current.
TEST_F(MenuWidgetsWindowTest, TheTierStripEnlargesItsCentreAndADragBringsTheNextTierThere) {
  constexpr float kItemStep = 3.8f;
  ASSERT_TRUE(MenuControl::instance);
  GameObject* highlightObject = GameObject::Create("TierHighlight");
  highlightObject->transform().SetLocalPosition({0, -4.1f, -1.9f});
  engine::SpriteDisplay* highlight = highlightObject->AddComponent<engine::SpriteDisplay>();
  highlight->SetSprite(menu_pictures::Panel("TierHighlight", 4.4f, 1.5f));
  highlight->SetColor({0.95f, 0.75f, 0.1f, 1});
  FilterList* strip = nullptr;
  {
    engine::BuildScope scope;
    GameObject* object = GameObject::Create("TierStrip");
    object->transform().SetLocalPosition({0, -4.1f, -2});
    strip = object->AddComponent<FilterList>();
    GameObject* slot = GameObject::Create("Slot");
    slot->transform().SetParent(&object->transform(), false);
    strip->slots.emplace_back(&slot->transform());
    strip->elementLength = kItemStep - 0.2f;
    strip->offset = 0.2f;
    strip->camScale = 5;
    strip->underlay = highlight;
    strip->singleSwipeElementLimitEnabled = true;
  }
  std::vector<std::string> reported;
  for (int tier = 1; tier <= 5; ++tier) {
    ButtonListItem* entry = ButtonListItem::CreateFilter();
    ASSERT_TRUE(entry);
    entry->gameObject().name = "Tier" + std::to_string(tier);
    entry->button->gameObject().name = "TierButton" + std::to_string(tier);
    entry->SetTier(std::to_string(tier));
    entry->SetRoller(strip);
    strip->AddElement(entry->transform());
  }
  strip->BalanceList();
  strip->onElementChange = [&reported](ButtonListItemType, const std::string& id) { reported.push_back(id); };
  strip->FocusElement(0);
  Frames(2);
  const Image still = Shot("tier_ring");

  int centreX = 0, centreY = 0, nextX = 0, nextY = 0;
  WindowPoint(Named("TierButton1"), centreX, centreY);
  WindowPoint(Named("TierButton2"), nextX, nextY);
  // A column through the middle of an entry, between its picture and its
  // name: the centred face is half as tall again as its neighbour's.
  auto faceHeight = [](const Image& shot, int x, int y) {
    const ByteColor face = At(shot, x, y);
    int top = y, bottom = y;
    while (top > 0 && Difference(At(shot, x, top - 1), face) < 30) --top;
    while (bottom < shot.height - 1 && Difference(At(shot, x, bottom + 1), face) < 30) ++bottom;
    return bottom - top;
  };
  const int centreHeight = faceHeight(still, centreX, centreY);
  const int nextHeight = faceHeight(still, nextX, nextY);
  EXPECT_NEAR(static_cast<float>(centreHeight) / static_cast<float>(nextHeight), 1.5f, 0.15f);
  const int highlightY = centreY - static_cast<int>(0.68f * static_cast<float>(engine::Screen::height()) / 10);
  const ByteColor lit = At(still, centreX, highlightY);
  EXPECT_GT(lit.r, 180) << "the highlight shows above and below the centred item";
  EXPECT_GT(lit.g, 120);

  // The mouse goes left a little a frame until the strip has come `share`
  // of an item, then rests until the strip does.
  int mouseX = centreX;
  auto dragUntil = [&](float share) {
    const float target = strip->GetElementCoord(0) - share * kItemStep;
    for (int frame = 0; frame < 200 && strip->position > target; ++frame) {
      mouseX -= 6;
      MouseMove(mouseX, centreY);
      Frames(1);
    }
    Frames(30);
    return strip->position <= target;
  };
  Mouse(true, centreX, centreY);
  Frames(1);
  ASSERT_TRUE(dragUntil(0.45f));
  const Image halfway = Shot("tier_ring_halfway");
  EXPECT_LT(At(halfway, centreX, highlightY).r, 120) << "the highlight faded away between two items";
  ASSERT_TRUE(dragUntil(0.9f));
  Mouse(false, mouseX, centreY);
  ASSERT_TRUE(FramesUntil([strip] {
    return std::abs(strip->position - strip->GetElementCoord(strip->currentElement)) < 0.01f;
  }, 600));
  EXPECT_EQ(reported, std::vector<std::string>{"T2"}) << "tier 2 came to the centre";
  const Image moved = Shot("tier_ring_moved");
  int nowX = 0, nowY = 0;
  WindowPoint(Named("TierButton2"), nowX, nowY);
  EXPECT_NEAR(nowX, centreX, 3) << "the second tier's button is where the first one was";
  EXPECT_NEAR(static_cast<float>(faceHeight(moved, nowX, nowY)) / static_cast<float>(centreHeight), 1, 0.05f);
  EXPECT_GT(At(moved, centreX, highlightY).r, 180) << "the highlight is back";
}

}  // namespace
