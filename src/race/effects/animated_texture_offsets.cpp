#include "race/effects/animated_texture_offsets.h"

#include <cmath>
#include <string>

#include "core/debug.h"
#include "engine/render/renderer.h"
#include "engine/world/game_object.h"

namespace {
// The remainder after whole units, also below zero: -0.1 wraps to 0.9.
float Wrap01(float value) { return value - std::floor(value); }
}  // namespace

void AnimatedTextureOffsets::Start() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (!renderer) {
    Debug::LogWarning("AnimatedTextureOffsets on '" + gameObject().name + "' has no renderer to scroll");
    return;
  }
  mat = renderer->material();
  current = mat->mainTextureOffset();
  if (!(fps > 0) || !std::isfinite(fps)) {
    // A rate of 1 / 0 would never come round again; scrolling stays off.
    Debug::LogWarning("AnimatedTextureOffsets on '" + gameObject().name + "': " + std::to_string(fps) +
                      " steps a second, not scrolling");
    return;
  }
  InvokeRepeating(METHOD_NAME(AnimatedTextureOffsets, Step), 0.001f, 1 / fps);
}

void AnimatedTextureOffsets::Step() {
  if (!mat) return;
  current = {Wrap01(current.x + offsetSpeed.x), Wrap01(current.y + offsetSpeed.y)};
  mat->SetMainTextureOffset(current);
}
