#pragma once
// The mechanic's pin, with the number of boosted races left while there are.

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "map/pages/map_item.h"

class MechanicMapItem : public MapItem {
 public:
  engine::Ref<engine::GameObject> raceGroup;
  engine::Ref<engine::TextLabel> raceDisplay;

 protected:
  void OnEnable() override;
};
