#pragma once
// The ranking-ladder pin, with the player's place on the ladder.

#include <string_view>

#include "engine/render/text_label.h"
#include "map/pages/race_map_item.h"

class RankingRaceMapItem : public RaceMapItem {
 public:
  static constexpr std::string_view TemplatePath = "Prefabs/MapItems/RankingRaceMapItem";

  static RankingRaceMapItem* Create();

  void Setup(const RaceGroupBase& group) override;

  engine::Ref<engine::TextLabel> positionDisplay;
};
