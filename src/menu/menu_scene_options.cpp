/*
 * Builds the options pane's switches and the credits window in code, and hands the parts to their
 * owners through public fields. Switch assembles a pressable panel with an icon, Label puts a text
 * object on it and Words ties that to a text id; BuildOptionsScreen sets these out in two columns.
 * BuildCreditsWindow makes a panel, a rolling text, a touch area and a close button. Both add
 * objects without looking for earlier ones, so each should run once for its owner.
 */
#include "menu/menu_scene_options.h"

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/render/rich_text_label.h"
#include "menu/panes/options_pane.h"
#include "menu/widgets/roller_control.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/credits_window.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_button_flash.h"
#include "race/hud/hud_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Text is laid out for a 720-pixel-high screen 10 units high.
constexpr float kCharacterSize = 1 / (0.1f * 72);
constexpr float kTargetDepth = 0.2f;
// Columns stand 6.2 apart, which leaves 0.6 between switches of this width; rows 1.7 apart leave
// 0.4 between heights of 1.3.
constexpr float kWidth = 5.6f;
constexpr float kHeight = 1.3f;
constexpr int kTextPixels = 26;
const Color kSwitchColor{0.15f, 0.45f, 0.8f, 1};
const Color kIconColor{1, 0.85f, 0.2f, 1};

// The place is set after the parent, as it is measured from it.
GameObject* Child(Transform& parent, const std::string& name, Vector3 local) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(local);
  return object;
}

// A higher order is drawn later: 0 for a switch, 1 for its icon, 20 for the credits panel and 22
// for its close button, so the window covers the switches.
engine::SpriteDisplay* Panel(GameObject& object, float width, float height, Color color, int order) {
  engine::SpriteDisplay* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(menu_pictures::Panel(object.name, width, height));
  display->SetColor(color);
  display->SetSortingOrder(order);
  return display;
}

// Centred 0.3 to the right of the button's middle, away from the icon at the left. The characters
// are left to the caller.
engine::TextLabel* Label(GameObject& button) {
  engine::TextLabel* label = Child(button.transform(), "Label", {0.3f, 0, -0.01f})->AddComponent<engine::TextLabel>();
  label->SetFontSize(kTextPixels);
  label->SetCharacterSize(kCharacterSize);
  label->SetColor(Color::White());
  label->SetAnchor(engine::TextPivot::Center);
  label->SetAlignment(engine::TextAlignment::Center);
  return label;
}

// Returns the HudText so that the pane can hold it; callers whose text the pane does not hold drop
// the result.
HudText* Words(engine::TextLabel& label, const char* textId) {
  HudText* text = label.gameObject().AddComponent<HudText>();
  text->label = &label;
  text->id = textId;
  return text;
}

// A switch with an icon at its left; the action is the pane's, by name.
GameObject* Switch(OptionsPane& pane, const std::string& name, Vector3 local, engine::MethodDelegate action,
                   const std::string& actionName, engine::Ref<engine::SpriteDisplay>* icon) {
  GameObject* object = Child(pane.transform(), name, local);
  engine::SpriteDisplay* face = Panel(*object, kWidth, kHeight, kSwitchColor, 0);
  // Half the width is 2.8, so the icon's middle is at -2.25 and its 0.7 runs from -2.6 to -1.9,
  // 0.2 inside the switch's left edge.
  GameObject* iconObject = Child(object->transform(), "Icon", {-kWidth / 2 + 0.55f, 0, -0.01f});
  engine::SpriteDisplay* iconDisplay = Panel(*iconObject, 0.7f, 0.7f, kIconColor, 1);
  // An optional way out for the icon's display: with null, as for language and credits, the icon
  // is still drawn but the pane gets no hold on it.
  if (icon) *icon = iconDisplay;
  object->AddComponent<engine::BoxCollider>()->SetSize({kWidth, kHeight, kTargetDepth});
  MenuButton* button = object->AddComponent<MenuButton>();
  // The control and the method belong together: the action has to name a method of OptionsPane,
  // because the pane is the object it is called on.
  button->control = &pane;
  button->methodToCall = action;
  button->actionName = actionName;
  object->AddComponent<MenuButtonFlash>()->sprites.push_back(face);
  return object;
}

}  // namespace

