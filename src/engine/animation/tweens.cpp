/*
 * Builds tweens from getter and setter functions, keeps the top-level ones in one process-wide
 * list and advances them phase by phase. The factories wrap a Transform or the caller's functions
 * in closures, and all but a refused one pass through Register, which stamps the current frame.
 * Update walks a copy of the list, advances what is due, then releases killed tweens and drops
 * killed or nested ones. The kill, complete, pause and query calls share ForEachMatch, which walks
 * a copy too, so callbacks may add or kill tweens during either walk.
 */
#include "engine/animation/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/math/scalar.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

struct Registry {
  std::vector<TweenPtr> tweens;  // top-level tweens in creation order
  // Depth of Update calls in progress, counted rather than flagged so that a nested call ending
  // does not look like the outermost one ending. Clear reads it to decide who releases the tweens.
  int updating = 0;
};

// Built on first use, so a call made while other statics are still being initialised finds a ready
// list.
Registry& Reg() {
  static Registry registry;
  return registry;
}

// Every reset starts without tweens.
const bool resetRegistered = [] {
  Lifecycle::AddResetHandler([] { Tweens::Clear(); });
  return true;
}();

// An empty `start` leaves the starting value to the getter; Float is the one caller here that
// passes a start, and so needs no getter. The tween is in the list before the caller chains
// SetTarget on it, which works because it does not advance in the frame it was made.
template <class T>
std::shared_ptr<ValueTween<T>> Make(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter,
                                    std::optional<T> start, T end, float duration,
                                    typename ValueTween<T>::Shape shape = {}) {
  auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), start, end, duration,
                                               std::move(shape));
  Tweens::Register(tween);
  return tween;
}

// What a factory hands back for unusable arguments: a valid tween that is already dead.
TweenPtr Refused(std::string_view what) {
  Log::Error(std::string(what) + ": no getter or setter; nothing to tween");
  // Never registered, and killed before it is returned, so callers can go on chaining calls on a
  // non-null pointer while nothing is ever advanced.
  auto tween = std::make_shared<ValueTween<float>>(nullptr, nullptr, 0.0f, 0.0f, 0.0f);
  tween->Kill();
  return tween;
}

template <class T>
TweenPtr MakeTo(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                std::string_view what) {
  if (!getter || !setter) return Refused(what);
  return Make<T>(std::move(getter), std::move(setter), std::nullopt, end, duration);
}

// Animates one component and leaves the other two to whoever else moves them, so a MoveX and a
// MoveY can run on one transform together.
TweenPtr AxisMove(Transform& transform, int axis, bool local, float end, float duration) {
  Transform* tr = &transform;
  auto tween = Make<float>(
      [tr, axis, local] { return (local ? tr->localPosition() : tr->position())[axis]; },
      [tr, axis, local](const float& v) {
        // Read again at each step rather than kept from the start: with the position now at (3, 5,
        // 0), axis 1 and v = 7 it writes (3, 7, 0), even if x was 1 when the tween began.
        Vector3 p = local ? tr->localPosition() : tr->position();
        p[axis] = v;
        if (local)
          tr->SetLocalPosition(p);
        else
          tr->SetPosition(p);
      },
      std::nullopt, end, duration);
  // The closures hold a raw pointer, so the target is what lets Update drop the tween once the
  // transform is gone. It also makes the tween reachable through Kill and Complete by target.
  return tween->SetTarget(tr);
}

// The end value slot carries the punch amount here, not a place to arrive at; the shape function
// turns it into an offset from the start. `get` and `set` are plain function pointers, so they can
// be copied into the closures without lifetime concerns.
TweenPtr Punch(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity,
               Vector3 (*get)(const Transform&), void (*set)(Transform&, const Vector3&)) {
  Transform* tr = &transform;
  auto tween = Make<Vector3>([tr, get] { return get(*tr); }, [tr, set](const Vector3& v) { set(*tr, v); },
                             std::nullopt, punch, duration,
                             [vibrato, elasticity](const Vector3& start, const Vector3& amount, float e) {
                               // With a start of 1, an amount of 0.2 and a factor of -0.5 this
                               // gives 0.9. A factor of 0 gives the start back, which is how a
                               // punch ends where it began.
                               return start + amount * Tweens::PunchFactor(e, vibrato, elasticity);
                             });
  return tween->SetTarget(tr);
}

// `drawn` points (raw or shared) at anything with color() and SetColor(Color);
// the tween dies with `target`.
}  // namespace

// ---- factories ---------------------------------------------------------------

TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration) {
  // Has to be tested before wrapping: the lambda below is never empty, so MakeTo would accept it
  // and the first step would call an empty function.
  if (!setter) return Refused("Tweens.To");
  return MakeTo<float>(std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, endValue,
                       duration, "Tweens.To");
}

TweenPtr Tweens::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, Vector2 endValue,
                    float duration) {
  return MakeTo<Vector2>(std::move(getter), std::move(setter), endValue, duration, "Tweens.To");
}

TweenPtr Tweens::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, Vector3 endValue,
                    float duration) {
  return MakeTo<Vector3>(std::move(getter), std::move(setter), endValue, duration, "Tweens.To");
}

TweenPtr Tweens::To(std::function<Color()> getter, std::function<void(const Color&)> setter, Color endValue,
                    float duration) {
  return MakeTo<Color>(std::move(getter), std::move(setter), endValue, duration, "Tweens.To");
}

TweenPtr Tweens::Float(float from, float to, float duration, std::function<void(float)> onStep) {
  ValueTween<float>::Setter setter;
  // Without onStep the setter stays empty instead of wrapping an empty function, so the tween can
  // serve as a plain timer.
  if (onStep) setter = [step = std::move(onStep)](const float& v) { step(v); };
  return Make<float>(nullptr, std::move(setter), from, to, duration);
}

TweenPtr Tweens::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
                      float duration) {
  if (!getter || !setter) return Refused("Tweens.Fade");
  // Both closures need the getter, so they share one copy; a getter that keeps state of its own
  // then sees the calls from both.
  auto get = std::make_shared<std::function<Color()>>(std::move(getter));
  return Make<float>([get] { return (*get)().a; },
                     [get, set = std::move(setter)](const float& alpha) {
                       Color c = (*get)();
                       c.a = alpha;
                       set(c);
                     },
                     std::nullopt, endAlpha, duration);
}

TweenPtr Tweens::Move(Transform& transform, Vector3 endValue, float duration) {
  Transform* tr = &transform;
  return Make<Vector3>([tr] { return tr->position(); }, [tr](const Vector3& v) { tr->SetPosition(v); },
                       std::nullopt, endValue, duration)
      ->SetTarget(tr);
}

TweenPtr Tweens::LocalMove(Transform& transform, Vector3 endValue, float duration) {
  Transform* tr = &transform;
  return Make<Vector3>([tr] { return tr->localPosition(); }, [tr](const Vector3& v) { tr->SetLocalPosition(v); },
                       std::nullopt, endValue, duration)
      ->SetTarget(tr);
}

// The axis numbers 0, 1 and 2 select x, y and z; the flag chooses local over world position.
TweenPtr Tweens::MoveX(Transform& transform, float endValue, float duration) {
  return AxisMove(transform, 0, false, endValue, duration);
}
TweenPtr Tweens::MoveY(Transform& transform, float endValue, float duration) {
  return AxisMove(transform, 1, false, endValue, duration);
}
TweenPtr Tweens::MoveZ(Transform& transform, float endValue, float duration) {
  return AxisMove(transform, 2, false, endValue, duration);
}
TweenPtr Tweens::LocalMoveX(Transform& transform, float endValue, float duration) {
  return AxisMove(transform, 0, true, endValue, duration);
}
TweenPtr Tweens::LocalMoveY(Transform& transform, float endValue, float duration) {
  return AxisMove(transform, 1, true, endValue, duration);
}
TweenPtr Tweens::LocalMoveZ(Transform& transform, float endValue, float duration) {
  return AxisMove(transform, 2, true, endValue, duration);
}

// Each angle runs straight from the number read to the number given: a start read as 350 with an
// end of 10 turns back through 340 degrees, where RotateQuaternion would turn 20.
TweenPtr Tweens::Rotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
  Transform* tr = &transform;
  return Make<Vector3>([tr] { return tr->eulerAngles(); }, [tr](const Vector3& v) { tr->SetEulerAngles(v); },
                       std::nullopt, endEulerDegrees, duration)
      ->SetTarget(tr);
}

TweenPtr Tweens::LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
  Transform* tr = &transform;
  return Make<Vector3>([tr] { return tr->localEulerAngles(); },
                       [tr](const Vector3& v) { tr->SetLocalEulerAngles(v); }, std::nullopt, endEulerDegrees,
                       duration)
      ->SetTarget(tr);
}

TweenPtr Tweens::RotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
  Transform* tr = &transform;
  return Make<Quaternion>([tr] { return tr->rotation(); }, [tr](const Quaternion& q) { tr->SetRotation(q); },
                          std::nullopt, endValue, duration)
      ->SetTarget(tr);
}

