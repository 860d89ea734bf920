#pragma once
// One day's card of the daily chain: the day, the wanted driver's picture,
// the win reward, the fuel cost, and the stamp of the day's state.

#include <memory>
#include <string_view>

#include "engine/assets/material.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "live/daily_state.h"
#include "menu/widgets/button_list_item.h"

class DailyRaceData;

class DailyListItem : public ButtonListItem {
 public:
  static constexpr std::string_view TemplatePath = "Prefabs/DailyListItem";
  static constexpr std::string_view GrayscaleFactor = "_GrayscaleFactor";
  // The reward group's x for the longest amounts; 0 for one character.
  static constexpr float kLongRewardX = -106;

  // At the origin; null when the template is missing.
  static DailyListItem* CreateDaily();

  void SetDaily(const DailyRaceData& race, DailyState state);
  void RefreshCompletion(DailyState state);
  // The busted stamp lands on the card: 0.5 s on, over 1 s; the tween
  // belongs to `owner`.
  void SetAnimatedBusted(const engine::Behaviour& owner);
  // 0 puts the shared material back; more greys the card's own copy.
  void SetPicGrayscale(float factor);

  engine::Ref<engine::TextLabel> rewardAmountDisplay;
  engine::Ref<engine::GameObject> fuelGroup;
  engine::Ref<engine::TextLabel> fuelDisplay;
  engine::Ref<engine::SpriteDisplay> completionPic;
  engine::Ref<engine::GameObject> completionSlot;
  engine::Ref<engine::Transform> rewardGroup;
  engine::Ref<engine::SpriteDisplay> rewardIcon;
  engine::Ref<engine::SpriteDisplay> charPic;
  engine::Ref<engine::GameObject> bustedObject;

  std::shared_ptr<engine::Material> baseMaterial;
  engine::Ref<engine::SpriteDisplay> bustedSprite;
  engine::Vector3 bustedBaseScale = engine::Vector3::One();
};
