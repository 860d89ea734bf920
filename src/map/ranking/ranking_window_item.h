#pragma once
// One row of the ranking window: place, name, car, trophy and background.
// Online players' avatars come with online ranking play.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

class RankingWindowItem : public engine::Behaviour {
 public:
  static constexpr int kOfflineNameLength = 12;
  static constexpr int kOnlineNameLength = 25;

  void Set(int32_t place, const std::string& name, const std::string& carName, std::shared_ptr<engine::Sprite> trophy,
           std::shared_ptr<engine::Sprite> background, const std::string& avatarAddress, bool isPlayer);

  engine::Ref<engine::TextLabel> positionDisplay;
  engine::Ref<engine::TextLabel> nameDisplay;
  engine::Ref<engine::TextLabel> carDisplay;
  engine::Ref<engine::SpriteDisplay> trophyDisplay;
  engine::Ref<engine::SpriteDisplay> underlay;
  std::string avatarUrl;
  // What the row shows, as numbers (the texts are the player's).
  int32_t place = 0;
};
