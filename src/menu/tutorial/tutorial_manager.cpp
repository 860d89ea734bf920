#include "menu/tutorial/tutorial_manager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"

namespace {

engine::Ref<TutorialManager>& Held() {
  static const bool resetRegistered =
      (engine::Lifecycle::AddResetHandler([] { TutorialManager::StepChangedEvent.Clear(); }), true);
  (void)resetRegistered;
  return engine::ResettableStatic<TutorialManager, engine::Ref<TutorialManager>>();
}

std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t end = text.find('.', start);
    fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// The step as saved: an explaining step folds back onto the step it explains.
int32_t SavedStep(TutorialStep step) {
  switch (step) {
    case TutorialStep::ZoneRaceExplained:
    case TutorialStep::InfluenceRaceExplained:
    case TutorialStep::BossRaceExplained:
    case TutorialStep::DailyRaceExplained:
      return static_cast<int32_t>(step) - 1;
    default:
      return static_cast<int32_t>(step);
  }
}

RaceTier* FirstTier() { return RaceManager::Instance().GetTierData(1); }

}  // namespace

void TutorialManager::Create() {
  if (Held()) return;
  TutorialManager* manager = CreationHelper::SpawnScriptInstance<TutorialManager>(&PersistentAnchor::Get());
  if (!manager) return;
  Held() = manager;
  manager->Load();
}

TutorialManager& TutorialManager::Instance() {
  Create();
  if (TutorialManager* manager = Held().Get()) return *manager;
  // Only once the game has quit can nothing be created; a tutorial that
  // belongs to no object takes the calls then.
  static TutorialManager detached;
  return detached;
}

void TutorialManager::Awake() { ITutorial::SetCurrent(this); }

void TutorialManager::OnDestroy() { ITutorial::ClearCurrent(this); }

void TutorialManager::Load() {
  const std::optional<std::string> text = SaveManager::Instance().GetString(TutorialSaveKey);
  if (!text || text->empty()) {
    StartTutorial();
    return;
  }
  const std::vector<std::string_view> fields = Fields(*text);
  std::vector<std::optional<int32_t>> numbers;
  for (std::string_view field : fields) numbers.push_back(Helper::TryParseNullableInt(field));
  if (!numbers[0]) {
    Debug::LogError(std::string(GetTag()) + "the saved tutorial '" + *text + "' does not read; it starts again");
    StartTutorial();
    return;
  }
  // A side step that does not read keeps its value.
  auto take = [&](size_t index, int32_t& sideStep) {
    if (index >= numbers.size()) return;
    if (numbers[index]) {
      sideStep = *numbers[index];
    } else {
      Debug::LogError(std::string(GetTag()) + "side step " + std::to_string(index) + " of the saved tutorial '" +
                      *text + "' does not read");
    }
  };
  step = static_cast<TutorialStep>(*numbers[0]);
  take(1, upgradeStep);
  // Earlier versions wrote 1 for an upgrade tutorial not started.
  if (upgradeStep == 1) upgradeStep = 0;
  // An earlier two-field record leaves the other side steps as they are.
  if (fields.size() > 2) {
    take(2, mechanicStep);
    take(3, customizeStep);
    take(4, nitroStep);
  }
  if (*numbers[0] == 0) {
    StartTutorial();
  } else if (IsDone()) {
    if (RaceTier* tier = FirstTier()) tier->UnlockAllRaces();
  } else {
    LockFirstTier();
  }
}

void TutorialManager::Save() {
  SaveManager::Instance().SetString(TutorialSaveKey, std::to_string(SavedStep(step)) + "." +
                                                         std::to_string(upgradeStep) + "." +
                                                         std::to_string(mechanicStep) + "." +
                                                         std::to_string(customizeStep) + "." +
                                                         std::to_string(nitroStep));
}

void TutorialManager::RefreshTut() {
  if (!IsDone()) return;
  if (RaceTier* tier = FirstTier()) tier->UnlockAllRaces();
}

void TutorialManager::StartTutorial() {
  ChangeStep(TutorialStep::ChooseName);
  LockFirstTier();
}

bool TutorialManager::StepIsDone(TutorialStep reached) const {
  return static_cast<int32_t>(step) >= static_cast<int32_t>(reached);
}

void TutorialManager::TutorialEventCompleted(TutorialEvent event) {
  switch (event) {
    case TutorialEvent::SoloRaceFinished:
      ChangeStep(TutorialStep::InitialOpponentRace);
      break;
    case TutorialEvent::FirstRaceFinishedWin:
      ChangeStep(TutorialStep::BuyCar);
      break;
    case TutorialEvent::FirstRaceFinishedLoss:
      ChangeStep(TutorialStep::InitialOpponentRaceLost);
      break;
    default:
      break;
  }
}

void TutorialManager::ChangeStep(TutorialStep next) {
  step = next;
  StepChangedEvent.Fire();
}

void TutorialManager::LockFirstTier() {
  RaceTier* tier = FirstTier();
  if (!tier) return;
  tier->LockAllRaces();
  tier->UnlockRace(RaceVariant::Limited);
  tier->UnlockRace(RaceVariant::Modified);
}

bool TutorialManager::IsActionRestricted(std::string_view actionTag) {
  const TutorialManager* manager = Held().Get();
  if (!manager || manager->IsDone() || manager->allowedActions.empty()) return false;
  return std::find(manager->allowedActions.begin(), manager->allowedActions.end(), actionTag) ==
         manager->allowedActions.end();
}
