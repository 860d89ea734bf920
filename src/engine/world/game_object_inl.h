/*
 * Searches for components by type in three directions: down through children, up through parents,
 * and across World's whole object list. The downward searches recurse through the detail helpers,
 * and the Component versions forward to the owning object. Activity is tested in the downward and
 * world-wide searches unless the caller includes inactive objects; the upward search does not test
 * it.
 */
#pragma once
// Template lookups that need Transform and World (included at the end of game_object.h).

#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

namespace detail {
template <class T>
T* FindInChildren(const GameObject& object, bool includeInactive) {
  // An inactive object ends its whole branch, since nothing below it can be active in the
  // hierarchy.
  if (!includeInactive && !object.activeInHierarchy()) return nullptr;
  if (T* found = object.GetComponent<T>()) return found;
  // With children A and B, a match on a grandchild under A is returned before a match on B itself.
  for (Transform* child : object.transform().Children())
    if (T* found = FindInChildren<T>(child->gameObject(), includeInactive)) return found;
  return nullptr;
}
template <class T>
void CollectInChildren(const GameObject& object, bool includeInactive, std::vector<T*>& out) {
  if (!includeInactive && !object.activeInHierarchy()) return;
  for (T* c : object.GetComponents<T>()) out.push_back(c);
  for (Transform* child : object.transform().Children())
    CollectInChildren<T>(child->gameObject(), includeInactive, out);
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return detail::FindInChildren<T>(*this, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  // One list is passed through the whole recursion, so results come out as self, then each child's
  // full subtree in turn.
  std::vector<T*> out;
  detail::CollectInChildren<T>(*this, includeInactive, out);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (T* found = t->gameObject().template GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner->GetComponentInParent<T>();
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive) {
  std::vector<T*> out;
  const auto& objects = World::Objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* object = objects[i].get();
    // includeInactive lifts only the activity test; dead objects are skipped either way.
    if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
    // GetComponents already leaves out removed components; the IsAlive test filters what remains.
    for (T* c : object->GetComponents<T>())
      if (c->IsAlive()) out.push_back(c);
  }
  return out;
}

template <class T>
T* FindFirstComponent(bool includeInactive) {
  const auto& objects = World::Objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* object = objects[i].get();
    if (!object->IsAlive() || (!includeInactive && !object->activeInHierarchy())) continue;
    if (T* c = object->GetComponent<T>(); c && c->IsAlive()) return c;
  }
  return nullptr;
}

}  // namespace engine
