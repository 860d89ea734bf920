#pragma once
// Components live on game objects. Behaviours add the enabled flag, the hooks the
// engine calls, timed calls by method name and step routines.

#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/world/method_table.h"
#include "engine/world/object.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;
class BehaviourRegistry;
class Collider;
class Routine;
class RoutineHandle;
class CopyMap;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner; }
  // On an object (a component made by AddComponent always is).
  bool IsAttached() const { return owner != nullptr; }
  Transform& transform() const;
  const std::string& name() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  virtual Behaviour* AsBehaviour() { return nullptr; }

  // A new component with this one's settings, on no object yet; null when its
  // type cannot be copied. A type opts in with COPYABLE_COMPONENT
  // (engine/world/object_copy.h); copying an object copies its components so.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on each copy once the whole copied subtree exists, before any hook
  // runs: points references at objects inside the subtree to their copies.
  // What is not remapped here keeps pointing at the original.
  virtual void RemapReferences(const CopyMap& /*copies*/) {}

 protected:
  // Copies settings only: the target keeps its identity and its object.
  Component& operator=(const Component& other) {
    Object::operator=(other);
    return *this;
  }
  // Runs on a new copy right after its fields were assigned from the original,
  // before it is on any object: start afresh what the original was doing (play
  // positions, particles, registrations) and take own copies of what must not
  // be shared.
  virtual void AfterCopy() {}

  // A default-made T given the original's fields, then AfterCopy. Null when
  // the original is of a type derived from T that did not opt in itself: it
  // would be cut down to T.
  template <class T>
  static std::unique_ptr<Component> CopyExactly(const T& original) {
    if (typeid(original) != typeid(T)) return nullptr;
    auto copy = std::make_unique<T>();
    *copy = original;
    static_cast<Component&>(*copy).AfterCopy();
    return copy;
  }

 private:
  friend class GameObject;
  friend class World;
  friend class Hooks;
  friend class BehaviourRegistry;
  GameObject* owner = nullptr;
  uint64_t attachOrder = 0;  // when it joined its object, counted over the whole world
  bool removed = false;  // destroyed on its own; lookups skip it
  bool destroyHandled = false;
};

class Behaviour : public Component {
 public:
  Behaviour* AsBehaviour() override { return this; }

  bool enabled() const { return enabledSelf; }
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Timed calls by method name (see timed_calls.h for the rules). Invoking by
  // MethodName is for a name from data; it logs when the name is not a
  // parameterless method of this behaviour's table.
  void Invoke(MethodDelegate method, float delay);
  void Invoke(MethodName method, float delay);
  void InvokeRepeating(MethodDelegate method, float delay, float rate);
  void CancelInvoke(MethodDelegate method);
  void CancelInvoke();
  bool IsInvoking(MethodDelegate method) const;
  bool IsInvoking() const;

  // Step routines owned by this behaviour. Starting by MethodName logs when the
  // name is not a routine of this behaviour's table.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(RoutineDelegate routine);
  RoutineHandle StartRoutine(MethodName method);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Messages by name: calls the method when this behaviour's table has it.
  // Returns false when it does not.
  bool CallByName(std::string_view method);
  bool CallByName(std::string_view method, const std::string& text);

  static const MethodTable& StaticMethodTable() {
    static const MethodTable table(nullptr, {});
    return table;
  }
  virtual const MethodTable& Methods() const { return StaticMethodTable(); }

  // Hooks. Only the engine calls them.
 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  virtual void OnPreRender() {}

  // A copy takes the enabled flag; its hooks run as for any new behaviour.
  Behaviour& operator=(const Behaviour& other) {
    Component::operator=(other);
    enabledSelf = other.enabledSelf;
    return *this;
  }
  // Engine modules keep some kinds of behaviour in a list of their own for a
  // frame pass (audio sources, particle systems, colliders, cameras). World
  // keeps a behaviour in the list RunningRegistry names from its OnEnable to
  // its OnDisable, and in the one AttachedRegistry names from its joining its
  // object to its destruction.
  virtual BehaviourRegistry* RunningRegistry() const { return nullptr; }
  virtual BehaviourRegistry* AttachedRegistry() const { return nullptr; }

 private:
  friend class World;
  friend class Hooks;

  // The per-frame hooks. Private, so an override cannot call these: one that
  // runs means the class has no hook of its own, and its frame pass drops it.
  virtual void Update() { emptyHooks |= kUpdateHook; }
  virtual void LateUpdate() { emptyHooks |= kLateUpdateHook; }
  virtual void OnGUI() { emptyHooks |= kGUIHook; }
  static constexpr uint8_t kUpdateHook = 1;
  static constexpr uint8_t kLateUpdateHook = 2;
  static constexpr uint8_t kGUIHook = 4;

  bool enabledSelf = true;
  bool awoken = false;
  bool started = false;
  bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool heldBack = false;      // created inside a builder whose hooks are still held
  uint8_t emptyHooks = 0;     // per-frame hooks found to be the empty defaults
  uint8_t listings = 0;       // the registries World keeps it in (world.cpp)
};

}  // namespace engine
