/*
 * Builds a timeline of tweens, gaps and callbacks, then plays it as one tween. The adding methods
 * pass through CanAdd, or Adopt for tweens, then lay items out with Place and Shift, which keep
 * the list sorted by start time and duration at or past the last item's end. During play,
 * ApplyPass turns a stretch of local time into eased timeline times, hands child tweens to
 * DriveChild and fires the callbacks crossed. Layout has to be finished first, since additions are
 * refused once time has run.
 */
#include "engine/animation/tween_sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/world/log.h"
#include "engine/world/time.h"

namespace engine {
namespace {

constexpr double kEps = Time::kTolerance;

// NaN, infinite and negative times become 0, so none of them can reach the sort or the duration.
double Sanitize(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

}  // namespace

// Replaces the ease set by Tween, so timeline time matches local time until SetEase is called.
Sequence::Sequence() { ease = Ease::Linear; }

Sequence::~Sequence() {
  // A child someone still holds must not point back here.
  for (Item& item : items)
    if (item.tween && item.tween->parent == this) item.tween->parent = nullptr;
}

// Null, not an exception, when no shared_ptr holds the sequence.
SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(weak_from_this().lock()); }

// The elapsed test also catches a sequence still in its delay, where IsStarted is false.
bool Sequence::CanAdd(std::string_view what) const {
  const char* reason = nullptr;
  if (Killed())
    reason = "the sequence was killed";
  else if (IsStarted() || elapsed > 0)
    reason = "the sequence is already running";
  else if (IsNested())
    reason = "the sequence is inside another sequence";
  if (!reason) return true;
  Log::Warning(std::string("Sequence.") + std::string(what) + ": " + reason + "; ignored");
  return false;
}

// On success the caller must go on to Place the tween: the destructor clears parent only for
// tweens in items. Cycles cannot form, because a sequence refuses itself and a nested one takes no
// additions.
bool Sequence::Adopt(const TweenPtr& tween, std::string_view what) {
  if (!CanAdd(what)) return false;
  const char* reason = nullptr;
  if (!tween)
    reason = "no tween";
  else if (tween.get() == this)
    reason = "a sequence cannot hold itself";
  else if (tween->killed)
    reason = "the tween was killed";
  else if (tween->parent)
    reason = "the tween is already in a sequence";
  else if (tween->started || tween->elapsed > 0)
    reason = "the tween is already running";
  if (reason) {
    Log::Warning(std::string("Sequence.") + std::string(what) + ": " + reason + "; ignored");
    return false;
  }
  // Has to happen before the caller measures SpanInSequence to lay the tween out.
  if (tween->loops < 0) {
    Log::Warning("Sequence: an endless loop inside a sequence plays once");
    tween->loops = 1;
  }
  tween->parent = this;
  return true;
}

void Sequence::Place(double start, Item item, bool prepend) {
  item.start = start;
  const double end = start + (item.tween ? item.tween->SpanInSequence() : 0.0);
  if (prepend)
    items.insert(items.begin(), std::move(item));
  else
    items.push_back(std::move(item));
  // Items run in time order; items at the same time in the order they were added.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
  // An item placed inside the timeline leaves the length alone; a 1 s tween inserted at 5 on a 3 s
  // timeline makes it 6 and leaves a gap.
  duration = std::max(duration, end);
}

// lastStart moves too, so a later Join still lines up with the same item.
void Sequence::Shift(double by) {
  for (Item& item : items) item.start += by;
  duration += by;
  lastStart += by;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
  if (Adopt(tween, "Append")) {
    // Taken before Place lengthens the timeline. After appending 2 s and 1 s tweens, lastStart is
    // 2 and duration 3; joining a 4 s tween starts it at 2 and makes duration 6.
    lastStart = duration;
    Place(duration, {0, tween, {}}, false);
  }
  return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
  if (Adopt(tween, "Join")) Place(lastStart, {0, tween, {}}, false);
  return Self();
}

SequencePtr Sequence::Prepend(const TweenPtr& tween) {
  if (Adopt(tween, "Prepend")) {
    // Room is made first, then the tween goes to the front of the list, so it also precedes items
    // that share time 0.
    Shift(tween->SpanInSequence());
    lastStart = 0;
    Place(0, {0, tween, {}}, true);
  }
  return Self();
}

SequencePtr Sequence::Insert(float atTime, const TweenPtr& tween) {
  if (Adopt(tween, "Insert")) {
    lastStart = Sanitize(atTime);
    Place(lastStart, {0, tween, {}}, false);
  }
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  // Only the length grows; lastStart stays, so a Join after the gap still goes beside the last
  // tween.
  if (CanAdd("AppendInterval")) duration += Sanitize(seconds);
  return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  if (CanAdd("PrependInterval")) Shift(Sanitize(seconds));
  return Self();
}

SequencePtr Sequence::AppendCallback(Callback callback) {
  if (CanAdd("AppendCallback")) Place(duration, {0, nullptr, std::move(callback)}, false);
  return Self();
}

SequencePtr Sequence::InsertCallback(float atTime, Callback callback) {
  if (CanAdd("InsertCallback")) Place(Sanitize(atTime), {0, nullptr, std::move(callback)}, false);
  return Self();
}

// The result can leave 0..duration when the ease overshoots. A fraction of 0.25 on a 4 s timeline
// gives 1.
double Sequence::TimelineAt(double local) const {
  if (duration <= 0) return local;
  return static_cast<double>(EaseAt(local)) * duration;
}

void Sequence::DriveChild(Tween& child, double start, double time, bool callbacks) {
  if (child.killed) return;
  if (!child.GuardsAlive()) {
    child.KillInternal(false);  // its target is gone: silent from now on
    return;
  }
  const double local = time - start;
  if (local < -kEps) {
    // Before the child's place (a rewind or a backward pass): it shows its start.
    if (child.started && !(child.passFresh && child.elapsed == 0)) child.RewindState();
    return;
  }
  // A child placed at 2 with span 3 is sent to 2 at time 4, and to 3 at time 7, so a long frame
  // still brings it to its end.
  const double clamped = std::clamp(local, 0.0, child.SpanInSequence());
  // passFresh lets a rewound child through although its position has not changed.
  if (child.started && !child.passFresh && clamped == child.elapsed) return;  // finished or unmoved
  child.GotoElapsed(clamped, callbacks);
}

void Sequence::ApplyPass(int64_t passIndex, double from, double to, bool passStart, bool callbacks) {
  // A callback or setter may kill or restart the sequence; the loops below check before each item
  // and stop, as their times no longer apply.
  const uint32_t before = Generation();
  const auto interrupted = [&] { return Halted() || Generation() != before; };
  if (passStart && passIndex > 0 && loopType != LoopType::Yoyo) {
    // A new pass from the start: children go back in reverse order, so the
    // earliest one's start value is what remains.
    for (size_t i = items.size(); i-- > 0;)
      if (items[i].tween && items[i].tween->started && !items[i].tween->killed) items[i].tween->RewindState();
  }
  // A yoyo turn is one instant: what sits there fired at the end of the last pass.
  const bool includeFrom = passStart && !(loopType == LoopType::Yoyo && passIndex > 0);
  const double a = TimelineAt(from);
  const double b = TimelineAt(to);
  // Each frame covers (a, b] forwards or [b, a) backwards, shifted by the
  // tolerance so consecutive frames never both fire the same callback.
  if (b >= a) {
    // Children are driven to b alone; a matters only for callbacks. One at 1.0 fires in the frame
    // 0.9 to 1.0 and not in 1.0 to 1.1.
    for (size_t i = 0; i < items.size() && !interrupted(); ++i) {
      Item& item = items[i];
      if (item.tween) {
        DriveChild(*item.tween, item.start, b, callbacks);
      } else if (callbacks) {
        const bool after = includeFrom ? item.start >= a - kEps : item.start > a + kEps;
        if (after && item.start <= b + kEps) Fire(item.callback, "sequence callback");
      }
    }
  } else {
    for (size_t i = items.size(); i-- > 0 && !interrupted();) {
      Item& item = items[i];
      if (item.tween) {
        DriveChild(*item.tween, item.start, b, callbacks);
      } else if (callbacks) {
        const bool earlier = includeFrom ? item.start <= a + kEps : item.start < a - kEps;
        if (earlier && item.start >= b - kEps) Fire(item.callback, "sequence callback");
      }
    }
  }
}

// Last child first: if one tween moves a value 0 to 5 and a later one 5 to 9, rewinding writes 5,
// then 0.
void Sequence::RewindState() {
  for (size_t i = items.size(); i-- > 0;)
    if (items[i].tween && items[i].tween->started && !items[i].tween->killed) items[i].tween->RewindState();
  Tween::RewindState();
}

void Sequence::KillChildren() {
  for (Item& item : items)
    if (item.tween) item.tween->KillInternal(false);
}

// Children with a target or owner are skipped, as they have something to stop them; nested
// sequences answer for their own items.
bool Sequence::CallsOut() const {
  if (Tween::CallsOut()) return true;
  for (const Item& item : items) {
    if (item.callback) return true;
    if (item.tween && !item.tween->HasLifeGuard() && item.tween->CallsOut()) return true;
  }
  return false;
}

void Sequence::Release() {
  // Emptied before the children let go of their functions, so code run by destroyed captures finds
  // no items here.
  auto released = std::move(items);
  items.clear();
  for (Item& item : released)
    if (item.tween) item.tween->Release();
  Tween::Release();
}

// The shared settings, typed for chaining.
SequencePtr Sequence::SetEase(Ease value, float overshootValue) {
  // The Tween:: prefix is needed: these methods hide the base ones, and a plain call would
  // recurse.
  Tween::SetEase(value, overshootValue);
  return Self();
}
SequencePtr Sequence::SetEase(AnimationCurve curve) {
  Tween::SetEase(std::move(curve));
  return Self();
}
SequencePtr Sequence::SetDelay(float seconds) {
  Tween::SetDelay(seconds);
  return Self();
}
SequencePtr Sequence::SetLoops(int count, LoopType type) {
  Tween::SetLoops(count, type);
  return Self();
}
SequencePtr Sequence::SetId(TweenId value) {
  Tween::SetId(std::move(value));
  return Self();
}
SequencePtr Sequence::SetTarget(const Object* target) {
  Tween::SetTarget(target);
  return Self();
}
SequencePtr Sequence::SetOwner(const Behaviour* owner) {
  Tween::SetOwner(owner);
  return Self();
}
SequencePtr Sequence::BindTo(const Object* owner) {
  Tween::BindTo(owner);
  return Self();
}
SequencePtr Sequence::SetUnscaledTime(bool unscaledTime) {
  Tween::SetUnscaledTime(unscaledTime);
  return Self();
}
SequencePtr Sequence::SetLatePhase(bool late) {
  Tween::SetLatePhase(late);
  return Self();
}
SequencePtr Sequence::SetKillOnComplete(bool value) {
  Tween::SetKillOnComplete(value);
  return Self();
}
SequencePtr Sequence::OnStart(Callback callback) {
  Tween::OnStart(std::move(callback));
  return Self();
}
SequencePtr Sequence::OnUpdate(Callback callback) {
  Tween::OnUpdate(std::move(callback));
  return Self();
}
SequencePtr Sequence::OnComplete(Callback callback) {
  Tween::OnComplete(std::move(callback));
  return Self();
}
SequencePtr Sequence::OnKill(Callback callback) {
  Tween::OnKill(std::move(callback));
  return Self();
}

}  // namespace engine
