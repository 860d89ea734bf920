/*
 * Reads the boosted race count each time the pin is enabled, so a change made while it shows
 * appears at the next enabling.
 */
#include "map/pages/mechanic_map_item.h"

#include <string>

#include "player/player_data.h"

void MechanicMapItem::OnEnable() {
  const int32_t races = PlayerData::MechanicRaces();
  if (engine::GameObject* group = raceGroup.Get()) group->SetActive(races > 0);
  if (engine::TextLabel* display = raceDisplay.Get()) display->SetText(std::to_string(races));
}
