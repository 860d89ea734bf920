/*
 * Stores the local pose at start, then writes that pose plus scaled noise back in Update, as type
 * selects.
 */
#include "race/camera/steady_cam.h"

#include "engine/world/transform.h"
#include "race/camera/smooth_random.h"

namespace {

engine::Vector3 Scaled(const engine::Vector3& a, const engine::Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

void SteadyCam::Start() {
  startLocalPosition = transform().localPosition();
  startLocalRotation = transform().localRotation();
}

void SteadyCam::Update() {
  // Added to the stored pose and not the current one, so offsets don't pile up; other changes to
  // the local position are overwritten.
  if (type == ShakeMode::Position || type == ShakeMode::Dual)
    transform().SetLocalPosition(startLocalPosition +
                                 Scaled(SmoothRandom::GetVector3(positionShakeSpeed), positionShakeRange));
  // With equal speeds both shakes draw the same noise. A noise value of 0.5 with a range of 4
  // turns the axis by 2 degrees.
  if (type == ShakeMode::Rotation || type == ShakeMode::Dual)
    transform().SetLocalRotation(engine::Quaternion::FromEuler(
        startLocalRotation.ToEuler() + Scaled(SmoothRandom::GetVector3(rotationShakeSpeed), rotationShakeRange)));
}
