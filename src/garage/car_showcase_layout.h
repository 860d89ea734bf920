#pragma once
// The menu scene's car stages: for each showcase its two camera rigs, the
// spawn point in the dealer's and the customisation's poses, the stage
// effect's anchor and the touch area that turns the camera. The stages stand
// far below the menus, out of the menu camera's sight; a camera under the
// menu camera films the shown car, and the menus are drawn over it.

#include "engine/math/color.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class MenuControl;

// The menu camera's own sky, drawn whenever no stage is up.
inline constexpr engine::Color kMenuSkyColor{0.19f, 0.3f, 0.47f, 1};

// Builds both showcases under root and gives them to the controller.
void BuildShowcases(engine::GameObject& root, MenuControl& control, engine::Camera& menuCamera);
