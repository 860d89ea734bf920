#pragma once
// The scene's baked lighting: the lightmap textures renderers index with
// Renderer::lightmapIndex(). Process-wide, back to empty at a reset.

#include <memory>
#include <vector>

#include "engine/assets/texture.h"

namespace engine {

struct LightmapData {
  std::shared_ptr<Texture> lightmapColor;
  std::shared_ptr<Texture> lightmapDir;  // null without directional maps
};

enum class LightmapKind { ColorOnly = 0, WithDirection = 1 };

class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps() { return maps; }
  static void SetLightmaps(std::vector<LightmapData> value) { maps = std::move(value); }
  static LightmapKind lightmapKind() { return mode; }
  static void SetLightmapKind(LightmapKind value) { mode = value; }
  static void ResetAll() {
    maps.clear();
    mode = LightmapKind::ColorOnly;
  }

 private:
  static inline std::vector<LightmapData> maps;
  static inline LightmapKind mode = LightmapKind::ColorOnly;
};

}  // namespace engine
