/*
 * Builds and samples a keyframed curve. The constructor and the shape factories feed their keys
 * through AddKey, which keeps the list strictly ascending in time and its times and values finite.
 * Evaluate relies on both: it binary-searches for the segment around a time and divides by that
 * segment's span, which distinct times keep above zero.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) {
  for (const CurveKey& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return Constant(timeStart, timeEnd, valueStart);
  // Equal times have already left above, so this never divides by zero. From (0, 0) to (2, 10) the
  // slope is 5.
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return Constant(timeStart, timeEnd, valueStart);
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

int AnimationCurve::AddKey(CurveKey key) {
  // Tangents are not checked here, because an infinite one is a valid step.
  if (!std::isfinite(key.time) || !std::isfinite(key.value)) return -1;
  auto at = std::lower_bound(keyframes.begin(), keyframes.end(), key.time,
                             [](const CurveKey& k, float t) { return k.time < t; });
  if (at != keyframes.end() && at->time == key.time) {
    *at = key;
  } else {
    at = keyframes.insert(at, key);
  }
  return static_cast<int>(at - keyframes.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keyframes.erase(keyframes.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keyframes.empty()) return 0;
  // NaN fails both range tests below and would send the search to end(), which must not be
  // dereferenced.
  if (std::isnan(time)) return keyframes.front().value;
  if (time <= keyframes.front().time) return keyframes.front().value;
  if (time >= keyframes.back().time) return keyframes.back().value;
  // First key strictly after time; the segment starts at the one before it.
  auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
  // The time is now strictly between the first and last keys, so next is neither begin() nor
  // end().
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite weights: at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes over
  // time, so they are scaled by span.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
