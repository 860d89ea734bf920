#include "race/effects/road_texture_swapper.h"

void RoadTextureSwapper::Start() {
  // The materials are shared and outlive the scene: a blurred road left by
  // the last race must not start this one.
  for (const TextureSwapGroup& group : groups)
    if (group.mat) group.mat->SetMainTexture(group.normalTexture);
}

void RoadTextureSwapper::SwapTexture() {
  swapped = true;
  ++swapCount;
  for (const TextureSwapGroup& group : groups)
    if (group.mat) group.mat->SetMainTexture(group.blurredTexture);
}
