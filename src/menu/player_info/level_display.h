#pragma once
// The player's level and the bar of the progress to the next; a level gained
// between two draws shows as one full wrap of the bar.

#include "engine/world/component.h"
#include "engine/world/object.h"

class AnimatedDisplay;
class AnimatedProgressBar;

class LevelDisplay : public engine::Behaviour {
 public:
  engine::Ref<AnimatedDisplay> display;
  engine::Ref<AnimatedProgressBar> bar;
  int lastLevel = 0;

  void SetLevelImmediate(int level, float progress);
  void SetLevel(int level, float progress);
};
