#pragma once
// A popup with a character's picture beside its text (the agent, the
// mechanic, the seller). The picture is the one the template's slot carries.

#include <string>

#include "engine/assets/sprite.h"
#include "menu/popups/popup.h"

class CharacterPopup : public Popup {
 public:
  engine::Ref<engine::SpriteDisplay> pic;
  // The character the caller asked for; it selects nothing.
  std::string picId;

  // Clears what stands under the slot; the slot itself stays.
  void SetPic(const std::string& characterId) override;
  void SetPic(std::shared_ptr<engine::Sprite> sprite);
};

// For templates that bring their own content.
class CustomPopup : public Popup {};
