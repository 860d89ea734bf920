#pragma once
// 4x4 matrix for transforms and projections, stored column-major (element
// (row, col) at elements[col * 4 + row]) and applied to column vectors:
// (A * B) * v = A * (B * v), so Compose (Translate * Rotate * Scale) scales first.
//
// Projections keep the world's convention: the camera looks along its local
// +z, and clip-space z runs from -1 at the near plane to +1 at the far plane.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
  float elements[16] = {};

  // Rows and columns outside 0..3 are clamped instead of reading past the array.
  static constexpr int Index(int row, int col) {
    return (col < 0 ? 0 : (col > 3 ? 3 : col)) * 4 + (row < 0 ? 0 : (row > 3 ? 3 : row));
  }
  constexpr float& m(int row, int col) { return elements[Index(row, col)]; }
  constexpr float m(int row, int col) const { return elements[Index(row, col)]; }

  static constexpr Matrix4x4 Zero() { return {}; }
  static constexpr Matrix4x4 Identity() {
    Matrix4x4 result;
    result.elements[0] = result.elements[5] = result.elements[10] = result.elements[15] = 1;
    return result;
  }

  static Matrix4x4 Translate(Vector3 translation);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  static Matrix4x4 Compose(Vector3 translation, Quaternion rotation, Vector3 scale);
  // Vertical field of view in degrees. Degenerate arguments (zero aspect,
  // near == far, a field of view of 0 or 180) give the identity.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  // Maps the box to -1..1 on each axis; an empty box gives the identity.
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear,
                                float zFar);

  float Determinant() const;
  // A singular matrix (a zero scale, say) has no inverse: gives Zero().
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;

  constexpr Vector4 GetColumn(int col) const {
    return {m(0, col), m(1, col), m(2, col), m(3, col)};
  }
  constexpr void SetColumn(int col, Vector4 v) {
    m(0, col) = v.x; m(1, col) = v.y; m(2, col) = v.z; m(3, col) = v.w;
  }
  constexpr Vector4 GetRow(int row) const {
    return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)};
  }
  constexpr void SetRow(int row, Vector4 v) {
    m(row, 0) = v.x; m(row, 1) = v.y; m(row, 2) = v.z; m(row, 3) = v.w;
  }

  // Full projective transform with the divide by w (skipped when w is 0, so
  // a point on the camera plane does not become infinite).
  Vector3 ProjectPoint(Vector3 point) const;
  // Affine transform: the bottom row is taken as (0, 0, 0, 1). Cheaper, and
  // exact for composed matrices.
  Vector3 MapPoint(Vector3 point) const;
  // Direction: rotation and scale only, no translation.
  Vector3 MapDirection(Vector3 vector) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
