/*
 * Turns linear progress into eased progress, by formula or by sampling an authored curve. Both
 * overloads limit the input to 0..1, but only the formulas force the ends to 0 and 1; a curve
 * returns whatever its keys hold there.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "engine/animation/animation_curve.h"
#include "engine/math/scalar.h"

namespace engine {

float EaseFunctions::Evaluate(Ease ease, float t, float overshoot) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * math::kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * math::kPi * 0.5f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(math::kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2 * t * t;
      // Meets the first half at t = 0.5, where both give 0.5.
      return -2 * t * t + 4 * t - 1;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      if (t < 0.5f) return 4 * t * t * t;
      {
        const float u = 2 * t - 2;
        // Here u runs from -1 to 0; at t = 0.75 it is -0.5 and the result is 0.9375.
        return 0.5f * u * u * u + 1;
      }
    case Ease::InBack:
      // Negative while t is below s / (s + 1); with the default overshoot, t = 0.5 gives about
      // -0.088.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // The usual scaling of the overshoot so each half overshoots like the single eases.
      const float k = s * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
      // Shifts the second half from 1..2 to -1..0, as in OutBack.
      u -= 2;
      return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
  }
  return t;
}

float EaseFunctions::Evaluate(const AnimationCurve& curve, float t) {
  return curve.Evaluate(math::Clamp01(t));
}

}  // namespace engine
