#pragma once
// The rater library's two answers: whether the rater window may open now
// (and, when not, the first reason), and what the player answered in it.

#include <string_view>

enum class RaterShowResult {
  Ok = 0,
  AlreadyShown = 1,
  InactiveTrigger = 2,
  AlreadyRated = 3,
  IsNotEnabled = 4,
  ConditionsNotSatisfied = 5,
  ConfigBeingDownloaded = 6,
  WindowNotReady = 7,
  SkippedTooManyTimes = 8,
  NoConnection = 9,
};

enum class RaterResult {
  NotShown = 0,
  Later = 1,
  Low = 2,
  High = 3,
  // Back in the game after a high rating sent the player to the store.
  CameBackAfterHigh = 4,
};

// The member's name, for the developer screens; "?" for a value outside the enumeration.
std::string_view RaterShowResultName(RaterShowResult result);
