#pragma once
// 3D meshes: the mesh handle, the holder that carries it on an object and the
// renderer that draws it.

#include <memory>
#include <string>

#include "engine/math/bounds.h"
#include "engine/world/component.h"
#include "engine/render/renderer.h"

namespace engine {

struct Mesh {
  std::string name;
  Bounds bounds;  // in the mesh's own space
};

class MeshHolder : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return meshHandle; }
  void SetSharedMesh(std::shared_ptr<Mesh> value) { meshHandle = std::move(value); }
  // Name of the mesh, empty when there is none.
  std::string meshName() const { return meshHandle ? meshHandle->name : std::string(); }

 private:
  std::shared_ptr<Mesh> meshHandle;
};

class MeshRenderer : public Renderer {
 public:
  // The mesh bounds of the holder on the same object, when it has a mesh.
  Bounds LocalBounds() const override;
};

}  // namespace engine
