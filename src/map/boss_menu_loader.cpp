/*
 * Runs the screen after a boss race. Awake collects the race, its tier's boss group and the
 * result, and fills the labels and the strip; Start then uses that result to time the Continue
 * button, the cheer and the beaten-boss animation. The later steps are delayed calls by method
 * name that share the state taken in Awake.
 */
#include "map/boss_menu_loader.h"

#include "core/debug.h"
#include "core/global.h"
#include "engine/animation/tween_sequence.h"
#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/lifecycle.h"
#include "menu/pictures/menu_sprites.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"
#include "race/career/race_scenes.h"
#include "text/string_manager.h"

void BossMenuLoader::Awake() {
  Global::Init();
  // Kept before any resizing, because SetTextContinueBackground multiplies this original scale.
  if (engine::Transform* box = textBackground.Get()) textBackgroundScale = box->localScale();
  SetupFromRace();
}

void BossMenuLoader::SetupFromRace() {
  const std::shared_ptr<Race>& race = Race::current;
  // A current race of another kind also ends up as null here and is treated like no race at all.
  raceData = race ? std::dynamic_pointer_cast<BossRaceData>(race->raceData) : nullptr;
  int32_t tier = raceData ? raceData->Tier() : 1;
  RaceTier* tierData = RaceManager::Instance().GetTierData(tier);
  if (!tierData) {
    Debug::LogError(GetTag() + "no tier " + std::to_string(tier));
    // Leaves won false and bossGroup null, so Start offers Continue at once and the screen can
    // still be left.
    return;
  }
  // Borrowed from the race manager's tier data, which must outlive this screen.
  bossGroup = &tierData->bossRaceGroup;
  // raceData can only be set when race is, so race needs no check of its own.
  if (raceData) {
    won = race->HasPlayerWon();
  } else {
    // Opened by itself: the ladder's second race, shown as won; the stored
    // progress stays as it is.
    Debug::LogWarning(GetTag() + "no boss race to show; showing tier 1's");
    // With fewer than two races raceData stays null: the labels keep their text and the strip is
    // set up without a race.
    if (bossGroup->races.size() > 1) raceData = bossGroup->races[1];
    won = true;
  }
  if (raceData) {
    if (StringLabel* name = raceNameDisplay.Get()) name->RefreshWithId(raceData->NameId());
    if (StringLabel* words = descriptionDisplay.Get())
      words->RefreshWithId((won ? raceData->winTextId : raceData->loseTextId).value_or(""));
  }
  if (engine::SpriteDisplay* picture = tierPic.Get()) picture->SetSprite(MenuSprites::GetTierSprite(tier));
  // Taken once and kept: BeatsTheBoss and AnimateBossBeaten later judge by this same state.
  completion = bossGroup->GetCurrentBossCompletion();
  if (TierBossProgressIndicator* strip = tierBossProgress.Get()) strip->Setup(*bossGroup, completion, raceData.get(), won);
}

void BossMenuLoader::Start() {
  Global::LateInit();
  if (!won) {
    ToggleContinue(true);
  } else {
    // Hidden until the sequence below has run its 1.2 s wait and its 0.3 s tween, whose setter
    // does nothing and merely fills the time.
    ToggleContinue(false);
    // The boss picture's shine, then Continue, 1.5 s after the start.
    engine::Tweens::NewSequence()
        ->AppendInterval(kShineDelay)
        ->Append(engine::Tweens::Float(1, 0, kShineSeconds, [](float) {}))
        ->AppendCallback([this] { EnableContinue(); })
        ->SetOwner(*this);
    Invoke(METHOD_NAME(BossMenuLoader, PlayGrat), kGratDelay);
    // Counted from the start like the cheer: the tick begins at 1.4 s, and the next boss's words
    // follow at 1.4 + 1.0 = 2.4 s. Continue is already there at 1.5 s, so the player may leave
    // before that.
    if (BeatsTheBoss()) Invoke(METHOD_NAME(BossMenuLoader, AnimateBossBeaten), kBeatenDelay);
  }
  engine::Application::SetTargetFrameRate(60);
  StringManager::RefreshCurrentFont();
}

void BossMenuLoader::ContinueAction() { engine::SceneManager::LoadScene(kMenuSceneName); }

void BossMenuLoader::EnableContinue() { ToggleContinue(true); }

void BossMenuLoader::DisableContinue() { ToggleContinue(false); }

void BossMenuLoader::ToggleContinue(bool shown) {
  if (engine::GameObject* button = continueButton.Get()) button->SetActive(shown);
}

void BossMenuLoader::PlayGrat() {
  if (engine::AudioSource* source = grat.Get()) source->Play();
}

void BossMenuLoader::PlayWoosh1() {
  if (engine::AudioSource* source = woosh1.Get()) source->Play();
}

void BossMenuLoader::PlayWoosh2() {
  if (engine::AudioSource* source = woosh2.Get()) source->Play();
}

void BossMenuLoader::AnimNewBossEntry() { Invoke(METHOD_NAME(BossMenuLoader, PlayWoosh1), 0.2f); }

void BossMenuLoader::SwapTextToNew() {
  if (!bossGroup) return;
  // The race just run is booked in the menu only: the next boss's is one past it.
  const auto next = static_cast<size_t>(bossGroup->CurrentTotalStep() + 1);
  // With a total step of 4 the next race is index 5, which needs at least six entries; otherwise
  // the old words stay.
  if (next >= bossGroup->races.size() || !bossGroup->races[next]) return;
  if (StringLabel* words = descriptionDisplay.Get())
    words->RefreshWithId(bossGroup->races[next]->entryTextId.value_or(""));
}

bool BossMenuLoader::BeatsTheBoss() const {
  // Steps count from 0 and the win is not booked yet: with 3 steps, currentStep 2 is the last one
  // and beats the boss, 1 does not. A group without steps never counts as beaten.
  return won && completion.totalSteps > 0 && completion.currentStep == completion.totalSteps - 1;
}

void BossMenuLoader::AnimateBossBeaten() {
  TierBossProgressIndicator* strip = tierBossProgress.Get();
  if (!strip) return;
  strip->GetCheckmarkAnim(kCheckmarkSeconds);
  // The delay equals the tick's duration, so the padlock waits until the tick has popped.
  strip->AnimateForNextAfter(kCheckmarkSeconds);
  // After the tier's last boss there is no next one to bring in.
  if (completion.isLast) return;
  // Both calls get the same delay, but AnimNewBossEntry waits another 0.2 s, so the whoosh follows
  // the new words.
  Invoke(METHOD_NAME(BossMenuLoader, SwapTextToNew), kNextBossDelay);
  Invoke(METHOD_NAME(BossMenuLoader, AnimNewBossEntry), kNextBossDelay);
}

void BossMenuLoader::SetTextContinueBackground(int lineCount) {
  engine::Transform* box = textBackground.Get();
  if (!box) return;
  // Works from the original scale, so repeated calls do not build up. Two lines give a factor of 2
  // * 0.125 + 0.3 = 0.55; an original x of 4 becomes 2.2.
  const float width = textBackgroundScale.x * (static_cast<float>(lineCount) * 0.125f + 0.3f);
  box->SetLocalScale({width, textBackgroundScale.y, textBackgroundScale.z});
  if (engine::Transform* triangle = textBackgroundTriangle.Get()) {
    engine::Vector3 at = triangle->localPosition();
    // A quarter of the new width above the box's own position: 0.55 for a width of 2.2.
    at.y = width * 0.25f + box->localPosition().y;
    triangle->SetLocalPosition(at);
  }
}
