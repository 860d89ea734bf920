/*
 * Loads a decal's texture by its resource name, with a missing or empty name giving null before
 * the loader is asked, and formats the decal as text.
 */
#include "content/decal_data.h"

#include "engine/assets/resources.h"

std::shared_ptr<engine::Texture> DecalData::GetTexture() const {
  if (!textureName || textureName->empty()) return nullptr;
  return engine::Resources::LoadTexture(*textureName);
}

std::string DecalData::ToString() const {
  return "[DecalData: id=" + id + ", name=" + name + ", textureName=" + textureName.value_or("") +
         ", iconName=" + iconName.value_or("") + "]";
}
