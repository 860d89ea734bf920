#pragma once
// Tweens: a value driven from a start to an end over a duration, eased, with
// delay, loops and callbacks. Held by std::shared_ptr (tweens are never
// recycled, so a kept pointer always means the same tween). Made by the
// factories in tweens.h; sequences are in tween_sequence.h.
//
// Timing rules:
// - A tween advances once per frame in its phase: Normal (step 3, after Update)
//   or Late (step 6, after LateUpdate; camera tweens). Scaled tweens use
//   Time::deltaTime(), unscaled ones Time::unscaledDeltaTime().
// - A tween made during a frame first advances in the next frame's matching
//   phase, so even a zero-length tween completes on a later frame.
// - The start value is read from the getter when the delay has passed, just
//   before OnStart (unless a start was given). Relative end values add to it.
// - Ownership: a tween (or sequence) belongs to the behaviour whose hook,
//   message, timed call, routine step or tween callback is running when it is
//   made (RunningBehaviour); SetOwner changes that. Its callbacks, setter and
//   getter then run as that behaviour's code, so a tween made in one of them
//   belongs to it too. A tween that calls out (a setter, getter or callback)
//   with neither a target nor an owner logs one warning when it first advances:
//   nothing would stop it once the object it reaches dies.
// - Safe mode: a tween whose target or owner (SetTarget, SetOwner, BindTo) is
//   destroyed stops quietly: no setter, getter or callback of it runs after
//   that, OnComplete and OnKill included. So does a nested one, while its
//   sequence goes on; a nested tween also stops with its sequence's objects.
// - Callbacks and setters that throw are logged and end only that call.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/math/color.h"
#include "engine/animation/ease.h"
#include "engine/world/guard.h"
#include "engine/world/object.h"
#include "engine/world/running_behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

enum class LoopType {
  Restart,      // each pass runs from the start again
  Yoyo,         // passes alternate forwards and backwards
  Incremental,  // each pass continues from where the last one ended
};

enum class TweenPhase { Normal, Late };

// How tweens are found by id: a text or a number; the two never match each other.
class TweenId {
 public:
  TweenId() = default;
  TweenId(std::string text) : kind(Kind::Text), text(std::move(text)) {}
  TweenId(const char* text) : kind(Kind::Text), text(text ? text : "") {}
  TweenId(int number) : kind(Kind::Number), number(number) {}

  bool IsSet() const { return kind != Kind::None; }
  friend bool operator==(const TweenId& a, const TweenId& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::Text) return a.text == b.text;
    return a.kind == Kind::None || a.number == b.number;
  }

 private:
  enum class Kind { None, Text, Number };
  Kind kind = Kind::None;
  std::string text;
  int number = 0;
};

class Behaviour;
class Tween;
class Sequence;
class Tweens;
using TweenPtr = std::shared_ptr<Tween>;

