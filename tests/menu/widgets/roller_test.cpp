/*
 * Drives rollers by direct press, drag and release calls and, in the last two tests, by touches
 * fed frame by frame through the menu's dispatcher. A drag changes position at once; the next
 * engine frame bounds it, applies the speed and moves the object. So the tests read position right
 * after a drag, but step a frame before they read the transform or expect a bound to hold. The
 * fixture supplies one horizontal roller with a wide range, which each test narrows or reverses as
 * it needs.
 */
#include "menu/widgets/roller.h"

#include <gtest/gtest.h>

#include <vector>

#include "menu/control/menu_control.h"
#include "menu/widgets/horizontal_roller.h"
#include "menu/widgets/menu_roller_control.h"
#include "menu/widgets/roller_button.h"
#include "menu/widgets/scroll_list_item.h"
#include "menu/widgets/vertical_roller.h"
#include "support/engine_fixture.h"
#include "widget_rig.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector2;
using namespace widget_rig;

// The strip stands off the origin in y and z, so a test can see that scrolling in x leaves both
// alone. The range of -100 to 100 is wide enough that a bound matters only where a test aims for
// one.
class RollerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BuildMenuView();
    GameObject* strip = GameObject::Create("Strip");
    strip->transform().SetLocalPosition({0, 2, 3});
    roller = strip->AddComponent<HorizontalRoller>();
    roller->start = -100;
    roller->end = 100;
  }

  // Positions after each of `frames` frames, the roller let go.
  std::vector<float> Coast(int frames) {
    // Only steps and records; it does not release the roller. A test can therefore also use it on
    // a held roller to watch the speed fade.
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      Engine::Step();
      seen.push_back(roller->position);
    }
    return seen;
  }

  HorizontalRoller* roller = nullptr;
};

TEST_F(RollerTest, ALetGoRollerCoastsAtNineTenthsAFrameAndStopsDeadAtABound) {
  roller->Pressed({0, 0});
  roller->Released();
  roller->velocity = 10;
  const std::vector<float> seen = Coast(3);
  // Position takes the speed before the speed is cut: 10, then 10 + 9 = 19, then 19 + 8.1 = 27.1.
  EXPECT_NEAR(seen[0], 10, 1e-4f);
  EXPECT_NEAR(seen[1], 19, 1e-4f);
  EXPECT_NEAR(seen[2], 27.1f, 1e-4f);
  EXPECT_NEAR(roller->transform().localPosition().x, 27.1f, 1e-4f);
  EXPECT_EQ(roller->transform().localPosition().y, 2) << "the other axes stay";
  EXPECT_EQ(roller->transform().localPosition().z, 3);

  // The speed left is 7.29, so the next frame would reach 34.39; a bound of 30 has to cut that
  // short.
  roller->end = 30;
  Coast(1);
  EXPECT_EQ(roller->position, 30) << "stopped at the bound, not past it";
  EXPECT_EQ(roller->velocity, 0);
  Coast(5);
  EXPECT_EQ(roller->position, 30);

  roller->velocity = -200;
  Coast(1);
  EXPECT_EQ(roller->position, -100) << "the lower bound too";
  EXPECT_EQ(roller->velocity, 0);
}

TEST_F(RollerTest, AHeldRollerLosesAQuarterOfItsSpeedEachFrame) {
  roller->Pressed({0, 0});
  // A fast drag: a tenth of the screen width in one step.
  roller->Dragged({kWidth / 10.0f, 0});
  // 192 pixels are a fifth of the half-width of 960, so the content moves 0.2 and the speed kept
  // is half of that.
  EXPECT_NEAR(roller->position, 0.2f, 1e-5f) << "the content follows twice the inertia";
  EXPECT_NEAR(roller->velocity, 0.1f, 1e-5f);
  Coast(3);
  EXPECT_NEAR(roller->velocity, 0.1f * 0.75f * 0.75f * 0.75f, 1e-6f);
  EXPECT_NEAR(roller->position, 0.2f, 1e-5f) << "held still, it does not move";
}

TEST_F(RollerTest, AReversedRollerFollowsTheFingerButCoastsTheOtherWay) {
  roller->reverse = true;
  roller->Pressed({0, 0});
  roller->Dragged({kWidth / 10.0f, 0});
  EXPECT_NEAR(roller->position, 0.2f, 1e-5f);
  roller->Released();
  Coast(1);
  // The release keeps a speed of -0.1, so one frame takes the position from 0.2 back to 0.1.
  EXPECT_NEAR(roller->position, 0.1f, 1e-5f);
}

