/*
 * Rates a street-race pin by how far up the race's ranks the current car can get, and lays out
 * that many stars. Setup stores the race group that StarCount later reads, so it has to run before
 * Refresh for a rating above one. Refresh passes the count to SetStars, which shows and centres
 * the stars.
 */
#include "map/pages/street_race_map_item.h"

#include <algorithm>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "garage/car_manager.h"
#include "race/career/race_manager.h"

StreetRaceMapItem* StreetRaceMapItem::Create() {
  return CreationHelper::Spawn<StreetRaceMapItem>(TemplatePath, engine::Vector3());
}

void StreetRaceMapItem::Setup(const RaceGroupBase& group) {
  RaceMapItem::Setup(group);
  // A group of another type gives null here, and StarCount then answers 1.
  raceGroup = dynamic_cast<const ZoneRaceGroup*>(&group);
}

void StreetRaceMapItem::Refresh() { SetStars(StarCount()); }

int StreetRaceMapItem::StarCount() const {
  // Without a car to race (none owned, or a stored id that names no owned
  // car) the pin rates as for a car of a lower tier.
  PlayerCar* car = CarManager::Instance().CurrentPlayerCar();
  const CarData* data = car ? car->Data() : nullptr;
  if (!raceGroup || !data) return 1;
  if (data->tier < raceGroup->Tier()) return 1;
  const int32_t carTime = car->GetSimdQuarterTime();
  const RaceManager& career = RaceManager::Instance();
  const auto possible = [&](ZoneRank rank) {
    const std::shared_ptr<ZoneRaceData> race = raceGroup->GetRace(rank);
    return race && career.CalcRelativeDifficultyByTime(race->Tier(), race->targetTime, carTime) !=
                       RaceDifficulty::Impossible;
  };
  // Pro is tried first and settles the rating alone, so Amateur is judged just when Pro is out of
  // reach.
  if (possible(ZoneRank::Pro)) return 3;
  return possible(ZoneRank::Amateur) ? 2 : 1;
}

void StreetRaceMapItem::SetStars(int n) {
  const int shown = std::clamp(n, 0, static_cast<int>(stars.size()));
  // With a spacing of 20, three stars start at -20 and stand at -20, 0 and 20; two stand at -10
  // and 10.
  const float rowStart = -starSpacing * static_cast<float>(std::max(n - 1, 0)) / 2;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    engine::GameObject* star = stars[static_cast<size_t>(i)].Get();
    if (!star) continue;
    star->SetActive(i < shown);
    if (i >= shown) continue;
    const engine::Vector3 local = star->transform().localPosition();
    star->transform().SetLocalPosition({static_cast<float>(i) * starSpacing + rowStart, local.y, local.z});
  }
}
