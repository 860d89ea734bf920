#pragma once
// The four side tutorials' steps, each starting and ending on its own.

#include <cstdint>

enum class UpgradeTutorialStep : int32_t {
  NotStarted = 0,
  // Written by earlier versions for a tutorial not started.
  NotStartedCompat = 1,
  Started = 10,
  Explained = 20,
  Changed = 25,
  Upgraded = 30,
  Finished = 40,
};

enum class MechanicTutorialStep : int32_t { NotStarted = 0, Started = 10, Explained = 20, Finished = 40 };

enum class CustomizeTutorialStep : int32_t {
  NotStarted = 0,
  Started = 10,
  ChangedColor = 20,
  ChangedDecal = 30,
  Finished = 40,
};

enum class NitroTutorialStep : int32_t { NotStarted = 0, Started = 10, Asked = 20, Bought = 30, Finished = 40 };
