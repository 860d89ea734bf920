/*
 * Sets the pin up like other race pins, then passes the current boss's total and current step to
 * the row of boxes.
 */
#include "map/pages/boss_race_map_item.h"

#include "content/race_groups.h"
#include "core/creation_helper.h"

BossRaceMapItem* BossRaceMapItem::Create() {
  return CreationHelper::Spawn<BossRaceMapItem>(TemplatePath, engine::Vector3());
}

void BossRaceMapItem::Setup(const RaceGroupBase& group) {
  RaceMapItem::Setup(group);
  const auto* ladder = dynamic_cast<const BossRaceGroup*>(&group);
  CheckboxGroup* boxes = checkboxes.Get();
  // A group that is no boss ladder, or a pin without boxes, keeps the base setup alone.
  if (!ladder || !boxes) return;
  const BossCompletion completion = ladder->GetCurrentBossCompletion();
  boxes->Set(completion.totalSteps, completion.currentStep);
}
