#pragma once
// Swaps the road's textures for motion-blurred ones once the player's car is
// fast enough (the race controller decides when), at most once per race
// scene. Each group names a material and its two textures; the shared road
// materials start every race scene with their normal textures.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/world/component.h"

struct TextureSwapGroup {
  std::shared_ptr<engine::Texture> normalTexture;
  std::shared_ptr<engine::Texture> blurredTexture;
  std::shared_ptr<engine::Material> mat;
};

class RoadTextureSwapper : public engine::Behaviour {
 public:
  // Every group's material gets its blurred texture.
  void SwapTexture();

  std::vector<TextureSwapGroup> groups;
  bool swapped = false;
  // How often it was asked (the controller asks once).
  int32_t swapCount = 0;

 protected:
  void Start() override;
};
