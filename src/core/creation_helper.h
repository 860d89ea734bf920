#pragma once
// The game's way of putting new objects into the scene: object templates by
// resource path (or already loaded), placed at a world position, at another
// transform's pose, or under a parent; and bare components on new empty
// objects, which is how every manager is made under the persistent anchor.
// Every path form returns null and creates nothing when the path names no
// template (the resource lookup logs it).

#include <concepts>
#include <string>
#include <string_view>

#include "engine/world/game_object.h"
#include "engine/assets/resources.h"
#include "engine/world/transform.h"
#include "engine/math/vector3.h"

// A component that names the object made for it: its full dotted type name,
// e.g. "Orvik.MoPubLib.AdManager", or "CarManager" outside any namespace.
template <class T>
concept NamedComponent = std::derived_from<T, engine::Component> && requires {
  { T::typeName } -> std::convertible_to<std::string_view>;
};

class CreationHelper {
 public:
  // Whether a template is registered at path; asking logs nothing, for the
  // callers that have a fallback of their own.
  static bool HasTemplate(std::string_view path) { return engine::Resources::HasTemplate(path); }

  // A new empty object named T::typeName under parent (or at the root), with a
  // new T on it; null once the game has quit.
  template <NamedComponent T>
  static T* SpawnScriptInstance(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(std::string(T::typeName));
    if (!object) return nullptr;
    if (parent) object->transform().SetParent(parent);
    return object->AddComponent<T>();
  }

  // At a world position with the template's own rotation, not parented; T of
  // the new object (null when it has none).
  template <class T>
  static T* Spawn(std::string_view path, const engine::Vector3& position) {
    engine::TemplateRef objectTemplate = engine::Resources::LoadTemplate(path);
    return objectTemplate ? Spawn<T>(objectTemplate, position) : nullptr;
  }
  template <class T>
  static T* Spawn(const engine::TemplateRef& objectTemplate, const engine::Vector3& position) {
    return ComponentOf<T>(InstantiateAt(objectTemplate, position, nullptr));
  }
  // At the transform's world position and rotation, not parented.
  template <class T>
  static T* Spawn(std::string_view path, const engine::Transform& pose) {
    engine::TemplateRef objectTemplate = engine::Resources::LoadTemplate(path);
    return objectTemplate ? Spawn<T>(objectTemplate, pose) : nullptr;
  }
  template <class T>
  static T* Spawn(const engine::TemplateRef& objectTemplate, const engine::Transform& pose) {
    const engine::Quaternion rotation = pose.rotation();
    return ComponentOf<T>(InstantiateAt(objectTemplate, pose.position(), &rotation));
  }

  // Instantiated, then parented under parent keeping its world orientation and
  // scale, then given the local position; the template's hooks run after that.
  // Without a parent it stays at the root and the local position is its world
  // position.
  static engine::GameObject* SpawnLocal(const engine::TemplateRef& objectTemplate, engine::Transform* parent,
                                        const engine::Vector3& localPosition);
  static engine::GameObject* SpawnLocal(std::string_view path, engine::Transform* parent,
                                        const engine::Vector3& localPosition);
  template <class T>
  static T* SpawnLocal(const engine::TemplateRef& objectTemplate, engine::Transform* parent,
                       const engine::Vector3& localPosition) {
    return ComponentOf<T>(SpawnLocal(objectTemplate, parent, localPosition));
  }
  template <class T>
  static T* SpawnLocal(std::string_view path, engine::Transform* parent, const engine::Vector3& localPosition) {
    return ComponentOf<T>(SpawnLocal(path, parent, localPosition));
  }

 private:
  // The pose is set before the template's hooks run, so Awake sees it.
  static engine::GameObject* InstantiateAt(const engine::TemplateRef& objectTemplate,
                                           const engine::Vector3& position, const engine::Quaternion* rotation);
  template <class T>
  static T* ComponentOf(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
  }
};
