/*
 * Spreads a race's rewards over the rows and staggers their starts. SetAnimated hands each row its
 * amount and delay, keeps the cash total and schedules the sound and the caption by method name.
 * ForceFinish cuts that short and relies on the kept total, so it belongs after SetAnimated.
 * SetRewards fills the rows with no animation.
 */
#include "map/results/results_rewards.h"

#include "core/behaviour_extensions.h"
#include "race/audio/menu_audio.h"

namespace {

void Animate(const engine::Ref<ResultsReward>& row, int32_t amount, float delay) {
  if (ResultsReward* reward = row.Get()) reward->SetAnimated(amount, delay);
}

void Show(const engine::Ref<ResultsReward>& row, int32_t amount) {
  if (ResultsReward* reward = row.Get()) reward->Set(amount);
}

}  // namespace

// With a delay of 5.5 the four cash rows start at 5.5, 5.6, 5.7 and 5.8 s, the total at 6.2 s with
// the sound, the premium row at 6.3 s and the caption at 6.5 s.
void ResultsRewards::SetAnimated(int32_t raceFinish, int32_t idealShifts, int32_t idealStart, int32_t bonusDecals,
                                 int32_t premium, float delay) {
  Animate(raceFinishReward, raceFinish, delay);
  Animate(idealShiftsReward, idealShifts, delay + 0.1f);
  Animate(idealStartReward, idealStart, delay + 0.2f);
  Animate(bonusDecalsReward, bonusDecals, delay + 0.3f);
  // The total covers cash only; premium has its own row.
  totalCash = raceFinish + idealShifts + idealStart + bonusDecals;
  Animate(totalCashReward, totalCash, delay + 0.7f);
  if (ResultsReward* row = totalPremiumReward.Get()) {
    // Set both ways, so a row hidden for a race without premium comes back for one that has it.
    row->SetActive(premium >= 1);
    if (premium >= 1) row->SetAnimated(premium, delay + 0.8f);
  }
  if (engine::GameObject* caption = totalLabel.Get()) caption->SetActive(false);
  BehaviourExtensions::Invoke(*this, METHOD_NAME(ResultsRewards, PlaySound), delay + 0.7f);
  BehaviourExtensions::Invoke(*this, METHOD_NAME(ResultsRewards, ShowTotalLabel), delay + 1.0f);
}

void ResultsRewards::ForceFinish() {
  // These calls are not tweens, so completing the tweens by id leaves them pending; uncancelled,
  // the roll sound could still play after the skip.
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(ResultsRewards, PlaySound));
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(ResultsRewards, ShowTotalLabel));
  // The completed rolls ran no update of their own at the end: their texts
  // and currency pictures follow the icons now standing in place.
  for (const engine::Ref<ResultsReward>* row :
       {&raceFinishReward, &idealShiftsReward, &idealStartReward, &bonusDecalsReward, &totalPremiumReward})
    if (ResultsReward* reward = row->Get()) reward->RefreshIcon();
  // The total is not jumped to its end but rolls again from zero, at once. The skipped tweens must
  // be complete by now, because SetAnimated takes the icon's present place as its target.
  Animate(totalCashReward, totalCash, 0);
  ShowTotalLabel();
}

// Leaves totalCash and the caption untouched.
void ResultsRewards::SetRewards(int32_t raceFinish, int32_t idealShifts, int32_t idealStart, int32_t bonusDecals,
                                int32_t premium) {
  Show(raceFinishReward, raceFinish);
  Show(idealShiftsReward, idealShifts);
  Show(idealStartReward, idealStart);
  Show(bonusDecalsReward, bonusDecals);
  Show(totalCashReward, raceFinish + idealShifts + idealStart + bonusDecals);
  if (ResultsReward* row = totalPremiumReward.Get()) {
    row->SetActive(premium >= 1);
    if (premium >= 1) row->Set(premium);
  }
}

void ResultsRewards::PlaySound() {
  if (MenuAudio* audio = MenuAudio::instance.Get()) audio->PlayResultsRoll();
}

void ResultsRewards::ShowTotalLabel() {
  if (engine::GameObject* caption = totalLabel.Get()) caption->SetActive(true);
}
