/*
 * Fills the picture slot: an id is recorded and the slot's children destroyed, while a sprite is
 * set on the slot.
 */
#include "menu/popups/character_popup.h"

#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"

void CharacterPopup::SetPic(const std::string& characterId) {
  picId = characterId;
  engine::SpriteDisplay* slot = pic.Get();
  if (!slot) return;
  // A local list, so destroying children does not disturb the loop.
  const std::vector<engine::Transform*> children = slot->transform().Children();
  for (engine::Transform* child : children) engine::Destroy(&child->gameObject());
}

void CharacterPopup::SetPic(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::SpriteDisplay* slot = pic.Get()) slot->SetSprite(std::move(sprite));
}
