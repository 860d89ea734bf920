#pragma once
// The reward block of the results screen: the four cash rows (race finish,
// ideal shifts, ideal start, decal bonus) roll in 0.1 s apart, the total
// cash row follows with the roll sound, then the premium row when the race
// paid any, and the total caption last.

#include <cstdint>

#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "map/results/results_reward.h"

class ResultsRewards : public engine::Behaviour {
  CALLABLE_METHODS(ResultsRewards, engine::Behaviour, PlaySound, ShowTotalLabel)

 public:
  void SetAnimated(int32_t raceFinish, int32_t idealShifts, int32_t idealStart, int32_t bonusDecals, int32_t premium,
                   float delay);
  // The block's end state at once (the screen has completed the rows'
  // tweens): the total cash row rolls in once more, the caption shows.
  void ForceFinish();
  // The amounts at once, without animation.
  void SetRewards(int32_t raceFinish, int32_t idealShifts, int32_t idealStart, int32_t bonusDecals, int32_t premium);
  void PlaySound();
  void ShowTotalLabel();
  void SetActive(bool active) { gameObject().SetActive(active); }

  engine::Ref<ResultsReward> raceFinishReward;
  engine::Ref<ResultsReward> idealShiftsReward;
  engine::Ref<ResultsReward> idealStartReward;
  engine::Ref<ResultsReward> bonusDecalsReward;
  engine::Ref<ResultsReward> totalCashReward;
  engine::Ref<ResultsReward> totalPremiumReward;
  engine::Ref<engine::GameObject> totalLabel;
  int32_t totalCash = 0;
};
