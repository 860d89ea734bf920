/*
 * Feeds a ShiftButton grades, touches and the pressable switch, then checks which sprite ends up
 * on its two displays. A grade picks a row from 0 to 3, and that row indexes the pressed, released
 * and glow sprite arrays. The fixture fills the arrays with distinct sprites, so comparing
 * pointers tells both the array and the row apart.
 */
#include "race/hud/shift_button.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/sprite.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

class ShiftButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    button = engine::GameObject::Create("GearUp")->AddComponent<ShiftButton>();
    button->underlay = engine::GameObject::Create("Underlay")->AddComponent<engine::SpriteDisplay>();
    button->glowUnderlay = engine::GameObject::Create("Glow")->AddComponent<engine::SpriteDisplay>();
    for (size_t i = 0; i < 4; ++i) {
      button->pressedSprites[i] = std::make_shared<engine::Sprite>();
      button->releasedSprites[i] = std::make_shared<engine::Sprite>();
      button->glowSprites[i] = std::make_shared<engine::Sprite>();
    }
  }

  ShiftButton* button = nullptr;
};

TEST_F(ShiftButtonTest, GradeSelectsItsRow) {
  struct Case {
    ShiftType grade;
    int32_t row;
  };
  const Case cases[] = {{ShiftType::VeryEarly, 0}, {ShiftType::Early1, 1}, {ShiftType::Early3, 1},
                        {ShiftType::Good, 1},      {ShiftType::Perfect, 2}, {ShiftType::Late, 3}};
  for (const Case& c : cases) {
    button->SetShift(c.grade);
    EXPECT_EQ(button->shiftState, c.row);
    const auto row = static_cast<size_t>(c.row);
    EXPECT_EQ(button->glowUnderlay->sprite(), button->glowSprites[row]);
    EXPECT_EQ(button->underlay->sprite(), button->releasedSprites[row]);
  }
  // A value outside the enum lands on row 3, the row Late uses, so the index stays inside the
  // four-entry arrays.
  button->SetShift(static_cast<ShiftType>(42));
  EXPECT_EQ(button->shiftState, 3);
}

TEST_F(ShiftButtonTest, PressedFaceWhileHeldOnlyWhenPressable) {
  button->SetShift(ShiftType::Perfect);
  button->OnTouchDown({0, 0});
  EXPECT_TRUE(button->isPressed);
  EXPECT_EQ(button->underlay->sprite(), button->pressedSprites[2]);
  // A new grade during a hold swaps the pressed face at once, from pressedSprites[2] to
  // pressedSprites[3], without waiting for the release.
  button->SetShift(ShiftType::Late);
  EXPECT_EQ(button->underlay->sprite(), button->pressedSprites[3]);
  button->OnTouchUp({0, 0});
  EXPECT_FALSE(button->isPressed);
  EXPECT_EQ(button->underlay->sprite(), button->releasedSprites[3]);

  // Written straight to the field, so the touch handler's own check is tested without the face
  // change SetPressable makes.
  button->pressable = false;
  button->OnTouchDown({0, 0});
  EXPECT_FALSE(button->isPressed);
  EXPECT_EQ(button->underlay->sprite(), button->releasedSprites[3]);
}

TEST_F(ShiftButtonTest, NotPressableShowsTheGreyedFaceAndNoGlowWhateverTheGrade) {
  button->disabledSprite = std::make_shared<engine::Sprite>();
  button->SetShift(ShiftType::Perfect);
  button->SetPressable(false);
  EXPECT_EQ(button->underlay->sprite(), button->disabledSprite);
  EXPECT_EQ(button->glowUnderlay->sprite(), nullptr);
  // The HUD feeds a grade every frame: it must not bring the live look back.
  button->SetShift(ShiftType::Late);
  // The row is still tracked while the grey face shows; that is how SetPressable(true) can bring
  // up row 3 although the last grade seen while pressable was Perfect, row 2.
  EXPECT_EQ(button->shiftState, 3);
  EXPECT_EQ(button->underlay->sprite(), button->disabledSprite);
  EXPECT_EQ(button->glowUnderlay->sprite(), nullptr);
  button->SetPressable(true);
  EXPECT_EQ(button->underlay->sprite(), button->releasedSprites[3]);
  EXPECT_EQ(button->glowUnderlay->sprite(), button->glowSprites[3]);
}

}  // namespace
