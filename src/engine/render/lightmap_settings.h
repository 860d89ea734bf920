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

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps() { return maps; }
  static void SetLightmaps(std::vector<LightmapData> value) { maps = std::move(value); }
  static LightmapsMode lightmapsMode() { return mode; }
  static void SetLightmapsMode(LightmapsMode value) { mode = value; }
  static void ResetAll() {
    maps.clear();
    mode = LightmapsMode::NonDirectional;
  }

 private:
  static inline std::vector<LightmapData> maps;
  static inline LightmapsMode mode = LightmapsMode::NonDirectional;
};

}  // namespace engine
