#pragma once
// The boss-ladder pin, with a box per race of the boss now being fought.

#include <string_view>

#include "map/pages/checkbox_group.h"
#include "map/pages/race_map_item.h"

class BossRaceMapItem : public RaceMapItem {
 public:
  static constexpr std::string_view TemplatePath = "Prefabs/MapItems/BossRaceMapItem";

  static BossRaceMapItem* Create();

  void Setup(const RaceGroupBase& group) override;

  engine::Ref<CheckboxGroup> checkboxes;
};
