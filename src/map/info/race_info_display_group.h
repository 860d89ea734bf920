#pragma once
// The row of small displays that tells about a race before it starts:
// distance, how hard it is for the current car, and the cash and premium
// rewards; only the rewards the race pays show, and the row spreads what
// shows over its span. The race map's information bar, the race loading
// screens and the boss strip each carry one.

#include <string>

#include "core/race_difficulty.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class GameObject;
class SpriteDisplay;
class TextLabel;
}  // namespace engine

class RaceData;
class StringLabel;

class RaceInfoDisplayGroup : public engine::Behaviour {
 public:
  // How hard the race is for the current car (boosted: with the mechanic's
  // power boost), then the row for it. Easy without an owned current car;
  // a daily race, driven in the opponent's car, is always challenging.
  void SetInfo(const RaceData& race, bool boosted);
  void SetInfo(const RaceData& race, RaceDifficulty difficulty);
  static std::string GetDifficultyId(RaceDifficulty difficulty);
  // Places the shown displays along x; nothing else of theirs changes.
  void DistributeGroups();

  engine::Ref<engine::SpriteDisplay> distancePic;
  engine::Ref<engine::SpriteDisplay> difficultyPic;
  engine::Ref<StringLabel> difficultyDisplay;
  engine::Ref<engine::TextLabel> cashRewardDisplay;
  engine::Ref<engine::TextLabel> premiumRewardDisplay;
  engine::Ref<engine::GameObject> distanceGroup;
  engine::Ref<engine::GameObject> difficultyGroup;
  engine::Ref<engine::GameObject> cashRewardGroup;
  engine::Ref<engine::GameObject> premiumRewardGroup;
  // The span of the row of four; it widens once on screens wider than 4:3.
  float withPremiumStartX = -117.8083f;
  float withPremiumEndX = 115.037f;
  // The span of the row of three or two, which never widens.
  float withoutPremiumStartX = -117.8083f;
  float withoutPremiumEndX = 115.037f;
  bool initialised = false;
};
