#pragma once
// Easing functions: map the linear progress of a tween (0..1) to the eased
// progress. Ends are exact (0 at 0, 1 at 1); the back eases overshoot.

namespace engine {

class AnimationCurve;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

struct EaseFunctions {
  // The standard back overshoot: out-back peaks at about 1.1.
  static constexpr float kDefaultOvershoot = 1.70158f;
  // Every tween starts with this ease unless told otherwise.
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  // t is clamped to 0..1; overshoot is used by the back eases only.
  static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
  // The curve's value at t (clamped to 0..1), as an authored ease.
  static float Evaluate(const AnimationCurve& curve, float t);
};

}  // namespace engine
