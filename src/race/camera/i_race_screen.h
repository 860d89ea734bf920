#pragma once
// What the end cameras ask of the screen over the race: a fade to black and a
// white flash. The HUD does both (race/hud/race_ui.h implements this); the
// cameras only need these calls, so they sit below the controller and its HUD.

#include "engine/world/component.h"

class IRaceScreen : public engine::Behaviour {
 public:
  // Unscaled seconds, ease-in quadratic.
  virtual void FadeOut(float duration) = 0;
  virtual void Flash(float duration) = 0;
};