TweenPtr Tweens::LocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
  Transform* tr = &transform;
  return Make<Quaternion>([tr] { return tr->localRotation(); },
                          [tr](const Quaternion& q) { tr->SetLocalRotation(q); }, std::nullopt, endValue, duration)
      ->SetTarget(tr);
}

TweenPtr Tweens::Scale(Transform& transform, Vector3 endValue, float duration) {
  Transform* tr = &transform;
  return Make<Vector3>([tr] { return tr->localScale(); }, [tr](const Vector3& v) { tr->SetLocalScale(v); },
                       std::nullopt, endValue, duration)
      ->SetTarget(tr);
}

TweenPtr Tweens::ScaleUniform(Transform& transform, float endValue, float duration) {
  // Only the end is uniform. Each axis runs from its own start, so (1, 2, 1) going to 3 passes (2,
  // 2.5, 2) at the halfway value.
  return Scale(transform, {endValue, endValue, endValue}, duration);
}

TweenPtr Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  // These lambdas must stay without captures, or they no longer convert to the function pointers
  // Punch takes.
  return Punch(
      transform, punch, duration, vibrato, elasticity, [](const Transform& t) { return t.localScale(); },
      [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

TweenPtr Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
  return Punch(
      transform, punch, duration, vibrato, elasticity, [](const Transform& t) { return t.localPosition(); },
      [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

TweenPtr Tweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
  return Punch(
      transform, punch, duration, vibrato, elasticity, [](const Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}

// Splits t into equal half-swings, each a half sine, alternating in direction and shrinking step
// by step. With vibrato 4 and elasticity 0.5, t = 0.125 is the first peak, +1; t = 0.375 gives
// phase 1.5, so swing 1, height 1, direction -0.5 and decay 0.75, hence -0.375.
float Tweens::PunchFactor(float t, int vibrato, float elasticity) {
  // Written as !(t > 0) so that NaN also gives 0. The exact 0 from t = 1 on makes the last step
  // land on the start value without a rounding remainder.
  if (!(t > 0) || t >= 1) return 0;
  // Zero or a negative vibrato counts as one swing, which also keeps the division below away from
  // zero.
  const int halfSwings = std::max(1, vibrato);
  const float phase = t * static_cast<float>(halfSwings);
  const float swing = std::floor(phase);
  // Falls to zero at each swing boundary, so the change of direction and decay there causes no
  // visible jump.
  const float height = std::sin(math::kPi * (phase - swing));
  const bool away = static_cast<int>(swing) % 2 == 0;
  // Elasticity scales the odd swings alone; at 0 the value rests at the start during them.
  const float direction = away ? 1.0f : -math::Clamp01(elasticity);
  // Constant within a swing: with four of them the peaks are scaled by 1, 0.75, 0.5 and 0.25.
  const float decay = 1.0f - swing / static_cast<float>(halfSwings);
  return direction * height * decay;
}

// Tweens added to the sequence were registered on their own first. Once they have a parent, Update
// and ForEachMatch skip them, and the next sweep takes them off the list.
SequencePtr Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  Register(sequence);
  return sequence;
}

// ---- registry ----------------------------------------------------------------

void Tweens::Register(const TweenPtr& tween) {
  if (!tween) return;
  (void)resetRegistered;
  // Made during a frame: the first advance is in the next frame.
  tween->createdFrame = Time::frameCount();
  // Duplicates are not filtered, so register a tween once: listed twice, it would advance twice in
  // its phase.
  Reg().tweens.push_back(tween);
}

void Tweens::Update(TweenPhase phase) {
  Registry& reg = Reg();
  const int64_t frame = Time::frameCount();
  // The copied pointers keep each tween alive and the loop valid while callbacks register, kill or
  // clear. Tweens added meanwhile are not in it.
  const std::vector<TweenPtr> snapshot = reg.tweens;
  ++reg.updating;
  for (const TweenPtr& tween : snapshot) {
    Tween& t = *tween;
    // Tested inside the loop because a callback of an earlier tween may have killed or nested this
    // one since the copy was made.
    if (t.killed || t.parent || t.phase != phase) continue;
    // Comes before the playing test, so paused and completed tweens are also dropped when their
    // object is gone.
    if (!t.GuardsAlive()) {
      t.KillInternal(false);  // safe mode: its object is gone, so no callbacks
      continue;
    }
    if (!t.playing || t.completed || t.createdFrame == frame) continue;
    // Left until the first advance, when the chained SetTarget or SetOwner has had its chance to
    // run, and done once per tween so the log is not flooded.
    if (!t.guardChecked) {
      t.guardChecked = true;
      if (!t.HasLifeGuard() && t.CallsOut())
        Log::Warning(
            "Tweens: a tween with a setter or callback has neither target nor owner, so nothing stops it when "
            "what it reaches is destroyed (SetTarget or SetOwner)");
    }
    t.Advance(t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  --reg.updating;
  // Waits for the end of the loop because a tween can be killed by a callback running inside its
  // own Advance. The copy holds all phases, so tweens killed since the last update go here too.
  for (const TweenPtr& tween : snapshot)
    if (tween->killed) tween->Release();
  // Sweeps the live list, not the copy, so tweens registered during the loop stay.
  std::erase_if(reg.tweens, [](const TweenPtr& t) { return t->killed || t->parent; });
}

void Tweens::Clear() {
  Registry& reg = Reg();
  // Emptied before anything is killed, so whatever registers from here on lands in a fresh list
  // and is not lost.
  auto all = std::move(reg.tweens);
  reg.tweens.clear();
  for (const TweenPtr& tween : all) tween->KillInternal(false);
  // During an update its snapshot releases them once the loop is done.
  if (reg.updating == 0)
    for (const TweenPtr& tween : all) tween->Release();
}

// Returns the number of tweens that matched, whether or not the action changed them. Killed tweens
// remain listed until the next sweep, hence the test for them; it is repeated per tween because an
// earlier action may have killed a later one.
template <class Match>
int Tweens::ForEachMatch(Match match, const std::function<void(Tween&)>& action) {
  const std::vector<TweenPtr> snapshot = Reg().tweens;
  int count = 0;
  for (const TweenPtr& tween : snapshot) {
    if (tween->killed || tween->parent || !match(*tween)) continue;
    action(*tween);
    ++count;
  }
  return count;
}

namespace {

// Holds the id by reference, so the predicate must not outlive the call that made it. An unset id
// matches nothing, rather than every tween without one.
auto ById(const TweenId& id) {
  return [&id](const Tween& t) { return id.IsSet() && t.Id() == id; };
}

// A null target matches nothing, so tweens without a target are not caught by accident.
auto ByTarget(const Object* target) {
  return [target](const Tween& t) { return target && t.Target() == target; };
}

void KillOne(Tween& t, bool complete) {
  // A tween whose object is gone still goes, but silently.
  if (t.IsActive())
    t.Kill(complete);
  else
    t.Kill(false);
}

}  // namespace

int Tweens::Kill(const TweenId& id, bool complete) {
  return ForEachMatch(ById(id), [complete](Tween& t) { KillOne(t, complete); });
}

int Tweens::Kill(const Object* target, bool complete) {
  return ForEachMatch(ByTarget(target), [complete](Tween& t) { KillOne(t, complete); });
}

int Tweens::KillAll(bool complete) {
  return ForEachMatch([](const Tween&) { return true; }, [complete](Tween& t) { KillOne(t, complete); });
}

// A negative loop count means endless: such a tween has no end to jump to, so it is neither
// completed nor counted.
int Tweens::Complete(const TweenId& id, bool withCallbacks) {
  return ForEachMatch([&](const Tween& t) { return ById(id)(t) && t.Loops() >= 0; },
                      [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

int Tweens::Complete(const Object* target, bool withCallbacks) {
  return ForEachMatch([&](const Tween& t) { return ByTarget(target)(t) && t.Loops() >= 0; },
                      [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

// Unlike the versions by id or target, this leaves out tweens already complete, so they do not add
// to the count.
int Tweens::CompleteAll(bool withCallbacks) {
  return ForEachMatch([](const Tween& t) { return t.Loops() >= 0 && t.IsActive() && !t.IsComplete(); },
                      [withCallbacks](Tween& t) { t.Complete(withCallbacks); });
}

int Tweens::Pause(const TweenId& id) {
  return ForEachMatch(ById(id), [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const TweenId& id) {
  return ForEachMatch(ById(id), [](Tween& t) { t.Play(); });
}

// Counts matches with an action that does nothing. Unless playingOnly is set, a paused tween still
// counts as animated.
bool Tweens::IsAnimated(const TweenId& id, bool playingOnly) {
  return ForEachMatch([&](const Tween& t) { return ById(id)(t) && t.IsActive() && (!playingOnly || t.IsPlaying()); },
                      [](Tween&) {}) > 0;
}

bool Tweens::IsAnimated(const Object* target, bool playingOnly) {
  return ForEachMatch(
             [&](const Tween& t) {
               return ByTarget(target)(t) && t.IsActive() && (!playingOnly || t.IsPlaying());
             },
             [](Tween&) {}) > 0;
}

int Tweens::ActiveCount() {
  return ForEachMatch([](const Tween& t) { return t.IsActive(); }, [](Tween&) {});
}

}  // namespace engine
