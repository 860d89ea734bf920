/*
 * Fades a material's alpha up and down in an endless chain: Start clears it and begins the first
 * fade in, and each tween's completion calls the opposite fade. There is no loop or per-frame
 * update, so a fade that is not started ends the chain.
 */
#include "race/effects/glow.h"

#include <string>

#include "core/debug.h"
#include "engine/math/color.h"
#include "engine/render/draw_tweens.h"
#include "engine/render/renderer.h"
#include "engine/world/game_object.h"

void Glow::Start() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (!renderer) {
    Debug::LogWarning("Glow on '" + gameObject().name + "' has no renderer to fade");
    return;
  }
  renderer->material()->SetColor(engine::Color{1, 1, 1, 0});
  if (!(glowTime > 0)) {
    // Fades of no length would chase each other without end.
    Debug::LogWarning("Glow on '" + gameObject().name + "': a cycle of " + std::to_string(glowTime) +
                      " s, not glowing");
    return;
  }
  FadeIn();
}

void Glow::FadeIn() { Fade(1, &Glow::FadeOut); }

void Glow::FadeOut() { Fade(0, &Glow::FadeIn); }

void Glow::Fade(float alpha, void (Glow::*next)()) {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  // Checked again for every fade, because the fades can be called without Start and glowTime can
  // change between them. A cycle of 1 s gives two fades of 0.5 s.
  if (!renderer || !(glowTime > 0)) return;
  engine::DrawTweens::Fade(*renderer, alpha, glowTime / 2)->SetOwner(*this)->OnComplete([this, next] {
    (this->*next)();
  });
}
