#pragma once
// Making tweens, and finding, killing and completing the running ones. Only
// top-level tweens and sequences are found by id or target (a nested tween
// belongs to its sequence). Every tween here is registered and advances in its
// phase of the frame (see tween.h for the timing rules). Every tween made here
// belongs to the behaviour whose code is running (see tween.h); outside any,
// chain SetOwner or SetTarget when its functions reach into an object:
//
//   Tweens::Float(0, 1, 0.3f, [this](float a) { alpha = a; })->SetOwner(*this);
//
//   Tweens::LocalMoveX(digit, restY, 0.25f)->SetDelay(0.1f)->OnComplete([] { ... });
//   auto seq = Tweens::NewSequence();
//   seq->Append(Tweens::Move(car, point, 0.5f))->Join(Tweens::ScaleUniform(group, 1.2f, 0.5f));

#include <functional>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_sequence.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Object;
class Transform;

class Tweens {
 public:
  // Generic tweens through a getter and a setter. They die with the running
  // behaviour they were made in; give a target (SetTarget) or an owner
  // (SetOwner) when made elsewhere and the setter reaches into an object.
  static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                     float duration);
  static TweenPtr To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                     Vector2 endValue, float duration);
  static TweenPtr To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                     Vector3 endValue, float duration);
  static TweenPtr To(std::function<Color()> getter, std::function<void(const Color&)> setter, Color endValue,
                     float duration);
  // A float from `from` to `to`, handed to onStep at every advance.
  static TweenPtr Float(float from, float to, float duration, std::function<void(float)> onStep);
  // The alpha of a colour only; the other channels are read fresh at each step.
  static TweenPtr Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
                       float duration);

  // Transform tweens; each has the transform as its target.
  static TweenPtr Move(Transform& transform, Vector3 endValue, float duration);
  static TweenPtr LocalMove(Transform& transform, Vector3 endValue, float duration);
  static TweenPtr MoveX(Transform& transform, float endValue, float duration);
  static TweenPtr MoveY(Transform& transform, float endValue, float duration);
  static TweenPtr MoveZ(Transform& transform, float endValue, float duration);
  static TweenPtr LocalMoveX(Transform& transform, float endValue, float duration);
  static TweenPtr LocalMoveY(Transform& transform, float endValue, float duration);
  static TweenPtr LocalMoveZ(Transform& transform, float endValue, float duration);
  // Euler angles in degrees, interpolated as numbers: whole turns are kept
  // (0 to 360 about z goes all the way round).
  static TweenPtr Rotate(Transform& transform, Vector3 endEulerDegrees, float duration);
  static TweenPtr LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration);
  // The shorter way round, by spherical interpolation (Incremental loops act as Restart).
  static TweenPtr RotateQuaternion(Transform& transform, Quaternion endValue, float duration);
  static TweenPtr LocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration);
  static TweenPtr Scale(Transform& transform, Vector3 endValue, float duration);
  static TweenPtr ScaleUniform(Transform& transform, float endValue, float duration);
  // Swings the local scale (position, euler angles) away from where it is by
  // `punch` and back, `vibrato` half-swings that die away; elasticity 0..1 is
  // how far the swings go past the start in the other direction. Ends where it
  // began. The tween's ease (quadratic out unless set) runs along the swings' time.
  static TweenPtr PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static TweenPtr PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
  static TweenPtr PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
  // The punch shape itself: 0 at both ends, +1 at the first peak.
  static float PunchFactor(float t, int vibrato, float elasticity);

  static SequencePtr NewSequence();

  // Kill, complete and query by id or target. Each returns how many tweens it reached.
  static int Kill(const TweenId& id, bool complete = false);
  // A number is an id, never a null target.
  static int Kill(int id, bool complete = false) { return Kill(TweenId(id), complete); }
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const Object& target, bool complete = false) { return Kill(&target, complete); }
  static int KillAll(bool complete = false);
  static int Complete(const TweenId& id, bool withCallbacks = true);
  static int Complete(int id, bool withCallbacks = true) { return Complete(TweenId(id), withCallbacks); }
  static int Complete(const Object* target, bool withCallbacks = true);
  static int Complete(const Object& target, bool withCallbacks = true) { return Complete(&target, withCallbacks); }
  // Every running tween at once; endless loops are left alone.
  static int CompleteAll(bool withCallbacks = true);
  static int Pause(const TweenId& id);
  static int Play(const TweenId& id);
  static bool IsAnimated(const TweenId& id, bool playingOnly = false);
  static bool IsAnimated(int id, bool playingOnly = false) {
    return IsAnimated(TweenId(id), playingOnly);
  }
  static bool IsAnimated(const Object* target, bool playingOnly = false);
  static bool IsAnimated(const Object& target, bool playingOnly = false) {
    return IsAnimated(&target, playingOnly);
  }
  // Active top-level tweens.
  static int ActiveCount();
  // Drops every tween without callbacks (reset handler).
  static void Clear();

  // Advances the tweens of one phase. Called by the frame only.
  static void Update(TweenPhase phase);

  // Registers a tween made outside these factories (custom value tweens).
  static void Register(const TweenPtr& tween);

 private:
  template <class Match>
  static int ForEachMatch(Match match, const std::function<void(Tween&)>& action);
};

}  // namespace engine
