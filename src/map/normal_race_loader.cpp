/*
 * Fills the loading screen from Race::current and takes it down when the race has loaded. Setup
 * changes nothing without a current race that has race data, and it skips a display missing from
 * the template without giving up the others.
 */
#include "map/normal_race_loader.h"

#include <string>

#include "core/array_extensions.h"
#include "online/multiplayer_controller.h"
#include "race/career/race.h"

std::vector<int32_t> NormalRaceLoader::DefaultHintIds() {
  std::vector<int32_t> ids;
  for (int32_t id = 1; id <= 37; ++id)
    if (id != 14 && id != 16) ids.push_back(id);
  return ids;
}

void NormalRaceLoader::GameLoaded() { Hide(); }

void NormalRaceLoader::Setup() {
  const std::shared_ptr<Race>& race = Race::current;
  if (!race || !race->raceData) return;
  const RaceData& data = *race->raceData;
  if (StringLabel* name = raceNameDisplay.Get()) name->RefreshWithId(data.NameId());
  if (StringLabel* description = descriptionDisplay.Get()) description->RefreshWithId(data.DescriptionId());
  if (RaceInfoDisplayGroup* info = infoDisplayGroup.Get()) info->SetInfo(data, race->isPlayerBoosted);
  // An empty list leaves the tip as it stands, since there is nothing to pick from; a pick of 5
  // shows the text "hint_5".
  if (StringLabel* tip = tipDisplay.Get(); tip && !hintIds.empty())
    tip->RefreshWithId("hint_" + std::to_string(ArrayExtensions::GetRandom(hintIds)));
  const bool online = MultiplayerController::CanUseMultiplayer(data.Variant());
  if (engine::GameObject* box = multiplayerOpponentBox.Get()) box->SetActive(online);
  // Must come after the race's own description is set, which this notice replaces. Clearing the
  // flag shows the notice once per restart; a race that can't be played online leaves it set.
  if (online && MultiplayerController::RaceWasRestarted()) {
    if (StringLabel* description = descriptionDisplay.Get()) description->RefreshWithId("multiplayer_restart");
    MultiplayerController::SetRaceWasRestarted(false);
  }
}
