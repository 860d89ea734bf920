#include "content/race_tier.h"

void RaceTier::Setup(int32_t tierNumber) {
  for (RaceGroupBase* group : Groups()) group->Setup(tierNumber);
}

std::vector<RaceGroupBase*> RaceTier::Groups() {
  return {&influenceRaceGroup, &zoneRaceGroup,    &bossRaceGroup,  &dailyRaceGroup,
          &modifiedGroup,      &limitedRaceGroup, &masterRaceGroup};
}
