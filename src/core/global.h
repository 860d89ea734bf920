#pragma once
// Start-up of the game-wide managers. For now only the rule that pause and
// focus handlers consult.

class Global {
 public:
  // True exactly while the active scene is "Loader" (the whole name,
  // case-sensitive): the start-up loader's own pauses and focus changes are
  // not the player's.
  static bool PauseEventSuppressed();
};
