#pragma once
// The loading screen of every race but a boss race: the race's name and
// description, a random tip and, for races online play can take, the online
// opponent's box. It hides as soon as the race scene is ready.

#include <cstdint>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "map/info/race_info_display_group.h"
#include "map/race_loader.h"
#include "text/string_label.h"

class NormalRaceLoader : public RaceLoader {
 public:
  // Hides at once; the race scene's back key never finds it loaded.
  void GameLoaded() override;
  void Setup() override;

  // Set in the template.
  engine::Ref<StringLabel> raceNameDisplay;
  engine::Ref<StringLabel> descriptionDisplay;
  engine::Ref<StringLabel> tipDisplay;
  engine::Ref<RaceInfoDisplayGroup> infoDisplayGroup;
  engine::Ref<engine::GameObject> multiplayerOpponentBox;
  // The tips shown: 1 to 37 but 14 and 16.
  std::vector<int32_t> hintIds = DefaultHintIds();

  static std::vector<int32_t> DefaultHintIds();
};
