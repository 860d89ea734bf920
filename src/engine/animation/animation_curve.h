#pragma once
// A keyframed float curve: cubic Hermite segments between keys, clamped to the
// first and last key outside them. Scenes author these for eases, camera blends
// and clip tracks.

#include <vector>

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  // Slopes (value per second) arriving at and leaving the key. An infinite
  // tangent makes the segment a step.
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; keys with the same time keep the last one.
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // A straight line (both tangents the slope); a zero-length span gives a constant.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: slow in, slow out.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for an empty curve; the only key's value for a single key.
  float Evaluate(float time) const;

  // Inserts in time order and returns the key's index; a key at an existing
  // time replaces that key.
  int AddKey(CurveKey key);
  int AddKey(float time, float value) { return AddKey(CurveKey{time, value, 0, 0}); }
  void RemoveKey(int index);
  const std::vector<CurveKey>& keys() const { return keyframes; }
  int length() const { return static_cast<int>(keyframes.size()); }

  // Time of the first and last key (0 when empty).
  float StartTime() const { return keyframes.empty() ? 0 : keyframes.front().time; }
  float EndTime() const { return keyframes.empty() ? 0 : keyframes.back().time; }

 private:
  std::vector<CurveKey> keyframes;
};

}  // namespace engine
