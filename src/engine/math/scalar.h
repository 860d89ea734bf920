#pragma once
// Scalar helpers of the engine's maths: free functions and constants of
// namespace math, all single precision. Angles are in degrees unless a name
// says otherwise (Sin, Cos, Atan2 take radians).
// Apart from the thin <cmath> wrappers at the end, nothing here turns finite
// arguments into NaN, and the float-to-int conversions saturate (NaN gives 0)
// instead of overflowing.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive float (a denormal): "greater than kEpsilon" means
// "not zero".
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// t wrapped into 0..length (rounding can give length itself); 0 when length is 0.
float Wrap(float t, float length);
// t bounced between 0 and length.
float Bounce(float t, float length);
// Shortest signed difference target - current, in (-180, 180].
float AngleDifference(float current, float target);
// Lerp along the shortest way round; t clamped.
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite ease between from and to; t clamped.
float SmoothStep(float from, float to, float t);
// Critically damped spring towards target that reaches it in about
// smoothTime seconds; velocity is the caller's state across calls. A
// deltaTime of 0 (a paused game) leaves current and velocity as they are.
float SpringTowards(float current, float target, float& velocity, float smoothTime,
                    float deltaTime, float maxSpeed = kInfinity);

// Equal within a relative 1e-6 (or a few denormals near zero).
bool NearlyEqual(float a, float b);

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }
constexpr float Abs(float f) { return f < 0 ? -f : f; }
constexpr int32_t Abs(int32_t i) {
  return i < 0 ? (i == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -i)
               : i;
}
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
float Round(float f);
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
int32_t RoundToInt(float f);
int32_t FloorToInt(float f);
int32_t CeilToInt(float f);

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float f) { return std::exp(f); }
inline float Log(float f) { return std::log(f); }
inline float Log10(float f) { return std::log10(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

}  // namespace math

}  // namespace engine
