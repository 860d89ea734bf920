/*
 * Builds box scenery in layers: Block places an object through PlacedObject, then gives it a
 * renderer with box bounds and a material, which ColoredMaterial can supply.
 */
#include "engine/render/blocks.h"

#include <memory>
#include <utility>

#include "engine/math/bounds.h"

namespace engine {

std::shared_ptr<Material> ColoredMaterial(std::string name, Color color, std::string shader) {
  auto material = std::make_shared<Material>(std::move(name), std::move(shader));
  material->SetColor(color);
  return material;
}

GameObject* PlacedObject(Transform* parent, const std::string& name, Vector3 localPosition) {
  GameObject* object = GameObject::Create(name);
  // The parent is set before the position, so localPosition is measured in the parent's space.
  if (parent) object->transform().SetParent(parent, false);
  object->transform().SetLocalPosition(localPosition);
  return object;
}

MeshRenderer* Block(Transform* parent, const std::string& name, Vector3 center, Vector3 size, std::shared_ptr<Material> material) {
  MeshRenderer* renderer = PlacedObject(parent, name, center)->AddComponent<MeshRenderer>();
  // The object already sits at the centre, so the bounds stay around the local origin: size 2
  // spans -1 to 1.
  renderer->SetLocalBounds(Bounds::FromSize(Vector3::Zero(), size));
  renderer->SetSharedMaterial(std::move(material));
  return renderer;
}

}  // namespace engine
