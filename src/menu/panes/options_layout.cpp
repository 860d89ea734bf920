/*
 * Builds the options screen as six switches in two columns of three, each a panel with an icon, a
 * label and a touch area bound to an OptionsPane action by name. Icons, labels and buttons the
 * pane must change later are stored in its fields; the rest are only placed.
 */
#include "menu/panes/options_layout.h"

#include <string>

#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "menu/panes/options_pane.h"
#include "menu/widgets/menu_parts.h"
#include "race/hud/hud_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kWidth = 5.6f;
constexpr float kHeight = 1.3f;
constexpr int kTextPixels = 26;
const Color kSwitchColor{0.15f, 0.45f, 0.8f, 1};
const Color kIconColor{1, 0.85f, 0.2f, 1};

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::kScreenTargetDepth;

// Set 0.3 right of centre to leave room for the icon at the left.
engine::TextLabel* Label(GameObject& button) {
  return menu_parts::ScreenLabel(button.transform(), "Label", {0.3f, 0, -0.01f}, kTextPixels);
}

// A switch with an icon at its left; the action is the pane's, by name.
GameObject* Switch(OptionsPane& pane, const std::string& name, Vector3 local, engine::MethodDelegate action,
                   const std::string& actionName, engine::Ref<engine::SpriteDisplay>* icon) {
  GameObject* object = Child(pane.transform(), name, local);
  Panel(*object, kWidth, kHeight, kSwitchColor, 0);
  // On a 5.6 wide switch the centre falls at x -2.25, so the 0.7 icon runs from -2.6 to -1.9, 0.2
  // in from the edge.
  GameObject* iconObject = Child(object->transform(), "Icon", {-kWidth / 2 + 0.55f, 0, -0.01f});
  engine::SpriteDisplay* iconDisplay = Panel(*iconObject, 0.7f, 0.7f, kIconColor, 1);
  // Callers pass null when the pane has no need of the icon, as for language and credits; the icon
  // is made all the same.
  if (icon) *icon = iconDisplay;
  menu_parts::Touch(*object, kWidth, kHeight, kScreenTargetDepth, pane, action, actionName);
  return object;
}

}  // namespace

void BuildOptionsScreen(OptionsPane& pane) {
  // At 5.6 wide the columns leave 0.6 between them, and rows 1.7 apart leave 0.4 between switches
  // 1.3 high.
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
  // The bare label is kept, with no text key set here, unlike the other five.
  pane.languageLabel = Label(*language);
  GameObject* fuel = Switch(pane, "FreeFuelButton", {left, -1.5f, 0}, METHOD_NAME(OptionsPane, GetFreeFuelAction),
                            "free fuel", &pane.freeFuelIcon);
  pane.freeFuelButton = fuel;
  menu_parts::ShowText(*Label(*fuel), "options_free_fuel");
  GameObject* credits = Switch(pane, "CreditsButton", {right, -1.5f, 0}, METHOD_NAME(OptionsPane, CreditsAction),
                               "credits", nullptr);
  menu_parts::ShowText(*Label(*credits), "options_credits");
}
