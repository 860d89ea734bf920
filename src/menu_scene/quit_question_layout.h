#pragma once
// The quit question's objects, added by the menu-scene builder: the panel,
// the question and its two buttons ("QuitYesButton", "QuitNoButton"), which
// AddQuitQuestionButtons makes touchable.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The quit question, hidden until the back key at the root; its buttons
// call QuitConfirmedAction and QuitCancelledAction.
engine::GameObject* BuildQuitQuestion(engine::Transform& parent);
