/*
 * Converts points between world, viewport and screen space and builds the camera's matrices and
 * pick rays. Screen conversions go through viewport space, using pixelRect, and viewport points
 * pass through camera space, where z is the distance along the forward axis. The view's shape
 * follows from the field of view or orthographic size together with aspect(), which is worked out
 * from the current screen size at each call.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/world/game_object.h"
#include "engine/math/scalar.h"
#include "engine/render/screen.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

// a / b, or `fallback` when b is zero (an empty rect, a zero field of view).
float Ratio(float a, float b, float fallback) { return b != 0 ? a / b : fallback; }

// Half the view's height at distance 1; multiplied by a distance it gives the half height there.
float TanHalfFov(float fovDegrees) { return std::tan(fovDegrees * math::kDeg2Rad * 0.5f); }

}  // namespace

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // The edges are clamped rather than the size, so the part off the screen is cut away: x -0.5
  // with width 1 on an 800 pixel screen runs from 0 to 0.5, which is 400 pixels. Taking min and
  // max first turns a negative width or height into a normal rect.
  const float xMin = math::Clamp01(std::min(viewportRect.xMin(), viewportRect.xMax()));
  const float xMax = math::Clamp01(std::max(viewportRect.xMin(), viewportRect.xMax()));
  const float yMin = math::Clamp01(std::min(viewportRect.yMin(), viewportRect.yMax()));
  const float yMax = math::Clamp01(std::max(viewportRect.yMin(), viewportRect.yMax()));
  return Rect{xMin * w, yMin * h, (xMax - xMin) * w, (yMax - yMin) * h};
}

void Camera::SetPixelRect(Rect pixels) {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Stored as fractions of the screen, so 400 of 800 pixels becomes 0.5 and stays half the width
  // after a resize. Nothing is clamped here; pixelRect does that on reading.
  viewportRect = Rect{pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

int Camera::pixelWidth() const { return math::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return math::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  // The fallback of 1 keeps an empty rect from putting a zero or a division by zero into the
  // projection.
  return pixels.height > 0 && pixels.width > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // Unit scale replaces the object's own, so a scaled object does not stretch the view.
  return Matrix4x4::Compose(transform().position(), transform().rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  // The size is half the height: size 5 at aspect 2 spans -10 to 10 across and -5 to 5 up.
  if (ortho) return Matrix4x4::Orthographic(-orthoSize * a, orthoSize * a, -orthoSize, orthoSize, nearPlane, farPlane);
  return Matrix4x4::Perspective(fov, a, nearPlane, farPlane);
}

// Viewport 0..1 becomes -1..1 and is scaled by the view's half extents, which grow with z only in
// perspective. With a 90 degree field of view and aspect 2, the point (1, 0.5, 10) gives (20, 0,
// 10).
Vector3 Camera::ViewportToLocal(Vector3 viewportPoint) const {
  const float ndcX = viewportPoint.x * 2 - 1;
  const float ndcY = viewportPoint.y * 2 - 1;
  const float a = aspect();
  if (ortho) return {ndcX * orthoSize * a, ndcY * orthoSize, viewportPoint.z};
  const float tanHalf = TanHalfFov(fov);
  return {ndcX * tanHalf * a * viewportPoint.z, ndcY * tanHalf * viewportPoint.z, viewportPoint.z};
}

Vector3 Camera::ViewportToWorld(Vector3 viewportPoint) const {
  // Applies rotation and position but no scale, in step with worldToCameraMatrix and
  // WorldToViewport.
  return transform().position() + transform().rotation() * ViewportToLocal(viewportPoint);
}

Vector3 Camera::ScreenToViewport(Vector3 screenPoint) const {
  const Rect pixels = pixelRect();
  // An empty rect has no inverse mapping, so its points land on the viewport centre, 0.5.
  return {Ratio(screenPoint.x - pixels.x, pixels.width, 0.5f), Ratio(screenPoint.y - pixels.y, pixels.height, 0.5f),
          screenPoint.z};
}

Vector3 Camera::ViewportToScreen(Vector3 viewportPoint) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height, viewportPoint.z};
}

Vector3 Camera::ScreenToWorld(Vector3 screenPoint) const {
  return ViewportToWorld(ScreenToViewport(screenPoint));
}

// Undoes ViewportToWorld: with a 90 degree field of view and aspect 2, local (20, 0, 10) has a
// half width of 20 and returns (1, 0.5, 10). In perspective a point behind the camera has negative
// half extents and comes out mirrored, so check the sign of the returned z before using x and y.
Vector3 Camera::WorldToViewport(Vector3 worldPoint) const {
  const Vector3 local = Quaternion::Inverse(transform().rotation()) * (worldPoint - transform().position());
  const float a = aspect();
  float halfWidth, halfHeight;
  if (ortho) {
    halfWidth = orthoSize * a;
    halfHeight = orthoSize;
  } else {
    const float tanHalf = TanHalfFov(fov);
    halfWidth = local.z * tanHalf * a;
    halfHeight = local.z * tanHalf;
  }
  // A point on the camera plane has no projection: it maps to the centre.
  return {Ratio(local.x, halfWidth, 0) * 0.5f + 0.5f, Ratio(local.y, halfHeight, 0) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreen(Vector3 worldPoint) const {
  return ViewportToScreen(WorldToViewport(worldPoint));
}

Ray Camera::RayThroughViewportPoint(Vector3 viewportPoint) const {
  const Quaternion rotation = transform().rotation();
  const Vector3 origin = ViewportToWorld({viewportPoint.x, viewportPoint.y, nearPlane});
  // Orthographic rays are parallel; only their origin changes with the viewport point.
  if (ortho) return Ray(origin, rotation * Vector3::Forward());
  // Through the point at unit distance, so a near plane of 0 still has a direction.
  return Ray(origin, rotation * ViewportToLocal({viewportPoint.x, viewportPoint.y, 1}));
}

Ray Camera::RayThroughScreenPoint(Vector3 screenPoint) const {
  return RayThroughViewportPoint(ScreenToViewport(screenPoint));
}

void Camera::CopyFrom(const Camera& other) {
  if (&other == this) return;
  fov = other.fov;
  ortho = other.ortho;
  orthoSize = other.orthoSize;
  nearPlane = other.nearPlane;
  farPlane = other.farPlane;
  drawDepth = other.drawDepth;
  viewportRect = other.viewportRect;
  events = other.events;
  culling = other.culling;
  clear = other.clear;
  background = other.background;
  // The pose is copied in world space, so the two cameras coincide even under different parents.
  // Parent, scale and enabled state stay as they were.
  transform().SetPosition(other.transform().position());
  transform().SetRotation(other.transform().rotation());
  gameObject().layer = other.gameObject().layer;
}

}  // namespace engine
