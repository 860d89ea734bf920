#pragma once
// The cameras in use: the primary camera, every enabled one, and the pre-render
// pass that runs in their render order.

#include <vector>

namespace engine {

class Camera;

class Cameras {
 public:
  // The first enabled camera, in creation order, on an active object tagged
  // "MainCamera"; null when there is none.
  static Camera* Primary();
  // Enabled cameras on active objects, in creation order.
  static std::vector<Camera*> All();
  static int Count() { return static_cast<int>(All().size()); }
  // Step 7: pre-render hooks of the objects that carry an enabled camera, lower
  // depth first, then creation order; an object with two cameras once.
  static void RunPreRender();
};

}  // namespace engine
