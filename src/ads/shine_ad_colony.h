#pragma once
// A light sweep over a part of the video promotion: the float "_Progress"
// of the part's own material runs from 1.4 down towards 0 over shineTime,
// jumps out of view (-0.4), and the sweep comes again 3 s later unless
// stop is set. ShineSweepLook is what draws it.

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/routine.h"

class ShineAdColony : public engine::Behaviour {
  CALLABLE_METHODS(ShineAdColony, engine::Behaviour, StartShining, Shine)

 public:
  static constexpr std::string_view typeName = "ShineAdColony";
  static constexpr std::string_view kProgress = "_Progress";
  static constexpr float kStart = 1.4f;
  static constexpr float kOutOfView = -0.4f;
  static constexpr float kRepeatSeconds = 3.0f;

  // One sweep's length in seconds.
  float shineTime = 1;
  // No further sweep is scheduled.
  bool stop = false;
  bool started = false;

  void StartShining();
  // Cancels the next sweep; one under way finishes.
  void StopShining();
  float Progress() const { return progress; }

 private:
  engine::Routine Shine();
  void SetProgress(float value);
  float progress = 0;
};
