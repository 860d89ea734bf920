#pragma once
// Components live on game objects. Behaviours add the enabled flag, the hooks the
// engine calls, timed calls by method name and step routines.

#include <memory>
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
class Collider;
class Routine;
class RoutineHandle;
class CopyMap;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner; }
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
  GameObject* owner = nullptr;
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
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnGUI() {}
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

 private:
  friend class World;
  friend class Hooks;
  bool enabledSelf = true;
  bool awoken = false;
  bool started = false;
  bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool heldBack = false;      // created inside a builder whose hooks are still held
};

}  // namespace engine
