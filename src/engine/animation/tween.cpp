/*
 * Moves a play head through a delay and one or more passes and turns its position into values.
 * Advance and Complete both set an absolute elapsed time through GotoElapsed, which starts the
 * tween on first use, splits the move into passes and gives them to ApplyPass; ValueTween eases
 * the position there and calls its setter. Callbacks may kill or rewind the tween in the middle of
 * a move, so the head rechecks the life guards and `generation` before it stores a position. A
 * tween with a parent refuses control calls, because its sequence drives it.
 */
#include "engine/animation/tween.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/world/component.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/math/scalar.h"
#include "engine/world/time.h"
#include "engine/animation/tween_sequence.h"

namespace engine {
namespace {

constexpr double kEps = Time::kTolerance;
// A frame that spans more passes than this skips the oldest (their callbacks
// included) instead of running thousands of passes.
constexpr int64_t kMaxPassesPerStep = 64;

// NaN, infinite and negative times become 0, so the arithmetic on the play head starts from finite
// numbers.
double Sanitize(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

Tween::Tween() {
  // A behaviour that is current at construction becomes the owner, and GuardsAlive turns false
  // once its token is dead. SetOwner(nullptr) removes that tie.
  if (const Behaviour* running = RunningBehaviour::Current()) {
    owner = running;
    ownerToken = running->Token();
  }
}

// ---- settings ----------------------------------------------------------------

TweenPtr Tween::SetEase(Ease value, float overshootValue) {
  ease = value;
  overshoot = std::isfinite(overshootValue) ? overshootValue : EaseFunctions::kDefaultOvershoot;
  // EaseAt prefers a curve when there is one, so an old curve would hide the ease just set.
  easeCurve.reset();
  // Gives null, where shared_from_this would throw, if no shared pointer owns the tween.
  return weak_from_this().lock();
}

TweenPtr Tween::SetEase(AnimationCurve curve) {
  easeCurve = std::move(curve);
  return weak_from_this().lock();
}

TweenPtr Tween::SetDelay(float seconds) {
  if (!RefuseWhenNested("SetDelay")) delay = Sanitize(seconds);
  return weak_from_this().lock();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
  if (!RefuseWhenNested("SetLoops")) {
    // Loops is never 0: any negative count becomes -1 for endless, and 0 becomes 1.
    loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType = type;
  }
  return weak_from_this().lock();
}

TweenPtr Tween::SetId(TweenId value) {
  id = std::move(value);
  return weak_from_this().lock();
}

TweenPtr Tween::SetTarget(const Object* target) {
  targetPtr = target;
  // The cast is done now, while the target can be examined; CallbackOwner later uses the result
  // only if the token is alive.
  targetBehaviour = dynamic_cast<const Behaviour*>(target);
  targetToken = target ? target->Token() : nullptr;
  return weak_from_this().lock();
}

TweenPtr Tween::SetOwner(const Behaviour* value) {
  owner = value;
  ownerToken = value ? value->Token() : nullptr;
  return weak_from_this().lock();
}

TweenPtr Tween::BindTo(const Object* owner) {
  // Bindings add up, and the death of any one of them ends the tween.
  if (owner) ownerTokens.push_back(owner->Token());
  return weak_from_this().lock();
}

TweenPtr Tween::SetUnscaledTime(bool unscaledTime) {
  unscaled = unscaledTime;
  return weak_from_this().lock();
}

TweenPtr Tween::SetLatePhase(bool late) {
  phase = late ? TweenPhase::Late : TweenPhase::Normal;
  return weak_from_this().lock();
}

TweenPtr Tween::SetKillOnComplete(bool value) {
  killOnComplete = value;
  return weak_from_this().lock();
}

TweenPtr Tween::SetRelative(bool value) {
  relative = value;
  return weak_from_this().lock();
}

TweenPtr Tween::From() {
  Log::Warning("From: only value tweens can run from a value");
  return weak_from_this().lock();
}

TweenPtr Tween::OnStart(Callback callback) {
  onStart = std::move(callback);
  return weak_from_this().lock();
}
TweenPtr Tween::OnUpdate(Callback callback) {
  onUpdate = std::move(callback);
  return weak_from_this().lock();
}
TweenPtr Tween::OnComplete(Callback callback) {
  onComplete = std::move(callback);
  return weak_from_this().lock();
}
TweenPtr Tween::OnKill(Callback callback) {
  onKill = std::move(callback);
  return weak_from_this().lock();
}

// ---- control -----------------------------------------------------------------

void Tween::Pause() {
  if (!RefuseWhenNested("Pause")) playing = false;
}

void Tween::Play() {
  if (!RefuseWhenNested("Play")) playing = true;
}

void Tween::Restart(bool includeDelay) {
  if (RefuseWhenNested("Restart")) return;
  if (killed) {
    Log::Warning("Restart: the tween was killed");
    return;
  }
  RewindState();
  // Starting at the delay makes the next advance count straight into the first pass; with a delay
  // of 1, elapsed starts at 1.
  elapsed = includeDelay ? 0 : delay;
  playing = true;
}

void Tween::Rewind() {
  if (RefuseWhenNested("Rewind") || killed) return;
  RewindState();
  playing = false;
}

void Tween::Kill(bool complete) {
  if (RefuseWhenNested("Kill") || killed) return;
  // Complete may already have killed the tween through killOnComplete, hence the second check. For
  // an endless tween it does nothing and the kill still follows.
  if (complete && GuardsAlive()) Complete(true);
  if (!killed) KillInternal(GuardsAlive());
}

void Tween::Complete(bool withCallbacks) {
  if (RefuseWhenNested("Complete") || killed || loops < 0) return;
  if (!GuardsAlive()) {
    KillInternal(false);
    return;
  }
  // With a delay of 1, a duration of 2 and 3 loops this goes to 7.
  GotoElapsed(delay + duration * loops, withCallbacks);
  if (!killed && completed) AfterCompleted(withCallbacks);
}

// Leaves `started` alone, so a rewound tween plays again without another Startup or OnStart.
void Tween::RewindState() {
  elapsed = 0;
  pass = 0;
  passLocal = 0;
  passFresh = true;
  completed = false;
  // Tells a GotoElapsed still running further up the stack that its position is out of date and
  // must not be stored.
  ++generation;
}

void Tween::KillInternal(bool callbacks) {
  if (killed) return;
  // Set before the children and OnKill run, so a Kill from inside them returns at once.
  killed = true;
  playing = false;
  KillChildren();
  if (callbacks) Fire(onKill, "tween OnKill");
}

// More than a query: if a guard has died, this kills the tween without calling OnKill.
bool Tween::Halted() {
  if (killed) return true;
  if (GuardsAlive()) return false;
  KillInternal(false);
  return true;
}

void Tween::AfterCompleted(bool callbacks) {
  if (killOnComplete)
    KillInternal(callbacks && GuardsAlive());
  else
    playing = false;
}

// Frees whatever the callbacks captured, which may include a pointer that keeps this tween alive.
void Tween::Release() {
  onStart = nullptr;
  onUpdate = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
}

// ---- values ------------------------------------------------------------------

bool Tween::SetValuesImpl(const TweenValue*, const TweenValue*, bool) {
  Log::Warning("SetValues: a sequence has no values of its own");
  return false;
}

TweenPtr Tween::SetStartValue(TweenValue start, float newDuration) {
  if (!killed && SetValuesImpl(&start, nullptr, false)) {
    // A negative duration keeps the current one. A nested tween takes the new values but not a new
    // duration.
    if (newDuration >= 0 && !RefuseWhenNested("SetStartValue duration")) duration = Sanitize(newDuration);
    // The qualified call skips ValueTween's override, so the setter is not called here and the new
    // values appear on the next move.
    Tween::RewindState();
  }
  return weak_from_this().lock();
}

TweenPtr Tween::SetEndValue(TweenValue end, float newDuration, bool restartFromCurrent) {
  if (!killed && SetValuesImpl(nullptr, &end, restartFromCurrent)) {
    if (newDuration >= 0 && !RefuseWhenNested("SetEndValue duration")) duration = Sanitize(newDuration);
    Tween::RewindState();
  }
  return weak_from_this().lock();
}

TweenPtr Tween::SetValues(TweenValue start, TweenValue end, float newDuration) {
  if (!killed && SetValuesImpl(&start, &end, false)) {
    if (newDuration >= 0 && !RefuseWhenNested("SetValues duration")) duration = Sanitize(newDuration);
    Tween::RewindState();
  }
  return weak_from_this().lock();
}

// ---- queries -----------------------------------------------------------------

bool Tween::GuardsAlive() const {
  // A sequence outlives its unkilled children (it kills them as it goes), so
  // the parent is there to ask.
  for (const Tween* t = this; t; t = t->killed ? nullptr : t->parent) {
    // Going up through the parents makes a child end with the guards of any sequence around it.
    if (t->targetToken && !t->targetToken->alive) return false;
    if (t->ownerToken && !t->ownerToken->alive) return false;
    for (const auto& token : t->ownerTokens)
      if (!token->alive) return false;
  }
  return true;
}

bool Tween::HasLifeGuard() const { return targetToken || ownerToken || !ownerTokens.empty(); }

bool Tween::CallsOut() const { return onStart || onUpdate || onComplete || onKill; }

const Behaviour* Tween::Owner() const { return ownerToken && ownerToken->alive ? owner : nullptr; }

const Behaviour* Tween::CallbackOwner() const {
  for (const Tween* t = this; t; t = t->killed ? nullptr : t->parent) {
    // The nearest one wins: the tween's own owner, then its target if that is a behaviour, then
    // the same for its parent.
    if (const Behaviour* b = t->Owner()) return b;
    if (t->targetBehaviour && t->targetToken->alive) return t->targetBehaviour;
  }
  return nullptr;
}

bool Tween::IsActive() const { return !killed && GuardsAlive(); }

bool Tween::IsPlaying() const { return IsActive() && playing && !completed; }

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(duration);
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(duration * loops);
}

float Tween::Elapsed(bool includeLoops) const {
  if (!started) return 0;
  // Time within the pass is not mirrored, so it also counts up while a yoyo runs back.
  if (!includeLoops) return static_cast<float>(passLocal);
  double played = elapsed - delay;
  if (loops > 0) played = std::min(played, duration * loops);
  return static_cast<float>(std::max(0.0, played));
}

int Tween::CompletedLoops() const {
  // At the end, `pass` stays at the last index, loops - 1, so the flag is needed to report the
  // full count.
  if (completed) return loops;
  return static_cast<int>(std::min<int64_t>(pass, std::numeric_limits<int>::max()));
}

// An endless tween counts as one pass. A delay of 0.5 with 3 loops of 2 seconds spans 6.5.
double Tween::SpanInSequence() const { return delay + duration * (loops < 1 ? 1 : loops); }

float Tween::EaseAt(double local) const {
  // An instant tween is at its end value; this also avoids dividing by zero.
  const float fraction = duration > 0 ? static_cast<float>(std::clamp(local / duration, 0.0, 1.0)) : 1.0f;
  if (easeCurve) return EaseFunctions::Evaluate(*easeCurve, fraction);
  return EaseFunctions::Evaluate(ease, fraction, overshoot);
}

void Tween::Fire(const Callback& callback, std::string_view what) {
  if (!callback) return;
  // A copy, so a callback that replaces itself (or kills the tween) runs to its end.
  Callback call = callback;
  RunGameCode(what, [&] { call(); });
}

bool Tween::RefuseWhenNested(std::string_view what) const {
  if (!parent) return false;
  Log::Warning(std::string(what) + ": the tween is driven by its sequence; ignored");
  return true;
}

// ---- the play head -----------------------------------------------------------

void Tween::Advance(double dt) {
  GotoElapsed(elapsed + dt, true);
  if (!killed && completed) AfterCompleted(true);
}

void Tween::GotoElapsed(double to, bool callbacks) {
  if (killed) return;
  // Written as a negated test so that NaN goes to 0 along with negative times.
  if (!(to >= 0)) to = 0;
  elapsed = to;
  double t = to - delay;
  if (t < -kEps) {
    // Moved back into the delay (a sequence going backwards): show the start.
    if (started && (pass != 0 || passLocal > 0 || completed)) {
      ApplyPass(0, passLocal, 0, false, callbacks);
      pass = 0;
      passLocal = 0;
      completed = false;
    }
    return;
  }
  if (t < 0) t = 0;
  if (!started) {
    started = true;
    Startup();
    pass = 0;
    passLocal = 0;
    passFresh = true;
    const uint32_t before = generation;
    if (callbacks) Fire(onStart, "tween OnStart");
    // OnStart may have killed or rewound the tween; the move then stops before it applies a pass.
    if (Halted() || generation != before) return;
  }

  int64_t newPass;
  double newLocal;
  bool reachedEnd = false;
  // The slack lets a sum of frame times that rounds just short of the end still finish. The end is
  // the last pass at full length, not the start of one more.
  if (loops > 0 && t >= duration * loops - kEps) {
    newPass = loops - 1;
    newLocal = duration;
    reachedEnd = true;
  } else if (duration <= kEps) {
    // Endless and instant: one pass per move, never a spin.
    newPass = pass + 1;
    newLocal = duration;
  } else {
    // With a duration of 2, t = 5 gives pass 2 at local time 1. Within the slack below a boundary
    // the next pass begins, and the clamp lifts its slightly negative remainder to 0.
    const double p = std::floor((t + kEps) / duration);
    // Converting a double too large for int64_t is undefined, so the count is capped first.
    newPass = p > 4e18 ? static_cast<int64_t>(4e18) : static_cast<int64_t>(p);
    newLocal = std::clamp(t - p * duration, 0.0, duration);
  }

  // Odd yoyo passes run backwards: with a duration of 2, local time 0.5 becomes 1.5.
  const auto mirror = [this](int64_t p, double local) {
    return loopType == LoopType::Yoyo && (p & 1) ? duration - local : local;
  };
  const uint32_t before = generation;
  const auto interrupted = [&] { return Halted() || generation != before; };
  if (newPass == pass) {
    ApplyPass(pass, mirror(pass, passLocal), mirror(pass, newLocal), passFresh, callbacks);
  } else if (newPass > pass) {
    // A move from pass 0 to pass 2 finishes pass 0, plays pass 1 in full and then enters pass 2,
    // so what happens at the pass ends is not skipped.
    ApplyPass(pass, mirror(pass, passLocal), mirror(pass, duration), passFresh, callbacks);
    int64_t p = pass + 1;
    // Going from pass 0 to pass 100, p jumps from 1 to 36, and 64 full passes run before the last
    // one.
    if (newPass - p > kMaxPassesPerStep) p = newPass - kMaxPassesPerStep;
    for (; p < newPass && !interrupted(); ++p) ApplyPass(p, mirror(p, 0), mirror(p, duration), true, callbacks);
    if (!interrupted()) ApplyPass(newPass, mirror(newPass, 0), mirror(newPass, newLocal), true, callbacks);
  } else {
    // Backwards, the new pass is entered from its end and the passes between are not replayed.
    ApplyPass(newPass, mirror(newPass, duration), mirror(newPass, newLocal), false, callbacks);
  }
  // A rewind in a callback has already set its own position, which the lines below would
  // overwrite.
  if (interrupted()) return;
  pass = newPass;
  passLocal = newLocal;
  passFresh = false;

  if (callbacks) Fire(onUpdate, "tween OnUpdate");
  if (interrupted()) return;
  if (!reachedEnd) {
    // Moving back off the end lets OnComplete fire again on the next arrival.
    completed = false;
  } else if (!completed) {
    // Set before the callback, so OnComplete sees a finished tween and staying at the end does not
    // fire it again.
    completed = true;
    if (callbacks) Fire(onComplete, "tween OnComplete");
  }
}

// ---- value tweens ------------------------------------------------------------

namespace {

// Unclamped throughout, because the back eases give fractions below 0 and above 1.
template <class T>
T Lerp(const T& a, const T& b, float e) {
  if constexpr (std::is_same_v<T, float>) {
    return a + (b - a) * e;
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return Quaternion::SlerpUnclamped(a, b, e);
  } else {
    return T::LerpUnclamped(a, b, e);
  }
}

template <class T>
T Offset(const T& start, const T& by) {
  if constexpr (std::is_same_v<T, Quaternion>) {
    // Rotations are combined by multiplying, start first, not by adding.
    return start * by;
  } else {
    return start + by;
  }
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter get, Setter set, std::optional<T> start, T end, float seconds, Shape valueShape)
    : getter(std::move(get)), setter(std::move(set)), shape(std::move(valueShape)), endInput(end) {
  duration = Sanitize(seconds);
  if (start) {
    startValue = *start;
    startGiven = true;
  }
}

template <class T>
T ValueTween<T>::EndValue() const {
  // Worked out on each use, so a relative end follows a start value read later in Startup.
  return relative ? Offset(startValue, endInput) : endInput;
}

template <class T>
TweenPtr ValueTween<T>::From() {
  if (IsStarted()) {
    Log::Warning("From: the tween has already started");
    return weak_from_this().lock();
  }
  // Swaps the ends: with a current value of 10 and an end of 3 the tween runs from 3 to 10, or
  // from 13 to 10 if relative. The start is set at once, so the old value does not show until the
  // first move.
  T current = startValue;
  if (getter) RunGameCode("tween getter", [&] { current = getter(); });
  const T fromValue = relative ? Offset(current, endInput) : endInput;
  endInput = current;
  // The end is now an absolute value; left relative, it would be added to the start again.
  relative = false;
  startValue = fromValue;
  startGiven = true;
  Set(fromValue);
  return weak_from_this().lock();
}

template <class T>
void ValueTween<T>::Startup() {
  // The getter is read on the first move after the delay, so the tween starts from the value as it
  // is then.
  if (startGiven || !getter) return;
  RunGameCode("tween getter", [&] { startValue = getter(); });
}

template <class T>
T ValueTween<T>::ValueAt(int64_t passIndex, double local) const {
  T from = startValue;
  T to = EndValue();
  // Each incremental pass continues from the last: from 0 to 5, pass 2 runs from 10 to 15.
  // Quaternions are left out and repeat the same turn.
  if constexpr (!std::is_same_v<T, Quaternion>) {
    if (loopType == LoopType::Incremental && passIndex > 0) {
      const T step = (to - from) * static_cast<float>(passIndex);
      from = from + step;
      to = to + step;
    }
  }
  const float e = EaseAt(local);
  return shape ? shape(from, to, e) : Lerp(from, to, e);
}

template <class T>
void ValueTween<T>::Set(const T& value) {
  if (setter) RunGameCode("tween setter", [&] { setter(value); });
}

template <class T>
void ValueTween<T>::ApplyPass(int64_t passIndex, double, double to, bool, bool) {
  // Only the final position of a pass matters to a value, so the other arguments are ignored.
  Set(ValueAt(passIndex, to));
}

template <class T>
void ValueTween<T>::RewindState() {
  // Puts the start value back at once; a tween that has not started has no start value to show
  // yet.
  if (IsStarted() && !Killed()) Set(ValueAt(0, 0));
  Tween::RewindState();
}

template <class T>
bool ValueTween<T>::SetValuesImpl(const TweenValue* start, const TweenValue* end, bool fromCurrent) {
  const T* newStart = start ? std::get_if<T>(start) : nullptr;
  const T* newEnd = end ? std::get_if<T>(end) : nullptr;
  // Both kinds are checked before anything is stored, so a mismatch changes neither end.
  if ((start && !newStart) || (end && !newEnd)) {
    Log::Error("SetValues: the value is not of the tween's kind");
    return false;
  }
  if (newStart) {
    startValue = *newStart;
    startGiven = true;
  } else if (fromCurrent && getter) {
    RunGameCode("tween getter", [&] { startValue = getter(); });
    startGiven = true;
  }
  if (newEnd) endInput = *newEnd;
  return true;
}

template <class T>
void ValueTween<T>::Release() {
  getter = nullptr;
  setter = nullptr;
  shape = nullptr;
  Tween::Release();
}

template <class T>
bool ValueTween<T>::CallsOut() const {
  return getter || setter || Tween::CallsOut();
}

// The member bodies are in this source file, so a value type without a line here would fail to
// link.
template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;
template class ValueTween<Quaternion>;

}  // namespace engine
