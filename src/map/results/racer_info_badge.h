#pragma once
// The racer's badge on a results panel: name, car name, rating and one
// picture (the tier emblem, an online avatar or a special character). It
// slides and fades in with its panel.
//
// Names come from outside the game (the player's own, online players'):
// they are shown as written, never read as mark-up or currency tokens.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "text/spritable_rich_text.h"

class RacerInfoBadge : public engine::Behaviour {
 public:
  static constexpr int kNameLength = 20;
  static constexpr float kSlide = 15;

  void Set(const std::string& name, const std::string& carName, int32_t rating, int32_t tier);
  void SetForMultiplayer(const std::shared_ptr<engine::Texture>& texture);
  static std::shared_ptr<engine::Sprite> ConvertFromTexture(const std::shared_ptr<engine::Texture>& texture);
  void SetForCriminal(int32_t index);
  void SetForPolice();
  void SetForBoss(engine::GameObject& boss);
  void SetForBoss(std::shared_ptr<engine::Sprite> sprite);
  void TierPicOn();
  void SetAlpha(float alpha);
  void PrepareForAnimation() { SetAlpha(0); }
  void StartAnimation(float delay);
  void SetActive(bool active) { gameObject().SetActive(active); }

  engine::Ref<engine::Transform> mainBar;
  engine::Ref<engine::TextLabel> playerNameDisplay;
  engine::Ref<SpritableRichText> playerNameDisplayTMP;
  engine::Ref<engine::TextLabel> carNameDisplay;
  engine::Ref<SpritableRichText> carNameDisplayNew;
  engine::Ref<engine::TextLabel> ratingDisplay;
  engine::Ref<engine::SpriteDisplay> mainUnderlay;
  engine::Ref<engine::SpriteDisplay> tierPic;
  engine::Ref<engine::SpriteDisplay> multiplayerPic;
  float animationDuration = 0.5f;
};
