#pragma once
// The menu scene's buttons and the touch dispatcher that feeds them, added
// to the scene's objects by the menu-scene builder.

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class MenuControl;

// The menus' single-finger dispatcher, casting from the menu camera.
void AddMenuTouchDispatcher(engine::Camera& camera);

// The quit question's two buttons ("QuitYesButton", "QuitNoButton" under it)
// made touchable and bound to the controller's QuitConfirmedAction and
// QuitCancelledAction. A question the scene left without a picture gets a
// plain one first.
void AddQuitQuestionButtons(MenuControl& control, engine::GameObject& question);
