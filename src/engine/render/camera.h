#pragma once
// A camera: its pose is its object's transform (position and rotation; scale
// is ignored), it looks along its local +z. Screen points are pixels from the
// bottom-left corner (see screen.h); viewport points run 0..1 across the
// camera's rect; the z of a screen or viewport point is the distance in world
// units along the camera's forward axis.

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

enum class CameraClear { Skybox = 1, SolidColor = 2, DepthOnly = 3, Nothing = 4 };

class Camera : public Behaviour {
 public:
  // Vertical, degrees.
  float fieldOfView() const { return fov; }
  void SetFieldOfView(float degrees) { fov = degrees; }
  bool orthographic() const { return ortho; }
  void SetOrthographic(bool value) { ortho = value; }
  // Half the view's height in world units.
  float orthographicSize() const { return orthoSize; }
  void SetOrthographicSize(float value) { orthoSize = value; }
  float nearClipPlane() const { return nearPlane; }
  void SetNearClipPlane(float value) { nearPlane = value; }
  float farClipPlane() const { return farPlane; }
  void SetFarClipPlane(float value) { farPlane = value; }
  // Render order: lower depths draw first; pointer events ask higher depths first.
  float depth() const { return drawDepth; }
  void SetDepth(float value) { drawDepth = value; }

  // Normalised part of the screen the camera draws in (0..1; clamped to the screen).
  Rect rect() const { return viewportRect; }
  void SetRect(Rect value) { viewportRect = value; }
  // The same in pixels of the current screen size.
  Rect pixelRect() const;
  void SetPixelRect(Rect pixels);
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the pixel rect (1 for an empty rect).
  float aspect() const;

  // Layers whose colliders receive pointer events through this camera (none: 0).
  int32_t eventMask() const { return events; }
  void SetEventMask(int32_t mask) { events = mask; }
  // Layers the camera draws; pointer events also need the layer here.
  int32_t cullingMask() const { return culling; }
  void SetCullingMask(int32_t mask) { culling = mask; }
  CameraClear clearMode() const { return clear; }
  void SetClearMode(CameraClear value) { clear = value; }
  Color backgroundColor() const { return background; }
  void SetBackgroundColor(Color value) { background = value; }

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreen(Vector3 worldPoint) const;
  Vector3 WorldToViewport(Vector3 worldPoint) const;
  Vector3 ScreenToWorld(Vector3 screenPoint) const;
  Vector3 ViewportToWorld(Vector3 viewportPoint) const;
  Vector3 ScreenToViewport(Vector3 screenPoint) const;
  Vector3 ViewportToScreen(Vector3 viewportPoint) const;
  // From the near plane through the point (z of the point is ignored).
  Ray RayThroughScreenPoint(Vector3 screenPoint) const;
  Ray RayThroughViewportPoint(Vector3 viewportPoint) const;

  // Every setting of the other camera, and its object's world pose and layer.
  void CopyFrom(const Camera& other);

 private:
  // Camera-space point of a viewport point at distance z along the forward axis.
  Vector3 ViewportToLocal(Vector3 viewportPoint) const;

  float fov = 60;
  bool ortho = false;
  float orthoSize = 5;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  float drawDepth = 0;
  Rect viewportRect{0, 0, 1, 1};
  int32_t events = -1;
  int32_t culling = -1;
  CameraClear clear = CameraClear::Skybox;
  Color background{0.19f, 0.3f, 0.47f, 0};
};

}  // namespace engine
