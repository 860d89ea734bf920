/*
 * Holds the default key table, formats such a table as help text, and works out where a finger
 * must land to press a named object. TouchPoint goes from the name to the object, to its first
 * collider in the world, to a camera that accepts the layer and has the collider's centre in its
 * rectangle; a step that fails sets the reason and returns false.
 */
#include "engine/window/key_map.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/world/game_object.h"

namespace engine {

std::vector<KeyBinding> KeyMap::Default() {
  // Object names of the race HUD's throttle, gear-up and nitro buttons.
  return {
      {"Up", "ThrottleButton", "hold the throttle"},
      {"W", "ThrottleButton", "hold the throttle"},
      {"Space", "GearUpButton", "shift up"},
      {"Right", "GearUpButton", "shift up"},
      {"N", "NitroButton", "fire the nitro"},
  };
}

std::string KeyMap::HelpText(const std::vector<KeyBinding>& bindings) {
  std::string out;
  for (const KeyBinding& binding : bindings) {
    std::string line = "  " + binding.key;
    // Pads the key column to 16 characters, yet leaves one space after a longer name.
    line.resize(std::max<size_t>(line.size() + 1, 16), ' ');
    out += line + binding.what + " (presses \"" + binding.objectName + "\")\n";
  }
  out += "  Escape        back\n";
  out += "  closing the window quits the game (and saves)\n";
  return out;
}

bool KeyMap::TouchPoint(const std::string& objectName, Vector2& point, std::string& why) {
  GameObject* object = GameObject::Find(objectName);
  if (!object) {
    why = "no active object \"" + objectName + "\"";
    return false;
  }
  const Collider* collider = nullptr;
  for (const Collider* c : object->GetComponents<Collider>())
    if (c->InWorld()) {
      collider = c;
      break;
    }
  if (!collider) {
    why = "\"" + objectName + "\" has no enabled collider";
    return false;
  }
  const Vector3 center = collider->bounds().center;
  std::vector<Camera*> cameras = Cameras::All();
  // Highest depth first, as that camera's picture lies on top; equal depths keep the order of
  // Cameras::All.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
  const int layer = object->layer;
  for (const Camera* camera : cameras) {
    const int32_t mask = camera->eventMask() & camera->cullingMask();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined.
    if (layer < 0 || layer > 31 || !((static_cast<uint32_t>(mask) >> layer) & 1u)) continue;
    const Vector3 screen = camera->WorldToScreen(center);
    if (!camera->orthographic() && screen.z <= camera->nearClipPlane()) continue;
    if (!camera->pixelRect().Contains({screen.x, screen.y})) continue;
    point = {screen.x, screen.y};
    return true;
  }
  why = "no camera that takes touches shows \"" + objectName + "\"";
  return false;
}

}  // namespace engine
