#pragma once
// Copies of live objects: the object, its children and their components with
// the values of their fields, as a template's builder would have made them.
//
// - Objects are made parent first, in the original's order, so hooks run as
//   for a template: when the outermost builder scope ends (at once outside
//   one), Awake then OnEnable of each active copy, parent before children,
//   components in their order.
// - A component is copied when its type declares COPYABLE_COMPONENT: its
//   fields are assigned to a new one (the enabled flag included), then its
//   AfterCopy starts afresh what the original was doing. A component that
//   cannot be copied is left out, with one log line.
// - Timed calls, routines, tweens and event subscriptions belong to the
//   original and are not copied. Destroyed children and components are left out.
// - References: fields listed in COPYABLE_COMPONENT_WITH_REFS (or remapped in
//   a RemapReferences override) that point inside the copied subtree are
//   pointed at the copies; every other reference keeps its target, the
//   original's objects included.

#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

class GameObject;
class Transform;

// Originals of one copied subtree (objects, transforms, components) to their copies.
class CopyMap {
 public:
  // The copy of an original; null for anything outside the subtree or left out.
  Object* Find(const Object* original) const {
    const auto it = copies.find(original);
    return it == copies.end() ? nullptr : it->second;
  }
  template <class T>
  T* CopyOf(const T& original) const {
    return dynamic_cast<T*>(Find(&original));
  }

  // Points the reference at the copy of its target when the target was copied.
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (T* target = ref.Get())
      if (T* copy = CopyOf(*target)) ref = Ref<T>(copy);
  }
  template <class T>
  void Remap(T*& pointer) const {
    if (pointer)
      if (T* copy = CopyOf(*pointer)) pointer = copy;
  }
  template <class T>
  void Remap(std::vector<T>& list) const {
    for (T& item : list) Remap(item);
  }
  template <class... Fields>
  void RemapAll(Fields&... fields) const {
    (Remap(fields), ...);
  }

 private:
  friend class World;
  void Add(const Object& original, Object& copy) { copies[&original] = &copy; }

  std::unordered_map<const Object*, Object*> copies;
};

// A copy of the object and everything under it. With a parent, the copy goes
// under it with the original's local position, rotation and scale; without
// one it stays at the scene root at the original's world position and
// rotation, with its local scale. Null, with one log line, for a destroyed
// original or parent, or once the game has quit.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

// The same copy of the component's object; returns the copy of the component
// (null when it was left out).
template <class T>
  requires std::derived_from<T, Component>
T* Instantiate(const T& component, Transform* parent = nullptr) {
  CopyMap copies;
  if (!World::CopyObject(component.gameObject(), parent, copies)) return nullptr;
  return copies.CopyOf(component);
}

}  // namespace engine

// Inside a component class: makes it copyable by assigning its fields to a new
// one (its default constructor runs first, then its assignment, then
// AfterCopy). A derived class must declare it again, or its objects' copies
// leave it out. Leaves the class section public.
#define COPYABLE_COMPONENT(Class)                                      \
 public:                                                               \
  std::unique_ptr<::engine::Component> Clone() const override {        \
    return ::engine::Component::CopyExactly<Class>(*this);             \
  }

// The same, and the listed fields (Ref<T>, T* or vectors of them) that point
// inside a copied subtree are pointed at the copies. Chains to Base's remapping.
#define COPYABLE_COMPONENT_WITH_REFS(Class, Base, ...)                  \
  COPYABLE_COMPONENT(Class)                                            \
  void RemapReferences(const ::engine::CopyMap& copies) override {     \
    Base::RemapReferences(copies);                                     \
    copies.RemapAll(__VA_ARGS__);                                      \
  }
