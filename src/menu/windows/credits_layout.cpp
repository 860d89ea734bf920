#include "menu/windows/credits_layout.h"

#include "engine/physics/box_collider.h"
#include "engine/render/clip_area.h"
#include "engine/render/renderer.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/roller_control.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/credits_window.h"

namespace {

using engine::GameObject;

// The menu camera shows 10 units from top to bottom.
constexpr float kHalfScreenHeight = 5;
constexpr float kPointsToUnits = 0.01f;
using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::kScreenTargetDepth;
using menu_parts::kWindowOrder;

}  // namespace

void BuildCreditsWindow(CreditsWindow& window) {
  constexpr float kWindowWidth = 9, kWindowHeight = 7.4f, kTextWidth = 8;
  GameObject& root = window.gameObject();
  root.transform().SetLocalPosition({0, -0.3f, -1});
  Panel(root, kWindowWidth, kWindowHeight, {0.08f, 0.12f, 0.22f, 0.96f}, kWindowOrder);

  // The credits hang under the roller, which moves them up from the top of
  // the window (its range starts at the top's own place); the touch area over
  // the window hands the finger to it, and the window's frame cuts them off.
  engine::ClipArea* frame = root.AddComponent<engine::ClipArea>();
  frame->size = {kWindowWidth, kWindowHeight};
  GameObject* top = Child(root.transform(), "CreditsTop", {0, kWindowHeight / 2 - 0.6f, -0.01f});
  GameObject* strip = Child(top->transform(), "Roller");
  VerticalRoller* roller = strip->AddComponent<VerticalRoller>();
  // The text follows the finger.
  roller->camScale = kHalfScreenHeight;
  // Laid out in the points the credits' own size tags count in ("<size=+20>"
  // is 20 points more than the text's 36), a hundredth of a unit each.
  GameObject* text = Child(strip->transform(), "Credits", {0, 0, 0});
  text->transform().SetLocalScale({kPointsToUnits, kPointsToUnits, 1});
  engine::RichTextLabel* label = text->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(36);
  label->SetRectSize({kTextWidth / kPointsToUnits, 0});
  label->SetAlignment(engine::TextAlignment::Center);
  label->SetWordWrapping(true);
  // Text takes the sorting order of a renderer on its object: over the panel.
  label->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(kWindowOrder + 1);
  window.label = label;
  window.roller = roller;
  // Taps beside the window reach nothing behind it (the info bar's back
  // button among them); the roller's area and the close button stand nearer.
  menu_parts::TouchBlocker(root.transform(), -0.01f);
  GameObject* touch = Child(root.transform(), "RollerTouch", {0, 0, -0.02f});
  touch->AddComponent<engine::BoxCollider>()->SetSize({kWindowWidth, kWindowHeight, kScreenTargetDepth});
  touch->AddComponent<RollerControl>()->roller = roller;

  GameObject* close = Child(root.transform(), "CloseButton", {kWindowWidth / 2 - 0.5f, kWindowHeight / 2 - 0.5f, -0.05f});
  Panel(*close, 0.8f, 0.8f, {0.8f, 0.25f, 0.2f, 1}, kWindowOrder + 2);
  menu_parts::Touch(*close, 0.8f, 0.8f, kScreenTargetDepth, window, METHOD_NAME(CreditsWindow, HideAction),
                    "close credits");
  engine::TextLabel* cross = menu_parts::ScreenLabel(close->transform(), "Label", {0, 0, -0.01f}, 26);
  cross->SetText("X");
  menu_parts::OverWindow(*cross);
}