void BuildOptionsScreen(OptionsPane& pane) {
  const float left = -3.1f, right = 3.1f;
  GameObject* music = Switch(pane, "MusicButton", {left, 1.9f, 0}, METHOD_NAME(OptionsPane, MusicAction), "music",
                             &pane.musicIcon);
  pane.musicLabel = Words(*Label(*music), "options_music_on");
  GameObject* sound = Switch(pane, "SoundButton", {right, 1.9f, 0}, METHOD_NAME(OptionsPane, SoundAction), "sound",
                             &pane.soundIcon);
  pane.soundLabel = Words(*Label(*sound), "options_sound_on");
  GameObject* notification = Switch(pane, "NotificationButton", {left, 0.2f, 0},
                                    METHOD_NAME(OptionsPane, NotificationAction), "notifications",
                                    &pane.notificationIcon);
  pane.notificationLabel = Words(*Label(*notification), "options_notifications");
  GameObject* language = Switch(pane, "LanguageButton", {right, 0.2f, 0}, METHOD_NAME(OptionsPane, LanguageAction),
                                "language", nullptr);
  pane.languageButton = language;
  // No HudText here: the pane gets the bare label, and no text is set at this point.
  pane.languageLabel = Label(*language);
  GameObject* fuel = Switch(pane, "FreeFuelButton", {left, -1.5f, 0}, METHOD_NAME(OptionsPane, GetFreeFuelAction),
                            "free fuel", &pane.freeFuelIcon);
  pane.freeFuelButton = fuel;
  Words(*Label(*fuel), "options_free_fuel");
  GameObject* credits = Switch(pane, "CreditsButton", {right, -1.5f, 0}, METHOD_NAME(OptionsPane, CreditsAction),
                               "credits", nullptr);
  Words(*Label(*credits), "options_credits");
}

// The window's own object becomes the panel, and the other parts hang under it, so they move with
// it.
void BuildCreditsWindow(CreditsWindow& window) {
  constexpr float kWindowWidth = 9, kWindowHeight = 7.4f, kTextWidth = 8;
  GameObject& root = window.gameObject();
  root.transform().SetLocalPosition({0, -0.3f, -1});
  Panel(root, kWindowWidth, kWindowHeight, {0.08f, 0.12f, 0.22f, 0.96f}, 20);

  // The credits hang under the roller, which moves them up; the touch area
  // over the window hands the finger to it.
  GameObject* strip = Child(root.transform(), "Roller", {0, kWindowHeight / 2 - 0.6f, -0.01f});
  // The roller starts at y 3.1, which is 0.6 below the panel's top edge at 3.7.
  VerticalRoller* roller = strip->AddComponent<VerticalRoller>();
  engine::RichTextLabel* label =
      Child(strip->transform(), "Credits", {0, 0, 0})->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(0.36f);
  // The width is what the lines wrap at: 8 inside a window of 9 leaves half a unit at each side.
  label->SetRectSize({kTextWidth, 0});
  label->SetAlignment(engine::TextAlignment::Center);
  label->SetWordWrapping(true);
  window.label = label;
  window.roller = roller;
  // A sibling of the roller and not its child, so it stays over the window while the text moves.
  GameObject* touch = Child(root.transform(), "RollerTouch", {0, 0, -0.02f});
  touch->AddComponent<engine::BoxCollider>()->SetSize({kWindowWidth, kWindowHeight, kTargetDepth});
  touch->AddComponent<RollerControl>()->roller = roller;

  // Must stand nearer than the touch area. With boxes 0.2 deep the front faces are at z -0.15 here
  // and -0.12 there, so a ray from the front meets the button first.
  GameObject* close = Child(root.transform(), "CloseButton", {kWindowWidth / 2 - 0.5f, kWindowHeight / 2 - 0.5f, -0.05f});
  engine::SpriteDisplay* face = Panel(*close, 0.8f, 0.8f, {0.8f, 0.25f, 0.2f, 1}, 22);
  close->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, kTargetDepth});
  MenuButton* button = close->AddComponent<MenuButton>();
  button->control = &window;
  button->methodToCall = METHOD_NAME(CreditsWindow, HideAction);
  button->actionName = "close credits";
  close->AddComponent<MenuButtonFlash>()->sprites.push_back(face);
  engine::TextLabel* cross = Label(*close);
  // Label shifts its text to the right for a switch's icon; this button has none, so the text goes
  // back to the middle.
  cross->transform().SetLocalPosition({0, 0, -0.01f});
  cross->SetText("X");
}
