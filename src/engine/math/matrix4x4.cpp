/*
 * Builds transform and projection matrices, inverts them, and applies them to points, directions
 * and vectors. Compose starts from Rotate, while Determinant and Inverse share one cofactor
 * expansion. Inputs with no usable result give a fixed matrix instead of infinities: identity from
 * the projections, zero from Inverse. Nothing is kept between calls.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 translation) {
  Matrix4x4 result = Identity();
  result.m(0, 3) = translation.x;
  result.m(1, 3) = translation.y;
  result.m(2, 3) = translation.z;
  return result;
}

// Normalizes first, because these formulas hold only for unit quaternions; other lengths would add
// scale or skew. A quarter turn about z has z = w = 0.7071, so zz and wz are 0.5 and column 0
// becomes (0, 1, 0): the x axis turns onto y.
Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
  const Quaternion q = rotation.Normalized();
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 result = Identity();
  result.m(0, 0) = 1 - 2 * (yy + zz);
  result.m(0, 1) = 2 * (xy - wz);
  result.m(0, 2) = 2 * (xz + wy);
  result.m(1, 0) = 2 * (xy + wz);
  result.m(1, 1) = 1 - 2 * (xx + zz);
  result.m(1, 2) = 2 * (yz - wx);
  result.m(2, 0) = 2 * (xz - wy);
  result.m(2, 1) = 2 * (yz + wx);
  result.m(2, 2) = 1 - 2 * (xx + yy);
  return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  // Starts from all zeros, not the identity, so the corner element has to be set by hand for
  // translations to survive a product.
  Matrix4x4 result;
  result.m(0, 0) = scale.x;
  result.m(1, 1) = scale.y;
  result.m(2, 2) = scale.z;
  result.m(3, 3) = 1;
  return result;
}

// Gives Translate * Rotate * Scale without the two matrix products. Scale acts first, so each
// factor multiplies a whole column of the rotation; multiplying rows instead would scale after
// rotating.
Matrix4x4 Matrix4x4::Compose(Vector3 translation, Quaternion rotation, Vector3 scale) {
  Matrix4x4 result = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    result.m(row, 0) *= scale.x;
    result.m(row, 1) *= scale.y;
    result.m(row, 2) *= scale.z;
  }
  result.m(0, 3) = translation.x;
  result.m(1, 3) = translation.y;
  result.m(2, 3) = translation.z;
  return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Dividing by 360 rather than 180 halves the angle as it converts to radians: 90 degrees gives
  // tan(45 degrees) = 1.
  const float tanHalf = std::tan(fovDegrees * (3.14159265358979f / 360.0f));
  const float depth = zFar - zNear;
  // NaN passes the != 0 tests, so the isfinite checks are what turn it away.
  if (!(aspect != 0 && depth != 0 && tanHalf != 0 && std::isfinite(tanHalf) &&
        std::isfinite(aspect) && std::isfinite(depth))) {
    return Identity();
  }
  const float focal = 1.0f / tanHalf;
  Matrix4x4 result;
  result.m(0, 0) = focal / aspect;
  result.m(1, 1) = focal;
  // These two terms map depth to -1..1 after the divide by w. With near 1 and far 3 they are 2 and
  // -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
  result.m(2, 2) = (zFar + zNear) / depth;
  result.m(2, 3) = -2.0f * zFar * zNear / depth;
  result.m(3, 2) = 1.0f;  // w = view-space z: the camera looks along +z
  return result;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float zNear,
                                  float zFar) {
  const float width = right - left;
  const float height = top - bottom;
  const float depth = zFar - zNear;
  // Only a zero or non-finite size is refused; swapped edges give a negative size and mirror that
  // axis.
  if (!(width != 0 && height != 0 && depth != 0 && std::isfinite(width) &&
        std::isfinite(height) && std::isfinite(depth))) {
    return Identity();
  }
  Matrix4x4 result = Identity();
  // Each axis is scaled to a length of 2, then shifted to centre on 0. For left 0 and right 4 the
  // scale is 0.5 and the shift -1, so 0 maps to -1 and 4 to 1.
  result.m(0, 0) = 2.0f / width;
  result.m(1, 1) = 2.0f / height;
  result.m(2, 2) = 2.0f / depth;
  result.m(0, 3) = -(right + left) / width;
  result.m(1, 3) = -(top + bottom) / height;
  result.m(2, 3) = -(zFar + zNear) / depth;
  return result;
}

namespace {

// Cofactor expansion in double; shared by Determinant and Inverse.
struct Cofactors {
  double inverse[16];  // adjugate, column-major like the matrix
  double determinant;
};

// Works in double because each term multiplies three elements: values near 1e15 would overflow a
// float at 1e45. The indices follow the column-major layout, so a[4] is row 0, column 1.
Cofactors ComputeCofactors(const Matrix4x4& matrix) {
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = matrix.elements[i];
  Cofactors c;
  double* inv = c.inverse;
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
           a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
           a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
           a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
           a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
            a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
           a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
           a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
            a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
            a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
           a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
           a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
            a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
            a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Column 0 of the matrix times row 0 of the adjugate, which sits at 0, 4, 8 and 12 in
  // column-major order.
  c.determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  return c;
}

}  // namespace

// Costs as much as the full adjugate. The cast can lose tiny values: a uniform scale of 1e-16 has
// determinant 1e-48, which reads as 0 here although Inverse, testing the double, still inverts it.
float Matrix4x4::Determinant() const {
  return static_cast<float>(ComputeCofactors(*this).determinant);
}

Matrix4x4 Matrix4x4::Inverse() const {
  const Cofactors c = ComputeCofactors(*this);
  // An exact test with no tolerance, so a nearly singular matrix is still inverted and can give
  // huge elements.
  if (c.determinant == 0 || !std::isfinite(c.determinant)) return Zero();
  Matrix4x4 result;
  // The inverse is the adjugate over the determinant: for a uniform scale of 2 that is 4 / 8 = 0.5
  // on the first three diagonal elements.
  const double scale = 1.0 / c.determinant;
  for (int i = 0; i < 16; ++i) result.elements[i] = static_cast<float>(c.inverse[i] * scale);
  return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) result.m(row, col) = m(col, row);
  }
  return result;
}

Vector3 Matrix4x4::ProjectPoint(Vector3 p) const {
  const float x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
  const float y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
  const float z = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
  const float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
  // Only an exact 0 skips the divide. Under Perspective a point behind the camera has negative w,
  // so its x and y come out with flipped signs.
  if (w == 0) return {x, y, z};
  return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MapPoint(Vector3 p) const {
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
          m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
          m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// The length changes with the scale, so normalize the result where a unit vector is needed.
// Surface normals do not stay perpendicular under uneven scale when mapped this way.
Vector3 Matrix4x4::MapDirection(Vector3 v) const {
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
          m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // Filled apart from the operands, so a = a * b still reads the old elements throughout.
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m(row, k) * b.m(k, col);
      result.m(row, col) = sum;
    }
  }
  return result;
}

// Keeps w undivided, unlike ProjectPoint, so the caller can still inspect it or divide later.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a.m(0, 0) * v.x + a.m(0, 1) * v.y + a.m(0, 2) * v.z + a.m(0, 3) * v.w,
          a.m(1, 0) * v.x + a.m(1, 1) * v.y + a.m(1, 2) * v.z + a.m(1, 3) * v.w,
          a.m(2, 0) * v.x + a.m(2, 1) * v.y + a.m(2, 2) * v.z + a.m(2, 3) * v.w,
          a.m(3, 0) * v.x + a.m(3, 1) * v.y + a.m(3, 2) * v.z + a.m(3, 3) * v.w};
}

// Compares exactly: rounding differences make matrices unequal, 0 equals -0, and a matrix holding
// NaN does not equal itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (a.elements[i] != b.elements[i]) return false;
  }
  return true;
}

}  // namespace engine
