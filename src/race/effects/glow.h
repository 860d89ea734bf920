#pragma once
// A glowing sprite or quad: its material goes white and see-through, then
// fades in over half a cycle and out over the other half, for ever.

#include "engine/world/component.h"
#include "engine/world/method_table.h"

class Glow : public engine::Behaviour {
 public:
  CALLABLE_METHODS(Glow, engine::Behaviour, FadeIn, FadeOut)

  // Each fade starts the other when it ends.
  void FadeIn();
  void FadeOut();

  float glowTime = 1;  // seconds per cycle

 protected:
  void Start() override;

 private:
  void Fade(float alpha, void (Glow::*next)());
};
