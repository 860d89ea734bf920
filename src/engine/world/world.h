#pragma once
// The world owns every game object in creation order and runs the behaviours'
// hooks. Game code does not call it; GameObject, Destroy, builders and the frame do.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class Collider;
class CopyMap;

class World {
 public:
  static GameObject* CreateObject(std::string name);
  static bool Attach(GameObject& object, std::unique_ptr<Component> component);
  static void SetActive(GameObject& object, bool value);
  static void SetEnabled(Behaviour& behaviour, bool value);
  static void Reparent(Transform& child, Transform* newParent);
  static void Destroy(Object* object);
  // A copy of the object's subtree (see object_copy.h); copies maps each
  // original to its copy. Null, with one log line, when nothing could be copied.
  static GameObject* CopyObject(const GameObject& original, Transform* parent, CopyMap& copies);

  // Objects in creation order (dead ones stay listed until the end of the frame).
  static const std::vector<std::unique_ptr<GameObject>>& Objects();

  // Builders hold hooks back until the outermost one ends.
  static void BeginBuild();
  static void EndBuild();
  static bool IsBuilding();

  // Frame phases.
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  // Pre-render hooks of the started, enabled behaviours on one object (the
  // cameras decide which objects, in their render order).
  static void RunPreRenderOn(GameObject& object);
  static void RunGUI();
  static void BroadcastFocus(bool focused);
  static void BroadcastPause(bool paused);
  static void BroadcastQuit();
  // Trigger hooks reach every awake behaviour of an active object, enabled or
  // not (so a trigger can switch its own behaviours on).
  static void SendTriggerEnter(GameObject& object, Collider& other);
  static void SendTriggerExit(GameObject& object, Collider& other);
  // Pointer hooks reach the enabled behaviours of an active object.
  static void SendPointerDown(GameObject& object);
  static void SendPointerDrag(GameObject& object);
  static void SendPointerUp(GameObject& object);
  // End of frame: hooks of destroyed objects, then their memory. Repeats until
  // nothing more was destroyed, so a Destroy from an OnDestroy is handled too.
  static void FlushDestroyed();

  // Every object not marked to survive, destroyed now (scene change). Hooks run,
  // memory goes at once.
  static void DestroySceneObjects();
  // Everything, hooks included (quit and reset).
  static void DestroyAll();

  static void SetCreationRefused(bool refused);
  static bool CreationRefused();

  // Calls one hook, logging and swallowing anything it throws.
  static void CallHook(Behaviour& behaviour, void (Behaviour::*hook)(), std::string_view hookName);

 private:
  static void MarkDead(GameObject& root);  // the subtree's objects and components
  static void RunDestroyHooks(GameObject& object);
};

}  // namespace engine
