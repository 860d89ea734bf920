// The menus' buttons, rollers and pictures in a real window (test.sh runs
// this under a virtual display): the game boots over its packaged content
// into the menu scene, the mouse presses what the menu camera shows, and
// screenshots are looked at as a person would. DRAGSTRIP_SHOTS names a
// folder to keep the pictures in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_display.h"
#include "engine/window/desktop_window.h"
#include "engine/window/key_map.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/button_list_item.h"
#include "menu/widgets/horizontal_roller.h"
#include "platform/current_activity.h"
#include "race/scene/game_carrier_scene.h"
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
  EXPECT_EQ(activity->moveTaskToBackCalls, std::vector<bool>{true}) << "yes: the game goes to the background";
  EXPECT_FALSE(question.activeSelf());
  EXPECT_FALSE(Engine::HasQuit());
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

}  // namespace
