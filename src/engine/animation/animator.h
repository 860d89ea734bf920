#pragma once
// A small state machine of clips: named states with one clip each, typed
// parameters and transitions on them. It advances in the frame with the clip
// players (see animation.h) or by hand with Update(dt). Transitions are
// instant (no blending); at most one is taken per advance, before time moves,
// so a trigger set in Update switches the state in the same frame.
//
// Parameters need no declaration: setting one creates it. A trigger stays set
// until a transition uses it (or ResetTrigger).

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"

namespace engine {

struct AnimatorCondition {
  enum class Mode { Trigger, IsTrue, IsFalse, Greater, Less, Equals, NotEqual };
  Mode mode = Mode::Trigger;
  std::string parameter;
  float threshold = 0;  // Greater/Less on floats or integers; Equals/NotEqual on integers

  static AnimatorCondition OnTrigger(std::string name) { return {Mode::Trigger, std::move(name), 0}; }
  static AnimatorCondition WhenBool(std::string name, bool value) {
    return {value ? Mode::IsTrue : Mode::IsFalse, std::move(name), 0};
  }
  static AnimatorCondition WhenGreater(std::string name, float value) { return {Mode::Greater, std::move(name), value}; }
  static AnimatorCondition WhenLess(std::string name, float value) { return {Mode::Less, std::move(name), value}; }
  static AnimatorCondition WhenEquals(std::string name, int value) {
    return {Mode::Equals, std::move(name), static_cast<float>(value)};
  }
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never into the state it is in)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float exitTime = -1;                        // normalised time the state must reach first; < 0: none
  float offset = 0;                           // normalised time the new state starts at
};

class Animator : public AnimationDriver {
 public:
  enum class ParameterType { Trigger, Bool, Float, Int };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;  // also a trigger's "set"
  };

  float speed = 1;

  // The first state added is the default one, entered on the first advance.
  void AddState(std::string name, AnimationClipPtr clip, float stateSpeed = 1);
  void SetDefaultState(std::string_view name);
  void AddTransition(AnimatorTransition transition);
  bool HasState(std::string_view name) const;

  // normalizedTime < 0 (the default): from the start, or on from where it is
  // when that state is already playing. Only layer 0 exists.
  void Play(std::string_view stateName, int layer = 0,
            float normalizedTime = -std::numeric_limits<float>::infinity());

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  const std::vector<Parameter>& parameters() const { return params; }

  // The state playing (the default state before the first advance).
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view name) const { return GetCurrentStateName() == name; }
  // Time in the state over its clip's length; counts the passes of a looping clip.
  float GetCurrentNormalizedTime() const;

  // Advances by hand (transitions, time, events, pose).
  void Update(float deltaTime);

  // States entered, in order (what tests read), and the values the clips drove.
  const std::vector<std::string>& stateHistory() const { return entered; }
  const AnimatedValues& values() const { return sampled; }

 protected:
  using Behaviour::Update;  // the hook stays a hook
  void AdvanceAnimation(float deltaTime) override { Update(deltaTime); }

 private:
  struct State {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1;
  };

  const State* Find(std::string_view name) const;
  Parameter& Param(std::string_view name, ParameterType type);
  const Parameter* FindParam(std::string_view name) const;
  bool Holds(const AnimatorCondition& condition) const;
  void Enter(const State& state, float normalizedTime);
  void TakeTransition();
  PlaybackMode ModeOf(const State& state) const;

  std::vector<State> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<Parameter> params;
  std::string defaultState;
  int current = -1;
  double stateTime = 0;
  bool fresh = true;
  std::vector<std::string> entered;
  AnimatedValues sampled;
};

}  // namespace engine