TEST_F(RollerTest, VerticalRollersScrollByTheScreenHeight) {
  VerticalRoller* vertical = GameObject::Create("Column")->AddComponent<VerticalRoller>();
  vertical->start = -10;
  vertical->end = 10;
  vertical->camScale = 2;
  vertical->Pressed({0, 0});
  // The 500 pixels in x must count for nothing. In y, 270 of the half-height of 540 is 0.5, times
  // the scale of 2 gives 1.
  vertical->Dragged({500, kHeight / 4.0f});
  EXPECT_NEAR(vertical->position, 1, 1e-5f) << "a quarter height at scale 2";
  Engine::Step();
  EXPECT_NEAR(vertical->transform().localPosition().y, 1, 1e-5f);
  EXPECT_EQ(vertical->transform().localPosition().x, 0);
}

TEST_F(RollerTest, ARangeOfOnePointPinsTheRollerAfterEachFrameOfDragging) {
  roller->start = roller->end = 5;
  roller->MoveToEnd();
  EXPECT_EQ(roller->transform().localPosition().x, 5);
  roller->Pressed({0, 0});
  roller->Dragged({kWidth / 2.0f, 0});
  // Half the width is one unit, so the drag goes from 5 to 6 and stays there until a frame runs.
  EXPECT_NEAR(roller->position, 6, 1e-5f) << "the drag itself is not bounded";
  Engine::Step();
  EXPECT_EQ(roller->position, 5);
  EXPECT_EQ(roller->transform().localPosition().x, 5);
}

TEST_F(RollerTest, RollerButtonsCallOnlyOnAShortStillTapAndAlwaysLetTheRollerGo) {
  struct Case {
    const char* what;
    Vector2 move;
    float heldSeconds;
    bool calls;
  };
  const Case cases[] = {
      {"a short tap", {0, 0}, 0.2f, true},
      {"held 0.5 s", {0, 0}, 0.5f, false},
      {"dragged out of the dead zone", {0, 150}, 0.1f, false},
  };
  Target* target = GameObject::Create("Target")->AddComponent<Target>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* item = TargetObject("Item");
    RollerButton* button;
    {
      // The button's hooks wait until the scope closes, so it wakes with its control and method
      // already set.
      engine::BuildScope scope;
      button = item->AddComponent<RollerButton>();
      button->control = target;
      button->methodToCall = METHOD_NAME(Target, Act);
    }
    ScrollListItem* listItem = item->AddComponent<ScrollListItem>();
    listItem->scrollListButtons.push_back(button);
    listItem->InitButtons(*roller);
    // No menu input gate: touches count while the menus ignore input.
    MenuControl::SetInputSuppressed(true);
    // One target serves all the cases, so each compares against the count it started with.
    const int actions = target->actions;
    Down();
    EXPECT_TRUE(roller->isPressed);
    if (c.move.y != 0) MoveTo({kCentre.x + c.move.x, kCentre.y + c.move.y});
    Hold(c.heldSeconds);
    // The finger lifts at the centre even after the drag, so the third case fails the tap for
    // having left the dead zone, not for where it ended.
    Up(kCentre);
    Engine::Step();
    EXPECT_EQ(target->actions - actions, c.calls ? 1 : 0);
    EXPECT_FALSE(roller->isPressed);
    MenuControl::SetInputSuppressed(false);
    // The extra frame lets the removal finish before the next case puts its item on the same spot.
    engine::Destroy(item);
    Engine::Step();
  }
}

TEST_F(RollerTest, AMenuRollerControlIgnoresAWholeTouchThatLandedWhileInputWasOff) {
  roller->transform().SetLocalPosition({0, 0, 0});
  GameObject* pad = TargetObject("Pad");
  pad->AddComponent<MenuRollerControl>()->roller = roller;

  MenuControl::SetInputSuppressedByLoader(true);
  Down();
  // Input comes back while the finger is still down. The move and the lift then arrive with input
  // on, and must still be ignored because the touch began with it off.
  MenuControl::SetInputSuppressedByLoader(false);
  MoveTo({kCentre.x + 192, kCentre.y});
  Up(kCentre);
  Engine::Run(5);
  EXPECT_FALSE(roller->isPressed);
  EXPECT_EQ(roller->position, 0) << "neither followed nor coasting";

  // The next touch, with input on, scrolls.
  Down();
  MoveTo({kCentre.x + 192, kCentre.y});
  EXPECT_NEAR(roller->position, 0.2f, 1e-5f);
  Up(kCentre);
  Engine::Step();
  EXPECT_FALSE(roller->isPressed);
  EXPECT_GT(roller->position, 0.2f) << "coasting on after the release";
}

}  // namespace
