/*
 * Makes an object from a template inside a BuildScope, places it and hands it back; the typed
 * wrappers in the header then look up the wanted component on it. A missing template or a failed
 * instantiation ends in null, which those wrappers pass on.
 */
#include "core/creation_helper.h"

#include "core/debug.h"
#include "engine/world/lifecycle.h"

engine::GameObject* CreationHelper::InstantiateAt(const engine::TemplateRef& objectTemplate,
                                                  const engine::Vector3& position,
                                                  const engine::Quaternion* rotation) {
  if (!objectTemplate) {
    Debug::LogError("CreationHelper: Spawn without a template");
    return nullptr;
  }
  engine::BuildScope scope;
  engine::GameObject* object = engine::Resources::Instantiate(*objectTemplate);
  if (!object) return nullptr;
  object->transform().SetPosition(position);
  // A null rotation keeps the one the template came with.
  if (rotation) object->transform().SetRotation(*rotation);
  return object;
}

engine::GameObject* CreationHelper::SpawnLocal(const engine::TemplateRef& objectTemplate, engine::Transform* parent,
                                               const engine::Vector3& localPosition) {
  if (!objectTemplate) {
    Debug::LogError("CreationHelper: SpawnLocal without a template");
    return nullptr;
  }
  // Placed before the template's hooks run, as Spawn does, so a list item's
  // Awake sees its parent and place.
  engine::BuildScope scope;
  engine::GameObject* object = engine::Resources::Instantiate(*objectTemplate);
  if (!object) return nullptr;
  // The parent comes first because the local position is relative to it; set earlier, it would
  // count as a world position that parenting then keeps.
  if (parent) object->transform().SetParent(parent, true);
  object->transform().SetLocalPosition(localPosition);
  return object;
}

engine::GameObject* CreationHelper::SpawnLocal(std::string_view path, engine::Transform* parent,
                                               const engine::Vector3& localPosition) {
  engine::TemplateRef objectTemplate = engine::Resources::LoadTemplate(path);
  // The lookup has already logged a bad path, so null is returned here without a second error.
  return objectTemplate ? SpawnLocal(objectTemplate, parent, localPosition) : nullptr;
}
