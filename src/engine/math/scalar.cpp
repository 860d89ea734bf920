/*
 * Implements the scalar helpers that need more than a one-line formula. The angle functions build
 * on each other: Wrap reduces a value to one period, AngleDifference turns that into a signed
 * shortest turn, and LerpAngle and MoveTowardsAngle add part of that turn to the current angle.
 * The integer conversions round first and then share one saturating cast. No state is kept here;
 * the spring's velocity lives with the caller.
 */
#include "engine/math/scalar.h"

#include <algorithm>

namespace engine {

namespace {

// float -> int32 without undefined behaviour: out-of-range values saturate,
// NaN gives 0.
int32_t SaturatingToInt(float f) {
  if (!(f == f)) return 0;
  // 2^31 is exactly representable; everything below it fits in int32_t.
  if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  // Strictly less, because -2^31 itself fits in int32_t.
  if (f < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(f);
}

}  // namespace

// Using floor rather than truncation brings negative t into range too: Wrap(-30, 360) is -30 - (-1
// * 360) = 330. The clamp catches results that rounding pushes just outside.
float math::Wrap(float t, float length) {
  if (length == 0) return 0;
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a period of twice the length about its middle: Bounce(7, 5) wraps to 7, then gives 5 - |7
// - 5| = 3.
float math::Bounce(float t, float length) {
  t = Wrap(t, length * 2.0f);
  return length - Abs(t - length);
}

// From 10 to 350 the wrapped delta is 340, which becomes -20. A half turn stays +180.
float math::AngleDifference(float current, float target) {
  float delta = Wrap(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result is not wrapped again: going from 350 to 10 ends at 370.
float math::LerpAngle(float a, float b, float t) {
  return a + AngleDifference(a, b) * Clamp01(t);
}

float math::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Close enough returns target as given; otherwise the step runs along the short way and may leave
// 0..360.
float math::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = AngleDifference(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float math::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float math::SpringTowards(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed) {
  // With no time passing the spring cannot move; the overshoot guard below
  // would otherwise divide by zero.
  if (!(deltaTime > 0)) return current;
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap, accurate approximation of exp(-x) for the spring's decay.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  // Limits speed by chasing a nearer point: from 0 to 100 with maxSpeed 10 and smoothTime 1, the
  // working target is 10. The guard below therefore needs originalTarget.
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the real target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

// The denormal floor lets two zeros compare equal, since the test is strict.
bool math::NearlyEqual(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), kEpsilon * 8.0f);
}

float math::Round(float f) { return std::nearbyint(f); }

int32_t math::RoundToInt(float f) { return SaturatingToInt(std::nearbyint(f)); }
int32_t math::FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
int32_t math::CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

}  // namespace engine
