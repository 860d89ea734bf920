/*
 * Gives the quit question something to see and press, and creates the touch controller for a
 * camera. AddQuitQuestionButtons first runs Picture, which draws the panel, words and button faces
 * if the question has no sprite yet, then makes the buttons it finds by name pressable with
 * MakeButton. That order matters, since MakeButton takes the touch size and the flash from the
 * face already on the object.
 */
#include "menu/menu_scene_buttons.h"

#include <string>

#include "core/s_touch_s_cam_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_button_flash.h"
#include "text/string_label.h"

namespace {

using engine::GameObject;

// Text is laid out for a 720-pixel-high screen 10 menu units high.
constexpr float kCharacterSize = 1 / (0.1f * 72);
// The size of the faces drawn here, and the touch size of a button that has no face.
constexpr float kButtonWidth = 2.6f;
constexpr float kButtonHeight = 1;
// Touch targets stand this deep, so the camera's ray meets them square on.
constexpr float kTargetDepth = 0.2f;

// Searches direct children only and returns the first of that name, or null.
GameObject* FindChild(GameObject& parent, const std::string& name) {
  for (engine::Transform* child : parent.transform().Children())
    if (child->gameObject().name == name) return &child->gameObject();
  return nullptr;
}

GameObject* Child(GameObject& parent, const std::string& name, engine::Vector3 local) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  object->transform().SetLocalPosition(local);
  return object;
}

engine::SpriteDisplay* Face(GameObject& object, float width, float height, engine::Color colour) {
  engine::SpriteDisplay* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(menu_pictures::Panel(object.name, width, height));
  display->SetColor(colour);
  return display;
}

// Writes no characters itself: the StringLabel is handed the label and the id of its text.
void Words(GameObject& parent, engine::Vector3 local, int pixels, const char* textId) {
  GameObject* object = Child(parent, "Label", local);
  engine::TextLabel* label = object->AddComponent<engine::TextLabel>();
  label->SetFontSize(pixels);
  label->SetCharacterSize(kCharacterSize);
  label->SetAnchor(engine::TextPivot::Center);
  label->SetAlignment(engine::TextAlignment::Center);
  StringLabel* text = object->AddComponent<StringLabel>();
  text->display = label;
  text->id = textId;
}

// A question the scene built without a picture: a panel, the question and
// the buttons' faces and words.
void Picture(GameObject& question) {
  // One sprite anywhere below means the question is already drawn, and everything here is left
  // out, its place included.
  if (question.GetComponentInChildren<engine::SpriteDisplay>(true)) return;
  question.transform().SetLocalPosition({0, 0, -1});
  Face(question, 7, 3.5f, {0.08f, 0.12f, 0.25f, 1});
  Words(question, {0, 0.7f, -0.01f}, 30, "menu_quit_question");
  const struct {
    const char* name;
    float x;
    engine::Color colour;
    const char* textId;
  } buttons[] = {{"QuitYesButton", -1.6f, {0.2f, 0.6f, 0.3f, 1}, "menu_quit_yes"},
                 {"QuitNoButton", 1.6f, {0.45f, 0.45f, 0.5f, 1}, "menu_quit_no"}};
  for (const auto& button : buttons) {
    GameObject* object = FindChild(question, button.name);
    // A button the scene already made is kept and dressed; a missing one is created, so that the
    // lookup by name after Picture finds it.
    if (!object) object = Child(question, button.name, {});
    object->transform().SetLocalPosition({button.x, -0.8f, -0.01f});
    Face(*object, kButtonWidth, kButtonHeight, button.colour);
    Words(*object, {0, 0, -0.01f}, 26, button.textId);
  }
}

// Adds its components without looking for earlier ones, so it must run once per object.
void MakeButton(GameObject& object, MenuControl& control, engine::MethodDelegate action) {
  engine::SpriteDisplay* face = object.GetComponent<engine::SpriteDisplay>();
  engine::Vector3 size{kButtonWidth, kButtonHeight, kTargetDepth};
  if (face) {
    // An existing picture decides the width and height of the touch box; only the depth stays
    // fixed.
    const engine::Vector3 drawn = face->LocalBounds().size();
    size = {drawn.x, drawn.y, kTargetDepth};
  }
  object.AddComponent<engine::BoxCollider>()->SetSize(size);
  MenuButton* button = object.AddComponent<MenuButton>();
  button->control = &control;
  button->methodToCall = action;
  if (face) object.AddComponent<MenuButtonFlash>()->sprites.push_back(face);
}

}  // namespace

// Makes a new object at each call, so one call per camera is enough.
void AddMenuTouchDispatcher(engine::Camera& camera) {
  GameObject* object = GameObject::Create("MenuTouch");
  STouchSCamController* touch = object->AddComponent<STouchSCamController>();
  touch->cam = &camera;
  touch->layerMask = engine::Physics::kAllLayers;
}

// A question with its own picture may lack either button; that one is then skipped.
void AddQuitQuestionButtons(MenuControl& control, GameObject& question) {
  Picture(question);
  if (GameObject* yes = FindChild(question, "QuitYesButton"))
    MakeButton(*yes, control, METHOD_NAME(MenuControl, QuitConfirmedAction));
  if (GameObject* no = FindChild(question, "QuitNoButton"))
    MakeButton(*no, control, METHOD_NAME(MenuControl, QuitCancelledAction));
}
