/*
 * Sends the level to the number and the progress to the bar, remembering the last level drawn for
 * the next animated step.
 */
#include "menu/player_info/level_display.h"

#include "menu/player_info/animated_display.h"
#include "menu/player_info/animated_progress_bar.h"
#include "player/player_data.h"

void LevelDisplay::SetLevelImmediate(int level, float progress) {
  lastLevel = PlayerData::Level();
  if (AnimatedDisplay* number = display.Get()) number->SetImmediate(level);
  if (AnimatedProgressBar* shown = bar.Get()) shown->SetImmediate(progress);
}

void LevelDisplay::SetLevel(int level, float progress) {
  if (AnimatedDisplay* number = display.Get()) number->SetAnimated(level);
  // Uses lastLevel before the update below: from 4 to 5 with progress 0.3 the target is 1.3.
  if (AnimatedProgressBar* shown = bar.Get()) shown->SetAnimated(static_cast<float>(level - lastLevel) + progress);
  lastLevel = PlayerData::Level();
}
