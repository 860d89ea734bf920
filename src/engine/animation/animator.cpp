/*
 * Runs a state machine over animation clips. Update enters the default state if none is current,
 * lets TakeTransition switch at most once, then moves the state's clock, applies the clip's pose
 * and sends the events passed on the way. Play and transitions both switch through Enter, which
 * sets the clock and marks the state fresh. The playing state is kept as an index into the state
 * list, and parameters are looked up by name on each use.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/world/game_object.h"
#include "engine/world/log.h"

namespace engine {

void Animator::AddState(std::string name, AnimationClipPtr clip, float stateSpeed) {
  // Adding a known name again swaps its clip and speed in place, so indices stay valid and a
  // playing state keeps its time.
  for (State& state : states)
    if (state.name == name) {
      state.clip = std::move(clip);
      state.speed = stateSpeed;
      return;
    }
  // Must copy the name before the next line moves it away.
  if (defaultState.empty()) defaultState = name;
  states.push_back({std::move(name), std::move(clip), stateSpeed});
}

void Animator::SetDefaultState(std::string_view name) {
  if (!Find(name)) {
    Log::Warning("Animator: no state '" + std::string(name) + "' to make the default");
    return;
  }
  // The default is read only while no state has been entered, so changing it later does not switch
  // a running animator.
  defaultState = std::string(name);
}

void Animator::AddTransition(AnimatorTransition transition) { transitions.push_back(std::move(transition)); }

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// The pointer goes into the states vector, so adding a state can invalidate it.
const Animator::State* Animator::Find(std::string_view name) const {
  for (const State& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (layer != 0) {
    Log::Warning("Animator.Play: only layer 0 exists");
    return;
  }
  const State* state = Find(stateName);
  if (!state) {
    Log::Warning("Animator.Play: no state '" + std::string(stateName) + "' on '" + gameObject().name + "'");
    return;
  }
  // Negative and non-finite times count as not given. Play("Run") while Run is playing therefore
  // changes nothing, but an explicit 0 restarts it.
  const bool given = normalizedTime >= 0 && std::isfinite(normalizedTime);
  if (!given && current >= 0 && &states[current] == state) return;
  Enter(*state, given ? normalizedTime : 0);
}

// ---- parameters ----------------------------------------------------------------

Animator::Parameter& Animator::Param(std::string_view name, ParameterType type) {
  for (Parameter& p : params)
    if (p.name == name) {
      if (p.type != type) {
        Log::Warning("Animator: parameter '" + p.name + "' changes its type");
        // Each kind of number has its own field, so changing the type converts nothing and leaves
        // the old fields as they were.
        p.type = type;
      }
      return p;
    }
  params.push_back({std::string(name), type});
  // The reference is good only until another parameter is added; the setters write through it at
  // once.
  return params.back();
}

const Animator::Parameter* Animator::FindParam(std::string_view name) const {
  for (const Parameter& p : params)
    if (p.name == name) return &p;
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) { Param(name, ParameterType::Trigger).boolValue = true; }
void Animator::ResetTrigger(std::string_view name) { Param(name, ParameterType::Trigger).boolValue = false; }
bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = FindParam(name);
  // Reading a parameter as another type gives false, or 0 in the number getters, without a
  // warning.
  return p && p->type == ParameterType::Trigger && p->boolValue;
}

void Animator::SetBool(std::string_view name, bool value) { Param(name, ParameterType::Bool).boolValue = value; }
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = FindParam(name);
  return p && p->type == ParameterType::Bool && p->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) { Param(name, ParameterType::Float).floatValue = value; }
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = FindParam(name);
  return p && p->type == ParameterType::Float ? p->floatValue : 0;
}

void Animator::SetInteger(std::string_view name, int value) { Param(name, ParameterType::Int).intValue = value; }
int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = FindParam(name);
  return p && p->type == ParameterType::Int ? p->intValue : 0;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const Parameter* p = FindParam(condition.parameter);
  // A parameter that was never set satisfies IsFalse alone. Less than 5 does not hold for it,
  // although GetFloat would return 0.
  if (!p) return condition.mode == AnimatorCondition::Mode::IsFalse;
  const float number = p->type == ParameterType::Int ? static_cast<float>(p->intValue) : p->floatValue;
  switch (condition.mode) {
    case AnimatorCondition::Mode::Trigger:
      return p->type == ParameterType::Trigger && p->boolValue;
    case AnimatorCondition::Mode::IsTrue:
      return p->boolValue;
    case AnimatorCondition::Mode::IsFalse:
      return !p->boolValue;
    case AnimatorCondition::Mode::Greater:
      return number > condition.threshold;
    case AnimatorCondition::Mode::Less:
      return number < condition.threshold;
    case AnimatorCondition::Mode::Equals:
      return number == condition.threshold;
    case AnimatorCondition::Mode::NotEqual:
      return number != condition.threshold;
  }
  return false;
}

// ---- states --------------------------------------------------------------------

const std::string& Animator::GetCurrentStateName() const {
  return current >= 0 ? states[current].name : defaultState;
}

float Animator::GetCurrentNormalizedTime() const {
  if (current < 0 || !states[current].clip) return 0;
  const float span = states[current].clip->length();
  // At 3 seconds into a 2-second clip this gives 1.5: one whole pass and half of the next.
  return span > 0 ? static_cast<float>(stateTime / span) : 0;
}

PlaybackMode Animator::ModeOf(const State& state) const {
  const PlaybackMode mode = state.clip ? state.clip->playbackMode : PlaybackMode::Default;
  // States that do not loop hold their last pose.
  return mode == PlaybackMode::Loop || mode == PlaybackMode::BackAndForth ? mode : PlaybackMode::HoldLastPose;
}

void Animator::Enter(const State& state, float normalizedTime) {
  // The state must be an element of the states vector, since its index comes from pointer
  // subtraction.
  current = static_cast<int>(&state - states.data());
  const float span = state.clip ? state.clip->length() : 0;
  // An offset of 0.5 into a 2-second clip starts at 1 second; a state without a clip starts at 0.
  stateTime = static_cast<double>(normalizedTime) * span;
  // The next Update hands this flag to the event scan and clears it.
  fresh = true;
  entered.push_back(state.name);
}

void Animator::TakeTransition() {
  const std::string& name = states[current].name;
  const float normalized = GetCurrentNormalizedTime();
  // Order matters: the first transition that passes its tests and has a known target wins.
  for (const AnimatorTransition& t : transitions) {
    if (t.from.empty() ? t.to == name : t.from != name) continue;
    if (t.conditions.empty() && t.exitTime < 0) continue;  // would fire at once, every time
    // Normalised time keeps growing over loops, so an exit time of 0.9 stays met after the first
    // pass. A state without a clip stays at 0 and never meets an exit time above 0.
    if (t.exitTime >= 0 && normalized < t.exitTime) continue;
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    const State* target = Find(t.to);
    if (!target) {
      Log::Warning("Animator: transition to unknown state '" + t.to + "'");
      continue;
    }
    // Triggers are used up only once the transition is certain, so one that fails a test or lacks
    // its target leaves them set for others.
    for (const AnimatorCondition& c : t.conditions)
      if (c.mode == AnimatorCondition::Mode::Trigger) ResetTrigger(c.parameter);
    Enter(*target, t.offset);
    return;
  }
}

void Animator::Update(float deltaTime) {
  if (current < 0) {
    const State* first = Find(defaultState);
    if (!first) return;
    Enter(*first, 0);
  }
  TakeTransition();
  const int index = current;
  const State& state = states[index];
  const AnimationClipPtr clip = state.clip;  // kept alive through the events
  const double from = stateTime;
  // Both speeds multiply: 0.1 seconds at speed 2 and state speed 0.5 moves the clock by 0.1. A
  // negative product runs it backwards.
  const double to = from + static_cast<double>(deltaTime) * speed * state.speed;
  // Stored before the events go out, so a receiver that calls Play overwrites it. The comparison
  // with `to` below then notices even a restart of the same state, where the index does not
  // change.
  stateTime = to;
  const bool wasFresh = fresh;
  fresh = false;
  if (!clip) return;
  const PlaybackMode mode = ModeOf(state);
  // The pose comes before the events, so receivers find the object already posed for the new time.
  clip->ApplyPose(gameObject(), clip->WrappedTime(to, mode), &sampled);
  clip->ForEachEventPassed(from, to, mode, wasFresh, [&](const AnimationEvent& e) {
    SendAnimationEvent(gameObject(), e, clip->name);
    // A receiver that plays another state or destroys the object ends the events.
    return IsAlive() && current == index && stateTime == to;
  });
}

}  // namespace engine
