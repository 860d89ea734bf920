#pragma once
// The rewarded video's promotion: whether the game may offer it now.

#include "engine/world/resettable_static.h"

class InstantVideo {
 public:
  static void CanShowPromo(bool canShow) { Allowed() = canShow; }
  static bool PromoAllowed() { return Allowed(); }

 private:
  static bool& Allowed() { return engine::ResettableStatic<InstantVideo, bool>(); }
};
