#pragma once
// The cash and premium counters: they count towards the player's balances,
// with the counting sound for every change but the first draw.

#include "engine/world/component.h"
#include "engine/world/object.h"

class AnimatedDisplay;

class FundsDisplay : public engine::Behaviour {
 public:
  engine::Ref<AnimatedDisplay> cashDisplay;
  engine::Ref<AnimatedDisplay> premiumDisplay;
  int lastCash = 0;
  int lastPremium = 0;
  bool firstRefresh = true;

  void Refresh();
  void RefreshImmediate();
  // Counts to these balances, without a sound.
  void Set(int cash, int premium);
  // A fall plays the sound as a rise does; the first refresh plays none.
  void PlaySounds();
};
