/*
 * Supplies a mesh's own box as the local bounds, or the base class's without a mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/world/game_object.h"

namespace engine {

Bounds MeshRenderer::LocalBounds() const {
  if (const MeshHolder* filter = GetComponent<MeshHolder>())
    if (auto mesh = filter->sharedMesh()) return mesh->bounds;
  return Renderer::LocalBounds();
}

}  // namespace engine
