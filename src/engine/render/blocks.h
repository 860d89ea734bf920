#pragma once
// Scenery and models made of boxes: a material of one colour, a placed
// object, and a box-shaped solid.

#include <memory>
#include <string>

#include "engine/assets/material.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"

namespace engine {

std::shared_ptr<Material> ColoredMaterial(std::string name, Color color, std::string shader);

// A new object under parent, or at the root without one.
GameObject* PlacedObject(Transform* parent, const std::string& name, Vector3 localPosition);

// A solid of `size` centred on `center` (in the parent's space).
MeshRenderer* Block(Transform* parent, const std::string& name, Vector3 center, Vector3 size, std::shared_ptr<Material> material);

}  // namespace engine
