/*
 * Dresses a strip of boss boxes from the group's current boss, then plays the step from that boss
 * to the next. Setup stores the index in currentBoss and the animations work from it, so Setup has
 * to run first. The step goes from the timed call to the padlock's fall, and the boxes change only
 * when that fall completes. The animation leaves currentBoss as it was.
 */
#include "map/tier_boss_progress_indicator.h"

#include <string>

#include "engine/animation/ease.h"
#include "engine/animation/tween_sequence.h"
#include "engine/animation/tweens.h"
#include "garage/car_manager.h"
#include "menu/pictures/menu_sprites.h"
#include "race/career/race.h"

void TierBossProgressIndicator::Setup(const BossRaceGroup& group, BossCompletion completion,
                                      const BossRaceData* raceData, bool animate) {
  const int32_t current = group.CurrentBoss();
  // The shorter list sets the end, so boxes beyond the group's bosses keep the look they had.
  for (size_t b = 0; b < group.bossPicIds.size() && b < bossBoxes.size(); ++b) {
    BossBox* box = bossBoxes[b].Get();
    if (!box) continue;
    const auto boss = static_cast<int32_t>(b);
    // Setup can run again on a strip already dressed, and the branches below only switch a look
    // on, so all three go off first.
    for (const auto& look : {box->lockGroup, box->defeatGroup, box->activeGroup})
      if (engine::GameObject* live = look.Get()) live->SetActive(false);
    box->Deactive();
    const std::string& picture = group.bossPicIds[b];
    if (engine::SpriteDisplay* face = box->spriteBoss.Get()) face->SetSprite(MenuSprites::GetBigCharacterSprite(picture));
    if (engine::SpriteDisplay* name = box->spriteBossName.Get())
      name->SetSprite(MenuSprites::GetCharacterNameSprite(picture));
    if (engine::TextLabel* car = box->bossCarName.Get()) {
      const std::optional<std::string> carId = group.CarIdFromBoss(boss);
      // A boss without a car id, or an id without car data, ends in an empty label rather than the
      // previous boss's car name.
      const CarData* data = carId ? CarManager::Instance().GetCar(*carId) : nullptr;
      car->SetText(data ? data->displayName : std::string());
    }
    // With current at 2 and five boxes, 0 and 1 are beaten, 2 is active, 3 and 4 are locked. An
    // index past the last box leaves them all beaten.
    if (boss < current) {
      if (engine::GameObject* beaten = box->defeatGroup.Get()) beaten->SetActive(true);
    } else if (boss > current) {
      if (engine::GameObject* locked = box->lockGroup.Get()) locked->SetActive(true);
    } else {
      if (engine::GameObject* active = box->activeGroup.Get()) active->SetActive(true);
      box->Active();
      if (CheckboxGroup* steps = box->checkboxGroup.Get()) {
        steps->Set(completion.totalSteps, completion.currentStep);
        if (animate) steps->AnimateForNextIn(1);
      }
      if (RaceInfoDisplayGroup* info = box->raceInfoDisplayGroup.Get()) {
        // Race::current may be null, which counts as not boosted.
        if (raceData)
          info->SetInfo(*raceData, Race::current && Race::current->isPlayerBoosted);
        else
          info->gameObject().SetActive(false);
      }
    }
  }
  currentBoss = current;
}

void TierBossProgressIndicator::AnimateForNextAfter(float delay) {
  Invoke(METHOD_NAME(TierBossProgressIndicator, AnimateForNext), delay);
}

void TierBossProgressIndicator::AnimateForNext() {
  // The shine and the grey-out of the beaten boss have no look of their own yet.
  engine::Tweens::NewSequence()
      ->Append(engine::Tweens::Float(1, 0, 0.3f, [](float) {}))
      ->Append(engine::Tweens::Float(0, 1, 0.3f, [](float) {}))
      ->SetOwner(*this);
  // The last boss has no successor: with five pictures, index 3 goes on and index 4 stops here.
  if (currentBoss < static_cast<int32_t>(tierBossPics.size()) - 1) AnimateForNextBoss();
}

void TierBossProgressIndicator::AnimateForNextBoss() { AnimPadlock(); }

void TierBossProgressIndicator::AnimPadlock() {
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  if (currentBoss < 0 || static_cast<size_t>(currentBoss) >= lockpads.size()) return;
  engine::GameObject* padlock = lockpads[static_cast<size_t>(currentBoss)].Get();
  // Without a padlock no tween runs, so OpenNextBox is not reached either.
  if (!padlock) return;
  if (engine::SpriteDisplay* icon = padlock->GetComponent<engine::SpriteDisplay>())
    icon->SetSprite(MenuSprites::Instance().iconUnlock);
  if (engine::ParticleSystem* particles = lockParticles.Get()) particles->Emit(20);
  // The move is relative, so the padlock ends about 2.6 units (200 * 10 / 768) below wherever it
  // hangs.
  engine::Tweens::LocalMoveY(padlock->transform(), -kPadlockDrop, 0.5f)
      ->SetRelative()
      ->SetEase(engine::Ease::InBack)
      ->OnComplete([this] { OpenNextBox(); })
      ->SetOwner(*this);
}

// Expects currentBoss to be 0 or more, which AnimPadlock has checked on its way here; the range
// test below covers only the upper end.
void TierBossProgressIndicator::OpenNextBox() {
  const auto beaten = static_cast<size_t>(currentBoss);
  if (beaten + 1 >= bossBoxes.size()) return;
  // The strip as the next visit will set it up: the beaten boss crossed out,
  // the next one lit, without figures until its race is chosen.
  if (BossBox* box = bossBoxes[beaten].Get()) {
    if (engine::GameObject* active = box->activeGroup.Get()) active->SetActive(false);
    if (engine::GameObject* look = box->defeatGroup.Get()) look->SetActive(true);
    box->Deactive();
  }
  if (BossBox* box = bossBoxes[beaten + 1].Get()) {
    if (engine::GameObject* locked = box->lockGroup.Get()) locked->SetActive(false);
    if (engine::GameObject* active = box->activeGroup.Get()) active->SetActive(true);
    if (RaceInfoDisplayGroup* info = box->raceInfoDisplayGroup.Get()) info->gameObject().SetActive(false);
    box->Active();
  }
}

// Returns null when the current boss has no checkmark, so the caller must test the result.
// Otherwise the mark is enabled and shrunk to nothing at once, and the tween grows it back.
engine::TweenPtr TierBossProgressIndicator::GetCheckmarkAnim(float duration) {
  if (currentBoss < 0 || static_cast<size_t>(currentBoss) >= checkmarks.size()) return nullptr;
  engine::SpriteDisplay* mark = checkmarks[static_cast<size_t>(currentBoss)].Get();
  if (!mark) return nullptr;
  mark->SetEnabled(true);
  // Read before the scale is zeroed, because it is the size the tween returns to.
  const engine::Vector3 scale = mark->transform().localScale();
  mark->transform().SetLocalScale(engine::Vector3::Zero());
  return engine::Tweens::Scale(mark->transform(), scale, duration)->SetEase(engine::Ease::OutBack, 3)->SetOwner(*this);
}
