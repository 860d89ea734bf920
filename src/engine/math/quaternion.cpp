#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Conversions and interpolations run in double: the results are stored as
// floats, but Euler round trips and small angles keep their digits.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

struct QuatD {
  double x, y, z, w;
};

QuatD ToDouble(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Quaternion ToFloat(QuatD q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
          static_cast<float>(q.w)};
}

QuatD Multiply(QuatD a, QuatD b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

double Length(QuatD q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

QuatD NormalizedOrIdentity(QuatD q) {
  const double length = Length(q);
  if (length < 1e-12) return {0, 0, 0, 1};
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

struct Vec3D {
  double x, y, z;
};

Vec3D Cross(Vec3D a, Vec3D b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(Vec3D a, Vec3D b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(Vec3D v) { return std::sqrt(Dot(v, v)); }
Vec3D Scaled(Vec3D v, double s) { return {v.x * s, v.y * s, v.z * s}; }

// Rotation matrix whose columns are the rotated Right, Up and Forward axes.
QuatD FromBasis(Vec3D right, Vec3D up, Vec3D forward) {
  const double m00 = right.x, m01 = up.x, m02 = forward.x;
  const double m10 = right.y, m11 = up.y, m12 = forward.y;
  const double m20 = right.z, m21 = up.z, m22 = forward.z;
  const double trace = m00 + m11 + m22;
  QuatD q;
  // Divide by the largest of the four candidates to stay well conditioned.
  if (trace > 0) {
    const double s = std::sqrt(trace + 1.0) * 2.0;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
  } else if (m00 > m11 && m00 > m22) {
    const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return NormalizedOrIdentity(q);
}

QuatD FromToD(Vec3D from, Vec3D to) {
  const double fromLength = Length(from);
  const double toLength = Length(to);
  if (fromLength < 1e-12 || toLength < 1e-12) return {0, 0, 0, 1};
  from = Scaled(from, 1.0 / fromLength);
  to = Scaled(to, 1.0 / toLength);
  const double d = Dot(from, to);
  if (d < -1.0 + 1e-12) {
    // Opposite directions: any axis at right angles to from will do.
    Vec3D axis = Cross(from, {1, 0, 0});
    if (Length(axis) < 1e-6) axis = Cross(from, {0, 1, 0});
    axis = Scaled(axis, 1.0 / Length(axis));
    return {axis.x, axis.y, axis.z, 0};
  }
  // The half-way quaternion: (from x to, 1 + from.to) has half the angle.
  const Vec3D c = Cross(from, to);
  return NormalizedOrIdentity({c.x, c.y, c.z, 1.0 + d});
}

// Wraps degrees into [0, 360) after the cast to float (a tiny negative angle
// must not round up to 360).
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Normalized() const { return ToFloat(NormalizedOrIdentity(ToDouble(*this))); }

Quaternion Quaternion::Inverse(Quaternion q) {
  const double sqrLength = static_cast<double>(q.x) * q.x + static_cast<double>(q.y) * q.y +
                           static_cast<double>(q.z) * q.z + static_cast<double>(q.w) * q.w;
  if (sqrLength < 1e-24) return Identity();
  return ToFloat({-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The angle of the relative rotation, from atan2 rather than acos of the
  // dot product so that small angles stay accurate.
  const QuatD na = NormalizedOrIdentity(ToDouble(a));
  const QuatD nb = NormalizedOrIdentity(ToDouble(b));
  const QuatD relative = Multiply({-na.x, -na.y, -na.z, na.w}, nb);
  const double sine = std::sqrt(relative.x * relative.x + relative.y * relative.y +
                                relative.z * relative.z);
  return static_cast<float>(2.0 * std::atan2(sine, std::abs(relative.w)) * kRadToDeg);
}

Quaternion Quaternion::AroundAxis(float angleDegrees, Vector3 axis) {
  const Vec3D a{axis.x, axis.y, axis.z};
  const double length = Length(a);
  if (length < 1e-12) return Identity();
  const double half = angleDegrees * kDegToRad * 0.5;
  const double s = std::sin(half) / length;
  return ToFloat({a.x * s, a.y * s, a.z * s, std::cos(half)});
}

Quaternion Quaternion::FromEuler(float xDegrees, float yDegrees, float zDegrees) {
  const double hx = xDegrees * kDegToRad * 0.5;
  const double hy = yDegrees * kDegToRad * 0.5;
  const double hz = zDegrees * kDegToRad * 0.5;
  const QuatD qx{std::sin(hx), 0, 0, std::cos(hx)};
  const QuatD qy{0, std::sin(hy), 0, std::cos(hy)};
  const QuatD qz{0, 0, std::sin(hz), std::cos(hz)};
  return ToFloat(Multiply(Multiply(qy, qx), qz));
}

Quaternion Quaternion::FromEuler(Vector3 eulerDegrees) {
  return FromEuler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
}

Vector3 Quaternion::ToEuler() const {
  // R = Ry(b) Rx(a) Rz(c) has  m02 = sin b cos a,  m22 = cos b cos a,
  // m12 = -sin a,  m20 and m00 give b -+ c when cos a = 0.
  const QuatD q = NormalizedOrIdentity(ToDouble(*this));
  const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
  const double m01 = 2.0 * (q.x * q.y - q.w * q.z);
  const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
  const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
  const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
  const double m21 = 2.0 * (q.y * q.z + q.w * q.x);
  const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

  // cos a, recovered as |(m02, m22)|. Below the threshold those entries are
  // rounding noise of the float quaternion, so the turn goes into yaw alone.
  const double cosX = std::hypot(m02, m22);
  const double yaw = cosX > 1e-5 ? std::atan2(m02, m22) : std::atan2(-m20, m00);

  // Undo the yaw and read pitch and roll from what is left, Rx(a) Rz(c):
  // whatever yaw was chosen, the three angles then rebuild the rotation.
  const double sb = std::sin(yaw);
  const double cb = std::cos(yaw);
  const double pitch = std::atan2(-m12, sb * m02 + cb * m22);
  const double roll = std::atan2(-(cb * m01 - sb * m21), cb * m00 - sb * m20);
  return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quaternion Quaternion::LookAlong(Vector3 forward, Vector3 up) {
  Vec3D f{forward.x, forward.y, forward.z};
  const double forwardLength = Length(f);
  if (forwardLength < 1e-12) return Identity();
  f = Scaled(f, 1.0 / forwardLength);
  // Cross(Up, Forward) is Right on left-handed axes.
  Vec3D right = Cross({up.x, up.y, up.z}, f);
  const double rightLength = Length(right);
  if (rightLength < 1e-9) return ToFloat(FromToD({0, 0, 1}, f));
  right = Scaled(right, 1.0 / rightLength);
  return ToFloat(FromBasis(right, Cross(f, right), f));
}

Quaternion Quaternion::Between(Vector3 from, Vector3 to) {
  return ToFloat(FromToD({from.x, from.y, from.z}, {to.x, to.y, to.z}));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  QuatD qa = NormalizedOrIdentity(ToDouble(a));
  QuatD qb = NormalizedOrIdentity(ToDouble(b));
  double cosine = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
  if (cosine < 0) {  // q and -q are the same rotation: take the shorter arc
    qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    cosine = -cosine;
  }
  double wa, wb;
  if (cosine > 1.0 - 1e-9) {
    // Nearly the same rotation: sin(theta) is too small to divide by.
    wa = 1.0 - t;
    wb = t;
  } else {
    const double theta = std::acos(std::min(cosine, 1.0));
    const double sine = std::sin(theta);
    wa = std::sin((1.0 - t) * theta) / sine;
    wb = std::sin(t * theta) / sine;
  }
  return ToFloat(NormalizedOrIdentity({qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb,
                                       qa.z * wa + qb.z * wb, qa.w * wa + qb.w * wb}));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  const double sign = Dot(a, b) < 0 ? -1.0 : 1.0;
  const double ta = 1.0 - t;
  const double tb = t * sign;
  return ToFloat(NormalizedOrIdentity(
      {a.x * ta + b.x * tb, a.y * ta + b.y * tb, a.z * ta + b.z * tb, a.w * ta + b.w * tb}));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || angle <= maxDegreesDelta) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v + w t + u x t with t = 2 (u x v): the sandwich q v q* without building it.
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

}  // namespace engine
