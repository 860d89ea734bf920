/*
 * Creation, activation and attaching go straight to World, while lookups by name or tag walk
 * World's object list from the front. A lookup accepts an object only if it is alive, matches
 * exactly and is active through its whole parent chain.
 */
#include "engine/world/game_object.h"

#include "engine/world/log.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {

GameObject* GameObject::Create(std::string objectName) { return World::CreateObject(std::move(objectName)); }

bool GameObject::activeInHierarchy() const {
  // Starts at the object's own transform, so its own flag counts too: an object that is on under a
  // grandparent that is off gives false.
  for (const Transform* t = transformComponent; t; t = t->parent())
    if (!t->gameObject().activeFlag) return false;
  return true;
}

void GameObject::SetActive(bool value) { World::SetActive(*this, value); }

bool GameObject::Attach(std::unique_ptr<Component> component) { return World::Attach(*this, std::move(component)); }

GameObject* GameObject::Find(std::string_view objectName) {
  const auto& objects = World::Objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* o = objects[i].get();
    // The parent walk comes last, so it runs only for live objects whose name matches.
    if (o->IsAlive() && o->name == objectName && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tagName) {
  const auto& objects = World::Objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* o = objects[i].get();
    if (o->IsAlive() && o->tag == tagName && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tagName) {
  std::vector<GameObject*> out;
  const auto& objects = World::Objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* o = objects[i].get();
    if (o->IsAlive() && o->tag == tagName && o->activeInHierarchy()) out.push_back(o);
  }
  return out;
}

void Destroy(Object* object) { World::Destroy(object); }

void DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  if (object->transform().parent()) {
    Log::Warning("DontDestroyOnLoad works on root objects only; '" + object->name + "' has a parent");
    return;
  }
  // Only this object's own flag is set; the flags of its children stay as they are.
  object->survivesLoad = true;
}

}  // namespace engine
