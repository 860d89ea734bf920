#pragma once
// A tier's ranking ladder around the player. So far a bare window that
// only shows and hides and remembers the tier it is for; its contents come
// with its own screen.

#include <cstdint>

#include "menu/control/window.h"

class RankingWindow : public Window {
 public:
  // preAdvance: the ladder one win earlier, ready to show the last win.
  void SetForTier(int32_t shownTier, bool preAdvance) {
    tier = shownTier;
    shownPreAdvance = preAdvance;
  }

  int32_t tier = 1;
  bool shownPreAdvance = false;
};
