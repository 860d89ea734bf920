/*
 * Manages a renderer's material slots and computes its world-space box. The vectors slots and
 * owned run in parallel and must keep the same length; owned marks the slots whose material
 * belongs to this renderer. material() and materials() turn shared slots into own copies through
 * MakeOwn, and assigning a shared material clears the mark.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/world/transform.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return slots.empty() ? nullptr : slots[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
  if (slots.empty()) {
    slots.push_back(std::move(value));
    owned.push_back(false);
    return;
  }
  slots[0] = std::move(value);
  owned[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
  slots = std::move(value);
  owned.assign(slots.size(), false);
}

void Renderer::MakeOwn(size_t slot) {
  // A marked slot is left alone, so the name suffix is added once.
  if (owned[slot]) return;
  auto copy = slots[slot] ? std::make_shared<Material>(*slots[slot]) : std::make_shared<Material>("Default-Material");
  copy->name += " (Instance)";
  slots[slot] = std::move(copy);
  owned[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
  if (slots.empty()) {
    slots.push_back(nullptr);
    owned.push_back(false);
  }
  MakeOwn(0);
  return slots[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
  SetSharedMaterial(std::move(value));
  // Null leaves the slot unmarked, so a later material() call fills it.
  owned[0] = slots[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  if (slots.empty()) material();
  for (size_t i = 0; i < slots.size(); ++i) MakeOwn(i);
  return slots;
}

Bounds Renderer::bounds() const {
  const Bounds local = LocalBounds();
  const Transform& t = transform();
  const Vector3 lo = local.min(), hi = local.max();
  Bounds world{t.LocalToWorld(lo), Vector3::Zero()};
  for (int corner = 1; corner < 8; ++corner) {
    // Each bit picks one axis: corner 5 (binary 101) is hi.x, lo.y, hi.z.
    const Vector3 p{(corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z};
    world.Enclose(t.LocalToWorld(p));
  }
  return world;
}

}  // namespace engine