// The value kinds a tween can drive, for the type-checked value changes below.
using TweenValue = std::variant<float, Vector2, Vector3, Color, Quaternion>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. Each returns the tween so calls chain.
  TweenPtr SetEase(Ease ease, float overshoot = EaseFunctions::kDefaultOvershoot);
  TweenPtr SetEase(AnimationCurve curve);
  TweenPtr SetDelay(float seconds);
  // loops: number of passes, -1 for endless (0 counts as 1).
  TweenPtr SetLoops(int loops, LoopType loopType = LoopType::Restart);
  TweenPtr SetId(TweenId id);
  // What Tweens::Kill/Complete/IsAnimated(target) find it by; also a life guard.
  TweenPtr SetTarget(const Object* target);
  // The behaviour the tween belongs to in place of the one it was made in: it
  // dies with it, and its callbacks run as its code. Null: no owner (a tween
  // meant to outlive its maker; give it a target).
  TweenPtr SetOwner(const Behaviour* owner);
  TweenPtr SetOwner(const Behaviour& owner) { return SetOwner(&owner); }
  // One more object the tween dies with.
  TweenPtr BindTo(const Object* owner);
  // true: runs on unscaled time (keeps going at time scale 0).
  TweenPtr SetUnscaledTime(bool unscaledTime);
  TweenPtr SetLatePhase(bool late = true);
  // false: kept after completion (can be restarted); true by default.
  TweenPtr SetKillOnComplete(bool killOnComplete);
  // The end value is added to the start value when the tween starts.
  TweenPtr SetRelative(bool relative = true);
  // Runs from the given value to the current one instead; applies the given
  // value at once. Call SetRelative before it for a relative from-value.
  virtual TweenPtr From();

  TweenPtr OnStart(Callback callback);     // once, when the delay has passed
  TweenPtr OnUpdate(Callback callback);    // after each advance
  TweenPtr OnComplete(Callback callback);  // when the last pass ends
  TweenPtr OnKill(Callback callback);      // when killed (not in safe mode or Clear)

  // Control of a top-level tween (a nested one is driven by its sequence).
  void Pause();
  void Play();
  // Back to the beginning (the delay again unless includeDelay is false) and playing.
  void Restart(bool includeDelay = true);
  // Back to the beginning, paused.
  void Rewind();
  // Ends it; with complete, first runs it to its end with callbacks.
  void Kill(bool complete = false);
  // Runs it to its end (setters, and callbacks when asked), then kills it
  // unless auto-kill is off. No effect on endless loops.
  void Complete(bool withCallbacks = true);

  // Changes of values rewind the tween (it stays playing or paused). A new
  // duration < 0 keeps the old one. A value of the wrong kind logs and changes nothing.
  // restartFromCurrent: the start value becomes the getter's value right now.
  TweenPtr SetStartValue(TweenValue start, float newDuration = -1);
  TweenPtr SetEndValue(TweenValue end, float newDuration = -1, bool restartFromCurrent = false);
  TweenPtr SetValues(TweenValue start, TweenValue end, float newDuration = -1);
  // Plain numbers (1, 0.5) are float values.
  TweenPtr SetStartValue(float start, float newDuration = -1) {
    return SetStartValue(TweenValue(start), newDuration);
  }
  TweenPtr SetEndValue(float end, float newDuration = -1, bool restartFromCurrent = false) {
    return SetEndValue(TweenValue(end), newDuration, restartFromCurrent);
  }
  TweenPtr SetValues(float start, float end, float newDuration = -1) {
    return SetValues(TweenValue(start), TweenValue(end), newDuration);
  }

  // Not killed, and its target and owners alive.
  bool IsActive() const;
  // Active, not paused and not complete.
  bool IsPlaying() const;
  bool IsComplete() const { return completed; }
  bool IsStarted() const { return started; }
  bool IsNested() const { return parent != nullptr; }
  // Without the delay; endless loops have an infinite full duration.
  float Duration(bool includeLoops = true) const;
  // Time played since the delay ended (within the current pass when !includeLoops).
  float Elapsed(bool includeLoops = true) const;
  float Delay() const { return static_cast<float>(delay); }
  int Loops() const { return loops; }
  int CompletedLoops() const;
  LoopType GetLoopType() const { return loopType; }
  Ease GetEase() const { return ease; }
  bool HasCurveEase() const { return easeCurve.has_value(); }
  const TweenId& Id() const { return id; }
  const Object* Target() const { return targetPtr; }
  // Null once the owner is destroyed, or when there is none.
  const Behaviour* Owner() const;
  bool IsUnscaled() const { return unscaled; }
  TweenPhase Phase() const { return phase; }
  bool KillsOnComplete() const { return killOnComplete; }
  bool IsRelative() const { return relative; }

 protected:
  // Belongs to the running behaviour, if any.
  Tween();

  // Value tweens read their start value here.
  virtual void Startup() {}
  // Moves within one pass from local time `from` to `to` (0..duration, already
  // mirrored for backward yoyo passes). passStart: the pass begins at `from`.
  virtual void ApplyPass(int64_t pass, double from, double to, bool passStart, bool callbacks) = 0;
  // Puts the values back at the start (when started) and resets the play state.
  virtual void RewindState();
  virtual bool SetValuesImpl(const TweenValue* start, const TweenValue* end, bool fromCurrent);
  // Marks nested tweens killed along with their sequence.
  virtual void KillChildren() {}
  // Drops the functions of a killed tween (breaks cycles through captures).
  virtual void Release();
  // Has a setter, getter or callback: code that may reach into an object.
  virtual bool CallsOut() const;
  // Has a target or an owner to die with (alive or not).
  bool HasLifeGuard() const;

  // Eased fraction of the pass at local time.
  float EaseAt(double local) const;
  void Fire(const Callback& callback, std::string_view what);
  // Runs game code of this tween (a callback, setter or getter) as its owner's
  // code, logging what it throws; skipped once the tween's objects are gone.
  template <class F>
  void RunGameCode(std::string_view what, F&& body) {
    if (!GuardsAlive()) return;
    const Behaviour* as = CallbackOwner();
    const RunningBehaviour::Scope running(as ? as : RunningBehaviour::Current());
    Guarded(what, std::forward<F>(body));
  }
  // Logs and returns true when a setting is refused because the sequence owns the tween.
  bool RefuseWhenNested(std::string_view what) const;
  bool Killed() const { return killed; }
  // Killed, or its object just died (then it is killed quietly here).
  bool Halted();
  // Changes whenever the play state is rewound, so a loop can tell that a
  // callback restarted the tween under it.
  uint32_t Generation() const { return generation; }

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;

 private:
  friend class Sequence;
  friend class Tweens;

  // Moves the play head to `to` (seconds since the start, delay included).
  void GotoElapsed(double to, bool callbacks);
  // Advances a top-level tween by one frame's delta.
  void Advance(double dt);
  void KillInternal(bool callbacks);
  void AfterCompleted(bool callbacks);
  // Its own target and owners alive, and those of the sequences it is in.
  bool GuardsAlive() const;
  // Whose code its callbacks are: its owner, else a behaviour target, else its sequence's.
  const Behaviour* CallbackOwner() const;
  double SpanInSequence() const;

  Ease ease = EaseFunctions::kDefaultEase;
  float overshoot = EaseFunctions::kDefaultOvershoot;
  std::optional<AnimationCurve> easeCurve;
  TweenId id;
  const Object* targetPtr = nullptr;
  const Behaviour* targetBehaviour = nullptr;  // the target, when it is a behaviour
  std::shared_ptr<LifeToken> targetToken;
  const Behaviour* owner = nullptr;
  std::shared_ptr<LifeToken> ownerToken;
  std::vector<std::shared_ptr<LifeToken>> ownerTokens;  // BindTo
  bool guardChecked = false;  // the warning for a tween without target or owner
  bool unscaled = false;
  TweenPhase phase = TweenPhase::Normal;
  bool killOnComplete = true;
  Callback onStart, onUpdate, onComplete, onKill;

  double elapsed = 0;  // since the start, delay included
  int64_t pass = 0;
  double passLocal = 0;  // within the pass, before yoyo mirroring
  bool passFresh = true;
  bool started = false;
  bool completed = false;
  bool killed = false;
  bool playing = true;
  Sequence* parent = nullptr;
  int64_t createdFrame = 0;
  uint32_t generation = 0;
};

// A tween of one value of type T (float, Vector2, Vector3, Color, Quaternion).
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // The value at eased progress e (e may leave 0..1 with back eases).
  using Shape = std::function<T(const T& start, const T& end, float e)>;

  // Without a getter the start must be given.
  ValueTween(Getter getter, Setter setter, std::optional<T> start, T end, float duration, Shape shape = {});

  TweenPtr From() override;

  T StartValue() const { return startValue; }
  // The end value the tween runs to (relative ends resolved once started).
  T EndValue() const;

 protected:
  void Startup() override;
  void ApplyPass(int64_t pass, double from, double to, bool passStart, bool callbacks) override;
  void RewindState() override;
  bool SetValuesImpl(const TweenValue* start, const TweenValue* end, bool fromCurrent) override;
  void Release() override;
  bool CallsOut() const override;

 private:
  T ValueAt(int64_t pass, double local) const;
  void Set(const T& value);

  Getter getter;
  Setter setter;
  Shape shape;
  T startValue{};
  T endInput{};
  bool startGiven = false;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Color>;
extern template class ValueTween<Quaternion>;

}  // namespace engine
