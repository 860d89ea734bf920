#pragma once
// Swaps the road's textures for motion-blurred ones once the player's car is
// fast enough, at most once per race scene. For now it keeps only whether
// (and how often) it was asked; the texture groups join it with the scene
// dressing.

#include <cstdint>

#include "engine/world/component.h"

class RoadTextureSwapper : public engine::Behaviour {
 public:
  void SwapTexture() {
    swapped = true;
    ++swapCount;
  }

  bool swapped = false;
  int32_t swapCount = 0;
};
