#pragma once
// The pieces every menu screen is built of: children, panels, labels, touch
// targets, buttons, windows' frames and the tutorial's hints. Each layout
// keeps its own layout numbers and colours.

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/transform.h"
#include "menu/displays/ui_floating_element.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_button_flash.h"

class HudText;
class StringLabel;

namespace menu_parts {

// Text laid out for a 720-pixel-high screen 10 units high.
inline constexpr float kScreenCharacterSize = 1 / (0.1f * 72);
// Screens laid out in pixels: a font size is a line height in those pixels.
inline constexpr float kPixelCharacterSize = 10;
// Such a screen's pixel in menu units (720 pixels to the screen's 10 units),
// and its half height in pixels.
inline constexpr float kPixelScale = 10.0f / 720;
inline constexpr float kPixelHalfHeight = 360;
// Touch targets of the screens laid out in menu units.
inline constexpr float kScreenTargetDepth = 0.2f;
// A window's panel is drawn over the panes at this order, its buttons' faces
// two above it and its text (OverWindow) three above.
inline constexpr int kWindowOrder = 20;
// A popup is drawn over every screen and window, from this order up.
inline constexpr int kPopupOrder = 40;

engine::GameObject* Child(engine::Transform& parent, const std::string& name,
                          engine::Vector3 local = engine::Vector3::Zero(), bool active = true);

// The object's face: the menus' panel picture, tinted.
engine::SpriteDisplay* Panel(engine::GameObject& object, float width, float height, engine::Color color, int order = 0);

// A white single-line label, centred on its position unless anchored elsewhere.
engine::TextLabel* Label(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                         float characterSize, engine::TextPivot pivot = engine::TextPivot::Center);
// The same on a screen laid out in menu units, and on one laid out in pixels.
engine::TextLabel* ScreenLabel(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                               engine::TextPivot pivot = engine::TextPivot::Center);
engine::TextLabel* PixelLabel(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                              engine::TextPivot pivot = engine::TextPivot::Center);

// The label shows the text id's text in the current language.
HudText* ShowText(engine::TextLabel& label, const char* textId);

// A label showing the text id's text, on either kind of screen.
engine::TextLabel* ScreenWords(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                               const char* textId, engine::TextPivot pivot = engine::TextPivot::Center);
engine::TextLabel* PixelWords(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                              const char* textId, engine::TextPivot pivot = engine::TextPivot::Center);

// A label of a text id that its screen's code changes or fills with values,
// on a screen laid out in pixels, at the size asked for in the language's font.
StringLabel* PixelStringLabel(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                              const std::string& textId);

// A touch target over the object that calls action on target by name; the
// object's face, if it has one, flashes when touched.
template <class B = MenuButton>
B* Touch(engine::GameObject& object, float width, float height, float depth, engine::Behaviour& target,
         engine::MethodDelegate action, const std::string& actionName) {
  object.AddComponent<engine::BoxCollider>()->SetSize({width, height, depth});
  B* button = object.AddComponent<B>();
  button->control = &target;
  button->methodToCall = action;
  button->actionName = actionName;
  if (engine::SpriteDisplay* face = object.GetComponent<engine::SpriteDisplay>())
    object.AddComponent<MenuButtonFlash>()->sprites.push_back(face);
  return button;
}

// A button on a screen laid out in menu units: its face, the text id's caption
// and a touch target calling action on target by name.
engine::GameObject* ScreenButton(engine::Transform& parent, const std::string& name, engine::Vector3 local, float width,
                                 float height, engine::Color color, const char* textId, engine::Behaviour& target,
                                 engine::MethodDelegate action, const std::string& actionName, int pixels = 26);

// A touch target over the whole screen that does nothing, `z` in front of
// its parent: a window or question takes every tap meant for what is behind
// it; its own buttons stand nearer still.
engine::GameObject* TouchBlocker(engine::Transform& parent, float z);

// A window's face on its root, in front of the panes, and behind the window's
// own buttons a touch blocker over everything under the window.
void WindowPanel(engine::GameObject& root, float width, float height);

// The label is drawn over its window's panel and buttons.
void OverWindow(engine::TextLabel& label);

// A window's button calling action on target by name, with its caption over
// it: the text id's text, or with no text id an empty label to fill.
engine::GameObject* WindowButton(engine::Transform& parent, const std::string& name, engine::Vector3 local, float width,
                                 float height, engine::Color color, engine::Behaviour& target,
                                 engine::MethodDelegate action, const std::string& actionName, const char* textId,
                                 int pixels);

// A lit frame round a text field of that size, behind its face (whose
// sorting order is `order`), hidden until the field takes text.
engine::GameObject* TypingFrame(engine::GameObject& field, float width, float height, int order);

// One of the tutorial's pointing hints, hidden until its step shows it: an
// arrow with its tip at `tip`, pointing along `toward` (in the parent's x-y
// plane) at what the player is to press. It belongs under its own screen, so
// it shows only with it.
engine::GameObject* Hint(engine::Transform& parent, const std::string& name, engine::Vector3 tip,
                         engine::Vector2 toward);

// The layouts are made for a 4:3 screen 10 units high; on a wider one these
// adapt an object once, as it first wakes. `camScale`: the object's parent's
// local units per half height of the screen (5 on a screen laid out in menu
// units, unscaled).
inline constexpr float kScreenHalfHeight = 5;
// It keeps its distance to its side of the screen.
void KeepToSide(engine::GameObject& object, FloatingSide side, float camScale = kScreenHalfHeight);
// It keeps its share of the width (and its touch target widens with it).
void KeepShare(engine::GameObject& object, bool scaleColliders = false);
// It widens with the screen.
void Widen(engine::GameObject& object);

}  // namespace menu_parts
