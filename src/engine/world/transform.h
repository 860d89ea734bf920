#pragma once
// Position, rotation and scale, local and world, with parenting. World values are
// computed from the chain of parents on demand (scale is treated per axis, without shear).

#include <optional>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPos; }
  void SetLocalPosition(const Vector3& value) { localPos = value; }
  Quaternion localRotation() const { return localRot; }
  void SetLocalRotation(const Quaternion& value);
  Vector3 localScale() const { return localScl; }
  void SetLocalScale(const Vector3& value) { localScl = value; }

  // Degrees; reading back what was set gives the same angles.
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 position() const;
  void SetPosition(const Vector3& value);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& value);
  Vector3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
  Vector3 worldScale() const;

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }

  Vector3 LocalToWorld(const Vector3& local) const;
  Vector3 WorldToLocal(const Vector3& world) const;
  Vector3 LocalToWorldDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 WorldToLocalDirection(const Vector3& world) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

  Transform* parent() const { return parentTransform; }
  // With keepWorldPose the world pose is kept; otherwise the local values are.
  void SetParent(Transform* newParent, bool keepWorldPose = true);
  Transform& root();
  bool IsChildOf(const Transform& other) const;

  int childCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by "/".
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  const std::vector<Transform*>& Children() const { return children; }

 private:
  friend class World;
  friend class GameObject;

  Vector3 localPos = Vector3::Zero();
  Quaternion localRot = Quaternion::Identity();
  Vector3 localScl = Vector3::One();
  std::optional<Vector3> eulerHint;  // what SetLocalEulerAngles was last given
  Transform* parentTransform = nullptr;
  std::vector<Transform*> children;
};

}  // namespace engine
