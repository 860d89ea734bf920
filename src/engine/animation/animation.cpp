/*
 * Plays keyframed clips and fires their events. A driver adds itself to one shared list when
 * constructed; the frame calls Animations::Update, which walks that list, and a ClipPlayer then
 * moves the play head of its enabled states, applies the pose and only afterwards fires the events
 * passed. The head is kept unwrapped: it is wrapped for sampling a pose, while events are found by
 * counting passes. Event receivers may stop, rewind or change the player midway, so its state is
 * checked again after a receiver has run.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/world/lifecycle.h"
#include "engine/world/game_object.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/math/scalar.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

// Slack for comparing play-head times, so that rounding in the summed frame times neither loses an
// event nor delays a clip's end by a frame.
constexpr double kEps = Time::kTolerance;
// A frame that spans more passes than this fires the events of the last ones only.
constexpr int64_t kMaxPassesPerStep = 1000;

// A static inside the function is built on first use, so a driver can register however early it is
// constructed.
std::vector<Ref<AnimationDriver>>& Drivers() {
  static std::vector<Ref<AnimationDriver>> drivers;
  return drivers;
}

const bool resetRegistered = [] {
  Lifecycle::AddResetHandler([] { Drivers().clear(); });
  return true;
}();

const char* ChannelName(TransformChannel channel) {
  switch (channel) {
    case TransformChannel::LocalPositionX: return "localPosition.x";
    case TransformChannel::LocalPositionY: return "localPosition.y";
    case TransformChannel::LocalPositionZ: return "localPosition.z";
    case TransformChannel::LocalEulerX: return "localEulerAngles.x";
    case TransformChannel::LocalEulerY: return "localEulerAngles.y";
    case TransformChannel::LocalEulerZ: return "localEulerAngles.z";
    case TransformChannel::LocalScaleX: return "localScale.x";
    case TransformChannel::LocalScaleY: return "localScale.y";
    case TransformChannel::LocalScaleZ: return "localScale.z";
  }
  return "?";
}

// Relies on the order of TransformChannel: groups of three, x, y, z, for position, angles and
// scale. LocalEulerY is 4, so 4 / 3 = 1 picks the angles and 4 % 3 = 1 the y axis. The whole
// vector is read and written back so that the other two axes keep their values.
void ApplyChannel(Transform& t, TransformChannel channel, float value) {
  const int axis = static_cast<int>(channel) % 3;
  switch (static_cast<int>(channel) / 3) {
    case 0: {
      Vector3 p = t.localPosition();
      p[axis] = value;
      t.SetLocalPosition(p);
      break;
    }
    case 1: {
      Vector3 e = t.localEulerAngles();
      e[axis] = value;
      t.SetLocalEulerAngles(e);
      break;
    }
    default: {
      Vector3 s = t.localScale();
      s[axis] = value;
      t.SetLocalScale(s);
      break;
    }
  }
}

// True for the modes whose play head stops at the clip's ends instead of running on into further
// passes.
bool Clamped(PlaybackMode mode) { return mode != PlaybackMode::Loop && mode != PlaybackMode::BackAndForth; }

}  // namespace

// ---- recorded values -----------------------------------------------------------

void AnimatedValues::Set(std::string_view property, float value) {
  for (auto& entry : values)
    if (entry.first == property) {
      entry.second = value;
      return;
    }
  values.emplace_back(std::string(property), value);
}

bool AnimatedValues::Has(std::string_view property) const {
  return std::any_of(values.begin(), values.end(), [&](const auto& e) { return e.first == property; });
}

float AnimatedValues::Get(std::string_view property, float fallback) const {
  for (const auto& entry : values)
    if (entry.first == property) return entry.second;
  return fallback;
}

// ---- clips ---------------------------------------------------------------------

float AnimationClip::length() const {
  // A length of 0 or less counts as not given. With the last key at 1.5 and an event at 2, the
  // clip is then 2 long, so the event is still reached.
  if (explicitLength > 0) return explicitLength;
  float end = 0;
  for (const Track& track : tracks) end = std::max(end, track.curve.EndTime());
  for (const AnimationEvent& e : eventList) end = std::max(end, e.time);
  return end;
}

void AnimationClip::SetCurve(std::string property, AnimationCurve curve, CurveSetter setter) {
  for (Track& track : tracks)
    if (track.property == property) {
      // Replacing in place keeps the track's position, and with it the order in which ApplyPose
      // applies the tracks.
      track.curve = std::move(curve);
      track.setter = std::move(setter);
      return;
    }
  tracks.push_back({std::move(property), std::move(curve), std::move(setter)});
}

void AnimationClip::SetTransformCurve(std::string path, TransformChannel channel, AnimationCurve curve) {
  // A child "Body" with LocalScaleY gives "Body:localScale.y". This has to be built before path is
  // moved into the setter below.
  std::string property = (path.empty() ? std::string() : path + ":") + ChannelName(channel);
  // The child is looked up at each application and the owner is passed in, so one clip can serve
  // several objects, and a child that appears later is picked up.
  SetCurve(std::move(property), std::move(curve), [path = std::move(path), channel](GameObject& owner, float v) {
    Transform* t = path.empty() ? &owner.transform() : owner.transform().Find(path);
    if (t) ApplyChannel(*t, channel, v);  // a missing child is skipped, as a scene would
  });
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // A NaN time would break the ordering that the search below depends on, and an infinite one
  // would make the clip's derived length infinite.
  if (!std::isfinite(event.time)) return;
  auto at = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  eventList.insert(at, std::move(event));
}

void AnimationClip::ApplyPose(GameObject& owner, float time, AnimatedValues* record) const {
  for (const Track& track : tracks) {
    const float value = track.curve.Evaluate(time);
    // Recorded before the setter runs, so the value is there even for a track without a setter or
    // with a missing child.
    if (record) record->Set(track.property, value);
    if (track.setter) Guarded(track.property, [&] { track.setter(owner, value); });
  }
}

// For a clip of length 2 at time 3.5, Loop shows 1.5, BackAndForth shows 0.5 on its way back, and
// the other modes hold at 2. A clip without length has nothing to wrap by and shows time 0.
float AnimationClip::WrappedTime(double time, PlaybackMode mode) const {
  const float span = length();
  if (span <= 0) return 0;
  const float t = static_cast<float>(time);
  if (mode == PlaybackMode::Loop) return math::Wrap(t, span);
  if (mode == PlaybackMode::BackAndForth) return math::Bounce(t, span);
  return math::Clamp(t, 0.0f, span);
}

void AnimationClip::ForEachEventPassed(double from, double to, PlaybackMode mode, bool includeFrom,
                                       const std::function<bool(const AnimationEvent&)>& fire) const {
  if (eventList.empty()) return;
  const double span = length();
  const bool forward = to >= from;
  // Forwards a frame covers (from, to], backwards [to, from), both shifted by
  // the tolerance so that consecutive frames never fire one instant twice.
  const auto inside = [&](double u) {
    // A frame from 0.9 to 1.0 fires an event at 1.0, and the next, from 1.0 to 1.1, leaves it out.
    // An event at 0 has no earlier frame to catch it, so a fresh start sets includeFrom.
    if (forward) return (includeFrom ? u >= from - kEps : u > from + kEps) && u <= to + kEps;
    return (includeFrom ? u <= from + kEps : u < from - kEps) && u >= to - kEps;
  };

  if (Clamped(mode) || span <= 0) {
    // Both ends are pulled into the clip. A held clip of length 2 moving from 5 to 5.1 becomes 2
    // to 2, an empty range, so its end event does not fire again.
    const double lo = std::clamp(std::min(from, to), 0.0, std::max(span, 0.0));
    const double hi = std::clamp(std::max(from, to), 0.0, std::max(span, 0.0));
    from = forward ? lo : hi;
    to = forward ? hi : lo;
    const size_t n = eventList.size();
    for (size_t k = 0; k < n; ++k) {
      // Backwards, the list is read from its end, so later events are met first.
      const AnimationEvent& e = eventList[forward ? k : n - 1 - k];
      if (inside(e.time) && !fire(e)) return;
    }
    return;
  }

  const bool backAndForth = mode == PlaybackMode::BackAndForth;
  // Pass k covers k * span to (k + 1) * span. Rounding down, not towards zero, puts time -0.5 of a
  // clip of length 2 in pass -1, which playing backwards past the start needs.
  const auto passOf = [&](double u) { return static_cast<int64_t>(std::floor(u / span)); };
  // A pass that ends exactly where the play head starts is over: its end
  // instant is the next pass's start and was met in the frame before.
  int64_t first = forward ? passOf(from + kEps) : passOf(from - kEps);
  const int64_t last = forward ? passOf(to + kEps) : passOf(to - kEps);
  if (forward && last - first > kMaxPassesPerStep) first = last - kMaxPassesPerStep;
  if (!forward && first - last > kMaxPassesPerStep) first = last + kMaxPassesPerStep;
  std::vector<std::pair<double, const AnimationEvent*>> instants;
  for (int64_t k = first; forward ? k <= last : k >= last; k += forward ? 1 : -1) {
    // Odd passes run backwards. The test is against 0 because the remainder of a negative odd k is
    // -1, not 1.
    const bool backPass = backAndForth && (k % 2 != 0);
    instants.clear();
    for (const AnimationEvent& e : eventList) {
      // A ping-pong turn is one instant: its end event belongs to the pass that reaches it.
      if (backAndForth && backPass && e.time >= span) continue;
      // In a clip of length 2, an event at 0 is met at 4 by the back pass 1, so pass 2, which
      // starts at 4, leaves it out. Pass 0 keeps it, as it is where play begins.
      if (backAndForth && !backPass && k != 0 && e.time <= 0) continue;
      // In a clip of length 2, an event at 0.5 is met in pass 1 at local 1.5, which is 3.5 on the
      // unwrapped clock.
      const double local = backPass ? span - e.time : e.time;
      instants.emplace_back(static_cast<double>(k) * span + local, &e);
    }
    // A back pass turns the event order around, so the instants need sorting; the stable sort
    // leaves events at the same instant in list order.
    std::stable_sort(instants.begin(), instants.end(), [forward](const auto& a, const auto& b) {
      return forward ? a.first < b.first : a.first > b.first;
    });
    for (const auto& [u, e] : instants)
      if (inside(u) && !fire(*e)) return;
  }
}

void SendAnimationEvent(GameObject& owner, const AnimationEvent& event, std::string_view clipName) {
  bool received = false;
  // By index: a receiver may add components while we go.
  for (size_t k = 0; k < owner.Components().size(); ++k) {
    Behaviour* b = owner.Components()[k]->AsBehaviour();
    // An earlier receiver may have destroyed this one, so it is checked right before its call.
    if (!b || !b->IsAlive()) continue;
    // With |= the call is made even when received is already true; a short-circuiting || would
    // stop at the first receiver.
    received |= event.text ? b->CallByName(event.methodName, *event.text)
                           : b->CallByName(event.methodName);
  }
  if (!received)
    Log::Warning("animation event '" + event.methodName + "' of clip '" + std::string(clipName) +
                 "' has no receiver on '" + owner.name + "'");
}

// ---- the frame -----------------------------------------------------------------

AnimationDriver::AnimationDriver() {
  (void)resetRegistered;
  // Appending gives the creation order in which drivers advance. No driver has to sign off: Update
  // drops the references whose driver is gone.
  Drivers().push_back(Ref<AnimationDriver>(this));
}

void Animations::Update() {
  auto& drivers = Drivers();
  // Drivers made while animating wait for the next frame.
  const size_t count = drivers.size();
  // The size is checked again because the reset handler can empty the list during the walk, and
  // access is by index because a new driver can make the vector reallocate.
  for (size_t i = 0; i < count && i < drivers.size(); ++i) {
    AnimationDriver* driver = drivers[i].Get();
    if (!driver || !driver->isActiveAndEnabled()) continue;
    const float dt = driver->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Guarded("animation", [&] { driver->AdvanceAnimation(dt); });
  }
  // Done after the walk, since erasing during it would shift the indexes.
  std::erase_if(drivers, [](const Ref<AnimationDriver>& d) { return !d; });
}

// ---- clip player ---------------------------------------------------------------

float ClipState::normalizedTime() const {
  // 3 seconds into a looping clip of length 2 gives 1.5: one full pass and half of the next.
  const float span = length();
  return span > 0 ? time / span : 0;
}

// Writes only time; AdvanceState notices that it differs from preciseTime and goes on from here.
void ClipState::SetNormalizedTime(float value) { time = value * length(); }

void ClipPlayer::AddClip(AnimationClipPtr newClip, std::string name) {
  if (!newClip) {
    Log::Warning("ClipPlayer.AddClip: no clip");
    return;
  }
  if (name.empty()) name = newClip->name;
  for (auto& state : states)
    if (state->name == name) {
      // Enabled and time are left alone too, so a clip replaced while playing goes on from the
      // same time with the new curves.
      state->clip = std::move(newClip);  // the state object stays: callers may hold it
      return;
    }
  auto state = std::make_unique<ClipState>();
  state->name = std::move(name);
  state->clip = std::move(newClip);
  states.push_back(std::move(state));
}

void ClipPlayer::RemoveClip(std::string_view name) {
  for (auto& state : states)
    if (state->name == name) {
      // Keeps the state object (a caller or the running frame may hold it); it no longer plays.
      state->enabled = false;
      state->clip = nullptr;
      // With no name and no clip, lookups pass this state by, and adding the name again makes a
      // new one.
      state->name.clear();
    }
}

ClipState* ClipPlayer::State(std::string_view name) {
  for (auto& state : states)
    if (state->clip && state->name == name) return state.get();
  Log::Warning("ClipPlayer: no clip '" + std::string(name) + "' on '" + gameObject().name + "'");
  return nullptr;
}

const ClipState* ClipPlayer::State(std::string_view name) const {
  return const_cast<ClipPlayer*>(this)->State(name);
}

bool ClipPlayer::Play() {
  if (!clip) {
    Log::Warning("ClipPlayer.Play: no default clip on '" + gameObject().name + "'");
    return false;
  }
  bool known = false;
  // Both the clip and its name must match. If another clip holds the name, AddClip below puts the
  // default clip in its place.
  for (auto& state : states) known |= state->clip == clip && state->name == clip->name;
  if (!known) AddClip(clip);
  return Play(clip->name);
}

bool ClipPlayer::Play(std::string_view name) {
  ClipState* target = State(name);
  if (!target) return false;
  for (auto& state : states)
    if (state.get() != target && state->enabled) {
      // The others are rewound and marked fresh, so when next played they start at 0 and fire
      // their events at 0.
      state->enabled = false;
      state->time = 0;
      state->fresh = true;
    }
  // A clip already playing is left as it is: no rewind and no new entry in the play log.
  if (!target->enabled) {
    target->enabled = true;
    target->fresh = true;
    plays.push_back(target->name);
  }
  return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float) { return Play(name); }

void ClipPlayer::Stop() {
  for (auto& state : states) {
    state->enabled = false;
    // preciseTime may keep its old value: it no longer matches time, so the next advance starts
    // from time.
    state->time = 0;
    state->fresh = true;
  }
}

void ClipPlayer::Stop(std::string_view name) {
  for (auto& state : states)
    if (state->name == name) {
      state->enabled = false;
      state->time = 0;
      state->fresh = true;
    }
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states.begin(), states.end(), [](const auto& s) { return s->enabled && s->clip; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::any_of(states.begin(), states.end(),
                     [&](const auto& s) { return s->enabled && s->clip && s->name == name; });
}

// Leaves the play head and the fresh mark alone, so the next advance still fires the events it
// would have fired.
void ClipPlayer::Sample() {
  for (auto& state : states)
    if (state->enabled && state->clip)
      state->clip->ApplyPose(gameObject(), state->clip->WrappedTime(state->time, ModeOf(*state)), &sampled);
}

// The first mode that isn't Default wins, from state to clip to player. A clip set to Loop
// therefore loops even on a player set to Once.
PlaybackMode ClipPlayer::ModeOf(const ClipState& state) const {
  if (state.playbackMode != PlaybackMode::Default) return state.playbackMode;
  if (state.clip && state.clip->playbackMode != PlaybackMode::Default) return state.clip->playbackMode;
  if (playbackMode != PlaybackMode::Default) return playbackMode;
  return PlaybackMode::Once;
}

void ClipPlayer::Start() {
  if (playAutomatically && clip) Play();
}

void ClipPlayer::AdvanceAnimation(float deltaTime) {
  // By index and through the state objects, which stay put if an event adds clips.
  for (size_t i = 0; i < states.size() && IsAlive(); ++i) {
    ClipState* state = states[i].get();
    // If an event starts another state, one further down the list advances in this same frame, an
    // earlier one from the next frame on.
    if (state->enabled) AdvanceState(*state, deltaTime);
  }
}

void ClipPlayer::AdvanceState(ClipState& state, float deltaTime) {
  const AnimationClipPtr playing = state.clip;  // kept alive through the events
  if (!playing) {
    state.enabled = false;
    return;
  }
  const PlaybackMode mode = ModeOf(state);
  const double span = playing->length();
  // The double is used as long as time is still its rounded copy; a difference means time was set
  // from outside. At 20000 seconds neighbouring floats lie about 0.002 apart, an error that would
  // add up over the frames.
  const double from = state.time == static_cast<float>(state.preciseTime) ? state.preciseTime : state.time;
  double to = from + static_cast<double>(deltaTime) * state.speed;
  bool ends = false;
  if (mode == PlaybackMode::Once) {
    if (state.speed > 0 && to >= span - kEps) {
      // Landing exactly on the end shows the last pose and catches events there: in a clip of
      // length 2, a step from 1.99 to 2.01 becomes 2. A speed of 0 meets neither condition, so
      // such a clip never ends by itself.
      to = span;
      ends = true;
    } else if (state.speed < 0 && to <= kEps) {
      to = 0;
      ends = true;
    }
  }
  state.time = static_cast<float>(to);
  state.preciseTime = to;
  // Pose and time are in place before the events go out, so receivers see the object where the
  // frame leaves it.
  playing->ApplyPose(gameObject(), playing->WrappedTime(to, mode), &sampled);
  const bool fresh = state.fresh;
  // Cleared before the events, so a receiver that stops the clip can set it again without it being
  // overwritten here.
  state.fresh = false;
  // Kept to notice a receiver that sets time: any value other than this one means the play head
  // was moved.
  const float landed = state.time;
  playing->ForEachEventPassed(from, to, mode, fresh, [&](const AnimationEvent& e) {
    SendAnimationEvent(gameObject(), e, playing->name);
    // A receiver that stops, rewinds or destroys the player ends this pass's events.
    return IsAlive() && state.enabled && state.clip == playing && state.time == landed;
  });
  // A clip that ended is rewound only if no receiver has stopped, moved or swapped it. The rewind
  // applies no pose, so the object stays in the clip's final one.
  if (ends && state.enabled && state.clip == playing && state.time == landed) {
    state.enabled = false;
    state.time = 0;
    state.fresh = true;
  }
}

}  // namespace engine
