#pragma once
// A body the physics would move. Nothing here simulates; it carries the pose
// (that of its transform) and the velocity the game reads and sets.

#include "engine/world/component.h"
#include "engine/world/object_copy.h"
#include "engine/math/quaternion.h"
#include "engine/world/transform.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody : public Component {
  COPYABLE_COMPONENT(Rigidbody)

 public:
  Vector3 position() const { return transform().position(); }
  void SetPosition(const Vector3& value) { transform().SetPosition(value); }
  Quaternion rotation() const { return transform().rotation(); }
  void SetRotation(const Quaternion& value) { transform().SetRotation(value); }

  Vector3 velocity = Vector3::Zero();
  Vector3 angularVelocity = Vector3::Zero();
  bool isKinematic = false;
  bool useGravity = true;
};

}  // namespace engine
