/*
 * Stores only local values: world values are worked out by walking up the parents on each read,
 * and world setters convert back through the parent's inverse, so nothing needs refreshing when an
 * ancestor moves. Rotation changes pass through SetLocalRotation, except for Euler input, which
 * also keeps the angles it was given. Parent links are changed by World::Reparent, which may also
 * run enable and disable hooks.
 */
#include "engine/world/transform.h"

#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace engine {
namespace {
// An axis with zero scale yields 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1) gives (3, 0,
// 5).
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}
}  // namespace

void Transform::SetLocalRotation(const Quaternion& value) {
  // The remembered angles no longer describe the new rotation, so they must go with it.
  localRot = value;
  eulerHint.reset();
}

// Many angle triples give one rotation, so the hint is preferred: 370 degrees reads back as 370.
Vector3 Transform::localEulerAngles() const { return eulerHint ? *eulerHint : localRot.ToEuler(); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  localRot = Quaternion::FromEuler(degrees);
  eulerHint = degrees;
}

Vector3 Transform::position() const {
  return parentTransform ? parentTransform->LocalToWorld(localPos) : localPos;
}

void Transform::SetPosition(const Vector3& value) {
  localPos = parentTransform ? parentTransform->WorldToLocal(value) : value;
}

Quaternion Transform::rotation() const {
  return parentTransform ? parentTransform->rotation() * localRot : localRot;
}

void Transform::SetRotation(const Quaternion& value) {
  SetLocalRotation(parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value);
}

Vector3 Transform::worldScale() const {
  return parentTransform ? Vector3::Scale(parentTransform->worldScale(), localScl) : localScl;
}

Vector3 Transform::LocalToWorld(const Vector3& local) const {
  return position() + rotation() * Vector3::Scale(worldScale(), local);
}

Vector3 Transform::WorldToLocal(const Vector3& world) const {
  // Undoes LocalToWorld in reverse order: position, rotation, then scale. With the origin at x =
  // 10 and scale 2, world x = 12 gives (12 - 10) / 2 = 1.
  return SafeDivide(Quaternion::Inverse(rotation()) * (world - position()), worldScale());
}

Vector3 Transform::WorldToLocalDirection(const Vector3& world) const {
  return Quaternion::Inverse(rotation()) * world;
}

void Transform::Translate(const Vector3& delta, Space space) {
  // Self turns the delta by rotation only, so scale does not change the distance moved.
  SetPosition(position() + (space == Space::Self ? LocalToWorldDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  const Quaternion q = Quaternion::FromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRot * q);
  else
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 direction = worldTarget - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation stays.
  if (direction.LengthSquared() < 1e-12f) return;
  SetRotation(Quaternion::LookAlong(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parentTransform) return;
  // Walking up from the new parent also catches parenting to itself; a cycle would make every walk
  // to the root endless.
  for (Transform* p = newParent; p; p = p->parentTransform)
    if (p == this) {
      Log::Error("cannot parent '" + name() + "' under its own child");
      return;
    }
  // Read before relinking, since afterwards these would be computed through the new parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 scaleInWorld = worldScale();
  World::Reparent(*this, newParent);
  if (!keepWorldPose) return;
  if (newParent) {
    localPos = newParent->WorldToLocal(worldPos);
    SetLocalRotation(Quaternion::Inverse(newParent->rotation()) * worldRot);
    localScl = SafeDivide(scaleInWorld, newParent->worldScale());
  } else {
    localPos = worldPos;
    SetLocalRotation(worldRot);
    localScl = scaleInWorld;
  }
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parentTransform) t = t->parentTransform;
  return *t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parentTransform)
    if (t == &other) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children)
      if (child->gameObject().IsAlive() && child->gameObject().name == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    // Without a slash the remaining path becomes empty and ends the loop; "arm/hand" leaves "hand"
    // to be sought under "arm".
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parentTransform) return 0;
  const auto& siblings = parentTransform->children;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i] == this) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parentTransform) return;
  auto& siblings = parentTransform->children;
  // The index counts places with this one already taken out: moving A to 1 in A, B, C gives B, A,
  // C.
  std::erase(siblings, this);
  if (index < 0) index = 0;
  if (index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // The full count is one past the last place once this is removed; the clamp there brings it
  // back.
  if (parentTransform) SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

}  // namespace engine
