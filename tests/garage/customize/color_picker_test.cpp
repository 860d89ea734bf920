// The colour picker on a menu camera: one swatch per colour, the current one
// chosen and in the middle, a tap choosing a swatch inside the frame and
// none outside it, and a drag bringing another swatch in to be tapped.

#include "garage/customize/color_picker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/clip_area.h"
#include "engine/render/sprite_display.h"
#include "engine/world/lifecycle.h"
#include "garage/customize/color_picker_element.h"
#include "menu/widgets/horizontal_scroll_list.h"
#include "menu/widgets/roller_button.h"
#include "support/engine_fixture.h"
#include "widgets/widget_rig.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float kSwatch = 0.5f, kGap = 0.1f;
// Pixels a world unit on the rig's screen.
constexpr float kPixelsPerUnit = widget_rig::kHeight / 10.0f;

GameObject* BuildSwatch() {
  GameObject* object = GameObject::Create("ColorPickerElement");
  ColorPickerElement* element = object->AddComponent<ColorPickerElement>();
  element->sprite = object->AddComponent<engine::SpriteDisplay>();
  object->AddComponent<engine::BoxCollider>()->SetSize({kSwatch, kSwatch, 0.2f});
  RollerButton* tap = object->AddComponent<RollerButton>();
  tap->control = element;
  tap->methodToCall = METHOD_NAME(ColorPickerElement, PressedAction);
  return object;
}

class ColorPickerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    widget_rig::BuildMenuView();
    engine::Resources::RegisterTemplate(ColorPickerElement::kTemplate, BuildSwatch);
    Build();
    picker->Init();
  }
  void Build() {
    // Built as a scene is: the hooks run once the fields are set.
    engine::BuildScope scope;
    // A frame three swatches wide around the origin.
    GameObject* root = GameObject::Create("Picker");
    picker = root->AddComponent<ColorPicker>();
    picker->frame = root->AddComponent<engine::ClipArea>();
    picker->frame->size = {3 * (kSwatch + kGap), 1};
    GameObject* strip = GameObject::Create("Strip");
    strip->transform().SetParent(&root->transform(), false);
    GameObject* slot = GameObject::Create("Slot");
    slot->transform().SetParent(&strip->transform(), false);
    list = strip->AddComponent<HorizontalScrollList>();
    list->slots.emplace_back(&slot->transform());
    list->elementLength = kSwatch;
    list->offset = kGap;
    picker->scrollList = list;
    list->snapToElement = false;
    // The row follows the finger.
    list->camScale = 5.0f * widget_rig::kWidth / widget_rig::kHeight;
    picker->onColorChosen = [this](int index) { chosen.push_back(index); };
  }
  static std::vector<Color> Colors(int count) {
    std::vector<Color> colors;
    for (int i = 0; i < count; ++i) colors.push_back({0.1f * static_cast<float>(i), 0, 1, 1});
    return colors;
  }
  // The screen point of a world x on the picker's row.
  static Vector2 At(float worldX) { return {widget_rig::kCentre.x + worldX * kPixelsPerUnit, widget_rig::kCentre.y}; }
  void Tap(float worldX) {
    widget_rig::Down(At(worldX));
    widget_rig::Up(At(worldX));
    engine::Engine::Run(2);
  }
  float WorldX(int index) { return picker->elements[static_cast<size_t>(index)]->transform().position().x; }
  bool IsChosen(int index) { return picker->elements[static_cast<size_t>(index)]->transform().localScale().x > 1; }

  ColorPicker* picker = nullptr;
  HorizontalScrollList* list = nullptr;
  std::vector<int> chosen;
};

TEST_F(ColorPickerTest, EachColourGetsASwatchWithTheCurrentOneChosenInTheMiddle) {
  picker->LoadColors(Colors(7), 4);
  engine::Engine::Run(2);
  ASSERT_EQ(picker->elements.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(picker->elements[static_cast<size_t>(i)]->sprite->color(), Colors(7)[static_cast<size_t>(i)]);
    EXPECT_EQ(IsChosen(i), i == 4);
  }
  EXPECT_NEAR(WorldX(4), 0, 1e-4f) << "the current swatch in the middle";
  EXPECT_NEAR(WorldX(5) - WorldX(4), kSwatch + kGap, 1e-4f);

  picker->LoadColors(Colors(3), 0);
  engine::Engine::Run(2);
  EXPECT_EQ(picker->elements.size(), 3u);
  EXPECT_EQ(list->Count(), 3) << "the old swatches are gone";
  EXPECT_NEAR(WorldX(0), 0, 1e-4f);
}

TEST_F(ColorPickerTest, ATapChoosesASwatchInsideTheFrameAndNoneOutsideIt) {
  picker->LoadColors(Colors(7), 3);
  engine::Engine::Run(2);
  ASSERT_EQ(picker->elements.size(), 7u);
  Tap(kSwatch + kGap);
  EXPECT_EQ(chosen, std::vector<int>{4});
  EXPECT_TRUE(IsChosen(4));
  EXPECT_FALSE(IsChosen(3));
  EXPECT_NEAR(WorldX(4), 0, 1e-4f) << "the chosen swatch comes to the middle";

  chosen.clear();
  Tap(2 * (kSwatch + kGap));
  EXPECT_TRUE(chosen.empty()) << "swatch 6 lies outside the frame";

  // Dragged left past the dead zone, the last swatch comes in and takes the tap.
  const float drag = 3 * (kSwatch + kGap) * kPixelsPerUnit;
  widget_rig::Down(At(0.2f));
  for (int i = 1; i <= 4; ++i) widget_rig::MoveTo({At(0.2f).x - drag * static_cast<float>(i) / 4, At(0).y});
  widget_rig::Up({At(0.2f).x - drag, At(0).y});
  engine::Engine::Run(60);
  EXPECT_TRUE(chosen.empty()) << "a drag chooses nothing";
  ASSERT_LT(WorldX(6), (kSwatch + kGap) * 1.5f) << "the drag moved the row left";
  Tap(WorldX(6));
  EXPECT_EQ(chosen, std::vector<int>{6});
}

}  // namespace
