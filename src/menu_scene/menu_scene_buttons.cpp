/*
 * Turns plain scene objects into touchable buttons and sets up the dispatcher that casts touches
 * from the menu camera. A button is a collider to be hit, a MenuButton that calls a method on the
 * controller, and a flash where there is a sprite to flash.
 */
#include "menu_scene/menu_scene_buttons.h"

#include <string>

#include "core/device/s_touch_s_cam_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_button_flash.h"

namespace {

using engine::GameObject;

constexpr float kButtonWidth = 2.6f;
constexpr float kButtonHeight = 1;
// Touch targets stand this deep, so the camera's ray meets them square on.
constexpr float kTargetDepth = 0.2f;

// Looks at direct children only and returns the first with that name, or null, in which case the
// caller leaves that button out.
GameObject* FindChild(GameObject& parent, const std::string& name) {
  for (engine::Transform* child : parent.transform().Children())
    if (child->gameObject().name == name) return &child->gameObject();
  return nullptr;
}

void MakeButton(GameObject& object, MenuControl& control, engine::MethodDelegate action) {
  engine::SpriteDisplay* face = object.GetComponent<engine::SpriteDisplay>();
  engine::Vector3 size{kButtonWidth, kButtonHeight, kTargetDepth};
  // The target follows the drawn size, so a 3 by 1.2 sprite gets a 3 by 1.2 by 0.2 box. Without a
  // sprite the box is 2.6 by 1 by 0.2 and there is no flash.
  if (face) {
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

void AddMenuTouchDispatcher(engine::Camera& camera) {
  GameObject* object = GameObject::Create("MenuTouch");
  STouchSCamController* touch = object->AddComponent<STouchSCamController>();
  touch->cam = &camera;
  // No layer is filtered out, so what a touch can reach depends on colliders and distance alone.
  touch->layerMask = engine::Physics::kAllLayers;
  // Through everything the camera shows, popups in front and panes behind.
  touch->distance = static_cast<int32_t>(camera.farClipPlane());
}

void AddQuitQuestionButtons(MenuControl& control, GameObject& question) {
  if (GameObject* yes = FindChild(question, "QuitYesButton"))
    MakeButton(*yes, control, METHOD_NAME(MenuControl, QuitConfirmedAction));
  if (GameObject* no = FindChild(question, "QuitNoButton"))
    MakeButton(*no, control, METHOD_NAME(MenuControl, QuitCancelledAction));
}
