#include "menu/panes/options_layout.h"

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/clip_area.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/render/rich_text_label.h"
#include "menu/panes/options_pane.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/roller_control.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/credits_window.h"
#include "race/hud/hud_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The menu camera shows 10 units from top to bottom.
constexpr float kHalfScreenHeight = 5;
constexpr float kWidth = 5.6f;
// The credits window is drawn over the options' icons and labels.
constexpr int kWindowOrder = 20;
constexpr float kHeight = 1.3f;
constexpr int kTextPixels = 26;
const Color kSwitchColor{0.15f, 0.45f, 0.8f, 1};
const Color kIconColor{1, 0.85f, 0.2f, 1};

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::kScreenTargetDepth;

engine::TextLabel* Label(GameObject& button) {
  return menu_parts::ScreenLabel(button.transform(), "Label", {0.3f, 0, -0.01f}, kTextPixels);
}

// A switch with an icon at its left; the action is the pane's, by name.
GameObject* Switch(OptionsPane& pane, const std::string& name, Vector3 local, engine::MethodDelegate action,
                   const std::string& actionName, engine::Ref<engine::SpriteDisplay>* icon) {
  GameObject* object = Child(pane.transform(), name, local);
  Panel(*object, kWidth, kHeight, kSwitchColor, 0);
  GameObject* iconObject = Child(object->transform(), "Icon", {-kWidth / 2 + 0.55f, 0, -0.01f});
  engine::SpriteDisplay* iconDisplay = Panel(*iconObject, 0.7f, 0.7f, kIconColor, 1);
  if (icon) *icon = iconDisplay;
  menu_parts::Touch(*object, kWidth, kHeight, kScreenTargetDepth, pane, action, actionName);
  return object;
}

}  // namespace

void BuildOptionsScreen(OptionsPane& pane) {
  const float left = -3.1f, right = 3.1f;
  GameObject* music = Switch(pane, "MusicButton", {left, 1.9f, 0}, METHOD_NAME(OptionsPane, MusicAction), "music",
                             &pane.musicIcon);
  pane.musicLabel = menu_parts::ShowText(*Label(*music), "options_music_on");
  GameObject* sound = Switch(pane, "SoundButton", {right, 1.9f, 0}, METHOD_NAME(OptionsPane, SoundAction), "sound",
                             &pane.soundIcon);
  pane.soundLabel = menu_parts::ShowText(*Label(*sound), "options_sound_on");
  GameObject* notification = Switch(pane, "NotificationButton", {left, 0.2f, 0},
                                    METHOD_NAME(OptionsPane, NotificationAction), "notifications",
                                    &pane.notificationIcon);
  pane.notificationLabel = menu_parts::ShowText(*Label(*notification), "options_notifications");
  GameObject* language = Switch(pane, "LanguageButton", {right, 0.2f, 0}, METHOD_NAME(OptionsPane, LanguageAction),
                                "language", nullptr);
  pane.languageButton = language;
  pane.languageLabel = Label(*language);
  GameObject* fuel = Switch(pane, "FreeFuelButton", {left, -1.5f, 0}, METHOD_NAME(OptionsPane, GetFreeFuelAction),
                            "free fuel", &pane.freeFuelIcon);
  pane.freeFuelButton = fuel;
  menu_parts::ShowText(*Label(*fuel), "options_free_fuel");
  GameObject* credits = Switch(pane, "CreditsButton", {right, -1.5f, 0}, METHOD_NAME(OptionsPane, CreditsAction),
                               "credits", nullptr);
  menu_parts::ShowText(*Label(*credits), "options_credits");
}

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
  engine::RichTextLabel* label =
      Child(strip->transform(), "Credits", {0, 0, 0})->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(0.36f);
  label->SetRectSize({kTextWidth, 0});
  label->SetAlignment(engine::TextAlignment::Center);
  label->SetWordWrapping(true);
  // Text takes the sorting order of a renderer on its object: over the panel.
  label->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(kWindowOrder + 1);
  window.label = label;
  window.roller = roller;
  GameObject* touch = Child(root.transform(), "RollerTouch", {0, 0, -0.02f});
  touch->AddComponent<engine::BoxCollider>()->SetSize({kWindowWidth, kWindowHeight, kScreenTargetDepth});
  touch->AddComponent<RollerControl>()->roller = roller;

  GameObject* close = Child(root.transform(), "CloseButton", {kWindowWidth / 2 - 0.5f, kWindowHeight / 2 - 0.5f, -0.05f});
  Panel(*close, 0.8f, 0.8f, {0.8f, 0.25f, 0.2f, 1}, kWindowOrder + 2);
  menu_parts::Touch(*close, 0.8f, 0.8f, kScreenTargetDepth, window, METHOD_NAME(CreditsWindow, HideAction),
                    "close credits");
  engine::TextLabel* cross = Label(*close);
  cross->transform().SetLocalPosition({0, 0, -0.01f});
  cross->SetText("X");
  cross->gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(kWindowOrder + 3);
}
