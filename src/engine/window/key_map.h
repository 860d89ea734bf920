#pragma once
// Keys that press touch targets, for a player at a desktop: each binding
// names a key and an object; while the key is held, a finger rests on the
// centre of that object's collider, where a camera that takes touches on its
// layer sees it, exactly as a finger on a phone would. Nothing is called on
// the game's side: the touch goes through the same input queue.

#include <string>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

struct KeyBinding {
  std::string key;         // the key's name as the window system spells it ("Up", "Space", "N")
  std::string objectName;  // the touch target: an active object with a collider
  std::string what;        // for the help text
};

class KeyMap {
 public:
  // Finger numbers of key presses start here, above any real finger.
  static constexpr int kFirstKeyFinger = 1000;

  // The race HUD's touch buttons, under the names its builder gives them.
  static std::vector<KeyBinding> Default();

  // Lines for --help: each key with what it does.
  static std::string HelpText(const std::vector<KeyBinding>& bindings);

  // Where a finger lands to press the named object: the screen point of its
  // collider's centre under the highest-depth enabled camera that takes
  // touches on the object's layer and shows that point. False, with the
  // reason, when there is no such object, collider or camera.
  static bool TouchPoint(const std::string& objectName, Vector2& point, std::string& why);
};

}  // namespace engine
