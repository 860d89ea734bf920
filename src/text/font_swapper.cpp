#include "text/font_swapper.h"

#include "engine/assets/resources.h"
#include "engine/world/game_object.h"

namespace {

struct FontSet {
  const char* name;
  const char* font;
  const char* texture;
  const char* richFont;
  int fontSize;
};

// The Latin-alphabet set draws at the font's own size; the Cyrillic one is
// drawn larger (StringManager's base size 60) and its font says so too.
constexpr FontSet kSets[] = {
    {"main", "Fonts/Main", "Fonts/MainTexture", "Fonts/MainRich", FontSwapper::kMainFontSize},
    {"ru", "Fonts/Russian", "Fonts/RussianTexture", "Fonts/RussianRich", 60},
};

// Every text label draws with one of these; each set points them at its texture.
constexpr const char* kSharedMaterials[] = {"Materials/Text/Label", "Materials/Text/LabelOverlay"};

void RegisterHandles() {
  for (const char* path : kSharedMaterials) engine::Resources::RegisterMaterial(path, engine::Material({}, "Text"));
  for (const FontSet& set : kSets) {
    auto texture = engine::Resources::RegisterTexture(set.texture, engine::Texture{{}, 1024, 1024});
    engine::Resources::RegisterFont(set.font, engine::Font{{}, set.fontSize, texture});
    auto atlas = engine::Resources::RegisterTexture(std::string(set.richFont) + "Atlas", engine::Texture{{}, 2048, 2048});
    engine::Resources::RegisterFontAsset(set.richFont, engine::FontAsset{{}, atlas});
  }
}

}  // namespace

void FontSwapper::SwapMatsToCurrent() {
  for (const std::shared_ptr<engine::Material>& material : mats)
    if (material) material->SetMainTexture(fontTexture);
}

void FontSwapper::RegisterGameFontSets() {
  // Handed out once: labels keep the shared materials they were given.
  static const bool handlesRegistered = [] {
    RegisterHandles();
    return true;
  }();
  (void)handlesRegistered;
  for (const FontSet& set : kSets) {
    const std::string path = std::string(kTemplatePrefix) + set.name;
    if (engine::Resources::HasTemplate(path)) continue;
    engine::Resources::RegisterTemplate(path, [set, path] {
      engine::GameObject* object = engine::GameObject::Create(path);
      if (!object) return object;
      FontSwapper* swapper = object->AddComponent<FontSwapper>();
      for (const char* material : kSharedMaterials) swapper->mats.push_back(engine::Resources::LoadMaterial(material));
      swapper->font = engine::Resources::LoadFont(set.font);
      swapper->fontTexture = engine::Resources::LoadTexture(set.texture);
      swapper->richFont = engine::Resources::LoadFontAsset(set.richFont);
      return object;
    });
  }
}
