#pragma once
// One font set of the game: the 3D text font and rich-text font of a group
// of languages, and the shared text materials that must draw with that
// set's font texture. StringManager spawns one from the template
// "FontSwapper-" + set name ("main" for the Latin alphabet, "ru").

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/font.h"
#include "engine/assets/material.h"
#include "engine/assets/texture.h"
#include "engine/world/component.h"

class FontSwapper : public engine::Behaviour {
 public:
  static constexpr std::string_view kTemplatePrefix = "FontSwapper-";
  // The main set's font size. Both sets draw with one face here, so a label
  // whose altFontSizeOverride is this size is as large in either set.
  static constexpr int kMainFontSize = 40;

  // Carried from the template; nothing uses it.
  struct FontGroup {
    std::shared_ptr<engine::Font> font;
    std::shared_ptr<engine::Texture> texture;
  };

  // Points every material of mats at fontTexture.
  void SwapMatsToCurrent();

  // Set by the template.
  std::vector<std::shared_ptr<engine::Material>> mats;
  std::shared_ptr<engine::Font> font;
  std::shared_ptr<engine::Texture> fontTexture;
  std::shared_ptr<engine::FontAsset> richFont;

  // The game's own font sets, "main" and "ru": their fonts, textures and
  // shared materials, and each template not already registered (a test or
  // tool may register its own first).
  static void RegisterGameFontSets();
};
