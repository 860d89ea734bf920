/*
 * Adds the player's place on the ladder to the ordinary race pin; a group of another kind leaves
 * the place label as it was.
 */
#include "map/pages/ranking_race_map_item.h"

#include "content/race_groups.h"
#include "core/creation_helper.h"
#include "text/format_helper.h"

RankingRaceMapItem* RankingRaceMapItem::Create() {
  return CreationHelper::Spawn<RankingRaceMapItem>(TemplatePath, engine::Vector3());
}

void RankingRaceMapItem::Setup(const RaceGroupBase& group) {
  RaceMapItem::Setup(group);
  const auto* ladder = dynamic_cast<const InfluenceRaceGroup*>(&group);
  engine::TextLabel* place = positionDisplay.Get();
  // Steps count up while places count down: with 10 steps, step 3 shows place 8 and step 10 place
  // 1.
  if (ladder && place) place->SetText(FormatHelper::IntToPlace(ladder->MaxStep() - ladder->CurrentStep() + 1));
}
