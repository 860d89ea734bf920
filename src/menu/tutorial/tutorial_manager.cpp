/*
 * Reads the saved tutorial, moves its steps on reported events and writes them back, keeping tier
 * 1's locks in line with the main step. Create spawns one manager, stores it in Held and loads it;
 * Instance, Existing and IsActionRestricted all go through that same reference. Load picks one of
 * three outcomes: a fresh start, a finished tutorial with the tier open, or a resumed one with the
 * tier locked and the pane script run again. After that TutorialEventCompleted drives the state,
 * with most of its cases checking the current step first so that late or repeated reports cannot
 * move the tutorial backwards. ChangeStep announces a step but does not store it, so a change
 * lasts beyond the session only once Save has run.
 */
#include "menu/tutorial/tutorial_manager.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "player/save_manager.h"
#include "player/game_session_info.h"
#include "race/career/race_manager.h"
#include "services/analytics.h"

namespace {

// The function-local static registers the reset handler on the first call only, however often the
// reference is fetched. Without the handler, listeners of StepChangedEvent, which is static, would
// outlive a reset.
engine::Ref<TutorialManager>& Held() {
  static const bool resetRegistered =
      (engine::Lifecycle::AddResetHandler([] { TutorialManager::StepChangedEvent.Clear(); }), true);
  (void)resetRegistered;
  return engine::ResettableStatic<TutorialManager, engine::Ref<TutorialManager>>();
}

// Splits at every dot and keeps empty pieces: "20.0" gives two fields, "20." gives "20" and an
// empty one, and empty text gives a single empty field. The views point into the caller's text,
// which must outlive them.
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
  // Taking one away works only while each of these four steps has a value exactly one above the
  // step it explains; renumbering the enum would break it.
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

// May be null, so callers test the result before touching the locks.
RaceTier* FirstTier() { return RaceManager::Instance().GetTierData(1); }

// A step added to the enum must be listed here too, or Load will refuse a save that holds it and
// start the tutorial again.
bool KnownMainStep(int32_t value) {
  switch (static_cast<TutorialStep>(value)) {
    case TutorialStep::NotStarted:
    case TutorialStep::ChooseName:
    case TutorialStep::Start:
    case TutorialStep::SoloRace:
    case TutorialStep::InitialOpponentRace:
    case TutorialStep::InitialOpponentRaceLost:
    case TutorialStep::BuyCar:
    case TutorialStep::BuyCarReceivedMoney:
    case TutorialStep::ZoneRace:
    case TutorialStep::ZoneRaceExplained:
    case TutorialStep::ZoneRaceWon:
    case TutorialStep::ZoneRaceLost:
    case TutorialStep::InfluenceRace:
    case TutorialStep::InfluenceRaceExplained:
    case TutorialStep::InfluenceRaceWon:
    case TutorialStep::BossRace:
    case TutorialStep::BossRaceExplained:
    case TutorialStep::BossRaceWon:
    case TutorialStep::BossRaceLost:
    case TutorialStep::VisitMechanic:
    case TutorialStep::VisitMechanicExplained:
    case TutorialStep::ZeroRacesAfterRanking:
    case TutorialStep::OneRaceAfterRanking:
    case TutorialStep::TwoRacesAfterRanking:
    case TutorialStep::DailyRace:
    case TutorialStep::DailyRaceExplained:
    case TutorialStep::TutorialFinished:
      return true;
  }
  return false;
}

bool KnownUpgradeStep(int32_t value) {
  // The 1 is accepted only so that old saves still read; Load turns it into 0 straight away.
  for (int32_t known : {0, 1, 10, 20, 25, 30, 40})
    if (value == known) return true;
  return false;
}
bool KnownMechanicStep(int32_t value) { return value == 0 || value == 10 || value == 20 || value == 40; }
// The lower bound matters because negative tens also leave no remainder: -10 is refused by it, 30
// passes, 35 fails on the remainder.
bool KnownCustomizeStep(int32_t value) { return value % 10 == 0 && value >= 0 && value <= 40; }
bool KnownNitroStep(int32_t value) { return value % 10 == 0 && value >= 0 && value <= 40; }

void LogUnread(const std::string& text, const std::vector<std::string>& problems, const char* outcome) {
  std::string line = std::string(TutorialManager::GetTag()) + "the saved tutorial '" + text + "' does not read whole (";
  for (size_t i = 0; i < problems.size(); ++i) line += (i ? "; " : "") + problems[i];
  Debug::LogError(line + "); " + outcome);
}

}  // namespace

void TutorialManager::Create() {
  if (Held()) return;
  TutorialManager* manager = CreationHelper::SpawnScriptInstance<TutorialManager>(&PersistentAnchor::Get());
  if (!manager) return;
  // Stored before Load, because Load can fire StepChangedEvent: a listener that calls Instance
  // then finds this manager instead of spawning a second one.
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

TutorialManager* TutorialManager::Existing() { return Held().Get(); }

void TutorialManager::Awake() { ITutorial::SetCurrent(this); }

void TutorialManager::OnDestroy() { ITutorial::ClearCurrent(this); }

void TutorialManager::Load() {
  const std::optional<std::string> text = SaveManager::Instance().GetString(TutorialSaveKey);
  if (!text || text->empty()) {
    StartTutorial();
    return;
  }
  const std::vector<std::string_view> fields = Fields(*text);
  std::vector<std::string> problems;
  // A wrong count is noted but does not stop the reading: with three fields, main, upgrade and
  // mechanic are still read and the other two keep their values. Fields beyond the fifth are
  // ignored.
  if (fields.size() != 2 && fields.size() != 5)
    problems.push_back(std::to_string(fields.size()) + " fields, not 5");
  // A field this version knows, or none (the field keeps its value).
  auto read = [&](size_t index, bool (*known)(int32_t)) -> std::optional<int32_t> {
    // A missing field adds no problem of its own, since the count check has already covered it.
    if (index >= fields.size()) return std::nullopt;
    const std::optional<int32_t> number = Helper::TryParseNullableInt(fields[index]);
    if (number && known(*number)) return number;
    problems.push_back("field " + std::to_string(index) + " '" + std::string(fields[index]) + "' is no known step");
    return std::nullopt;
  };
  const std::optional<int32_t> mainStep = read(0, KnownMainStep);
  // Decided before any member is changed, so the side steps stay as they were when the main step
  // cannot be read.
  if (!mainStep) {
    LogUnread(*text, problems, "the tutorial starts again");
    StartTutorial();
    return;
  }
  // Set directly, so listeners of StepChangedEvent are not told about a step that was merely
  // loaded.
  step = static_cast<TutorialStep>(*mainStep);
  if (const std::optional<int32_t> value = read(1, KnownUpgradeStep)) upgradeStep = *value;
  // Earlier versions wrote 1 for an upgrade tutorial not started.
  if (upgradeStep == static_cast<int32_t>(UpgradeTutorialStep::NotStartedCompat)) upgradeStep = 0;
  // An earlier two-field record leaves the other side steps as they are.
  if (fields.size() > 2) {
    if (const std::optional<int32_t> value = read(2, KnownMechanicStep)) mechanicStep = *value;
    if (const std::optional<int32_t> value = read(3, KnownCustomizeStep)) customizeStep = *value;
    if (const std::optional<int32_t> value = read(4, KnownNitroStep)) nitroStep = *value;
  }
  if (!problems.empty()) LogUnread(*text, problems, "the fields that do not read keep their values");
  if (*mainStep == 0) {
    StartTutorial();
  } else if (IsDone()) {
    // The locks are worked out again from the step on each load; the tutorial's record holds no
    // lock state.
    if (RaceTier* tier = FirstTier()) tier->UnlockAllRaces();
  } else {
    LockFirstTier();
    Refresh();
  }
}

void TutorialManager::Save() {
  // The order must match the field indexes in Load. All five fields are written each time, so an
  // old two-field record becomes a full one at the first Save.
  SaveManager::Instance().SetString(TutorialSaveKey, std::to_string(SavedStep(step)) + "." +
                                                         std::to_string(upgradeStep) + "." +
                                                         std::to_string(mechanicStep) + "." +
                                                         std::to_string(customizeStep) + "." +
                                                         std::to_string(nitroStep));
}

void TutorialManager::Refresh() {
  if (lastLoadedPane && paneScript) paneScript(*lastLoadedPane);
}

void TutorialManager::RefreshTut() {
  if (!IsDone()) return;
  // The DailyRaceFinished case does not touch the locks itself; opening the tier takes this call
  // or the next Load.
  if (RaceTier* tier = FirstTier()) tier->UnlockAllRaces();
}

// Does not save: the stored record stays as it was until something calls Save.
void TutorialManager::StartTutorial() {
  ChangeStep(TutorialStep::ChooseName);
  LockFirstTier();
}

bool TutorialManager::StepIsDone(TutorialStep reached) const {
  // Compares enum values, so it relies on their numeric order following the tutorial's course. The
  // current step counts as done: at BuyCar, asking for BuyCar gives true.
  return static_cast<int32_t>(step) >= static_cast<int32_t>(reached);
}

void TutorialManager::TutorialEventCompleted(TutorialEvent event) {
  using S = TutorialStep;
  const auto at = [this](std::initializer_list<S> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  };
  constexpr auto U = [](UpgradeTutorialStep v) { return static_cast<int32_t>(v); };
  constexpr auto M = [](MechanicTutorialStep v) { return static_cast<int32_t>(v); };
  constexpr auto C = [](CustomizeTutorialStep v) { return static_cast<int32_t>(v); };
  constexpr auto N = [](NitroTutorialStep v) { return static_cast<int32_t>(v); };
  switch (event) {
    // The step changes first because both Save and the script run by Refresh read it.
    case TutorialEvent::NameChosen:
      ChangeStep(S::Start);
      Save();
      Refresh();
      break;
    // This case and the two for the first race announce the new step without saving it or running
    // the script again.
    case TutorialEvent::SoloRaceFinished:
      ChangeStep(S::InitialOpponentRace);
      break;
    case TutorialEvent::FirstRaceFinishedWin:
      ChangeStep(S::BuyCar);
      break;
    case TutorialEvent::FirstRaceFinishedLoss:
      ChangeStep(S::InitialOpponentRaceLost);
      break;
    case TutorialEvent::CarBought:
      // Keeps later car purchases from throwing the main step back to ZoneRace.
      if (!at({S::BuyCar, S::BuyCarReceivedMoney})) break;
      if (GameSessionInfo::IsFirst()) {
        AnalyticsParameters bought;
        bought["firstcar_purchased"] = int64_t{1};
        Analytics::AddPendingEvent("1st_session_firstcar", bought);
        Analytics::ReportPendingEvent("1st_session_firstcar");
      }
      ChangeStep(S::ZoneRace);
      // Set after ChangeStep, so listeners of that change still see the old customise step, while
      // Save and the script see the new one.
      customizeStep = C(CustomizeTutorialStep::Started);
      Save();
      Refresh();
      break;
    case TutorialEvent::ZoneRaceWon:
    case TutorialEvent::ZoneRaceLost:
      // Only the first result counts: once the step is ZoneRaceWon or ZoneRaceLost, further zone
      // races are ignored. No case here leads on from those two; the step is moved from outside.
      if (!at({S::ZoneRace, S::ZoneRaceExplained})) break;
      ChangeStep(event == TutorialEvent::ZoneRaceWon ? S::ZoneRaceWon : S::ZoneRaceLost);
      Save();
      break;
    case TutorialEvent::InfluenceRaceWon:
      if (!at({S::InfluenceRace, S::InfluenceRaceExplained})) break;
      ChangeStep(S::InfluenceRaceWon);
      Save();
      break;
    case TutorialEvent::InfluenceRaceLost:
    case TutorialEvent::InfluenceRaceCongratulated:
      // A loss counts while the race is due, the congratulation only after a win. Both end at
      // BossRace, so losing goes there directly and winning goes by way of InfluenceRaceWon.
      if (event == TutorialEvent::InfluenceRaceLost ? !at({S::InfluenceRace, S::InfluenceRaceExplained})
                                                    : !at({S::InfluenceRaceWon}))
        break;
      // Set before ChangeStep, so listeners already find the mechanic tutorial started.
      mechanicStep = M(MechanicTutorialStep::Started);
      ChangeStep(S::BossRace);
      Save();
      Refresh();
      break;
    case TutorialEvent::BossRaceWon:
    case TutorialEvent::BossRaceLost:
      if (!at({S::BossRace, S::BossRaceExplained})) break;
      ChangeStep(event == TutorialEvent::BossRaceWon ? S::BossRaceWon : S::BossRaceLost);
      Save();
      break;
    case TutorialEvent::MechanicVisited:
      if (!at({S::VisitMechanic, S::VisitMechanicExplained})) break;
      ChangeStep(S::DailyRace);
      Save();
      break;
    case TutorialEvent::FinishedRaceAfterRanking:
      // Three finished races lead from ZeroRacesAfterRanking to DailyRace, one step per report.
      // The else branches keep a single report from running through all three.
      if (step == S::ZeroRacesAfterRanking) {
        ChangeStep(S::OneRaceAfterRanking);
      } else if (step == S::OneRaceAfterRanking) {
        ChangeStep(S::TwoRacesAfterRanking);
      } else if (step == S::TwoRacesAfterRanking) {
        ChangeStep(S::DailyRace);
      }
      Save();
      break;
    case TutorialEvent::DailyRaceFinished:
      if (!at({S::DailyRace, S::DailyRaceExplained})) break;
      ChangeStep(S::TutorialFinished);
      // Refresh comes before Save here, so a step changed by the script during the refresh is
      // written as well.
      Refresh();
      Save();
      break;
    case TutorialEvent::NitroBought:
      // Finished is tested too, or buying nitro again after using it would move the step back.
      if (nitroStep == N(NitroTutorialStep::Bought) || nitroStep == N(NitroTutorialStep::Finished)) break;
      nitroStep = N(NitroTutorialStep::Bought);
      Save();
      break;
    case TutorialEvent::NitroUsed:
      // Does not ask for Bought first: using nitro finishes this tutorial from any earlier step.
      if (nitroStep == N(NitroTutorialStep::Finished)) break;
      nitroStep = N(NitroTutorialStep::Finished);
      Save();
      break;
    case TutorialEvent::FreeMechanicUsed:
      if (mechanicStep != M(MechanicTutorialStep::Started) && mechanicStep != M(MechanicTutorialStep::Explained)) break;
      mechanicStep = M(MechanicTutorialStep::Finished);
      Save();
      break;
    case TutorialEvent::CustomizeColorChanged:
      // Colour, decal and leaving count only in that order; a decal changed while the step is
      // still Started is ignored.
      if (customizeStep != C(CustomizeTutorialStep::Started)) break;
      customizeStep = C(CustomizeTutorialStep::ChangedColor);
      Save();
      break;
    case TutorialEvent::CustomizeDecalChanged:
      if (customizeStep != C(CustomizeTutorialStep::ChangedColor)) break;
      customizeStep = C(CustomizeTutorialStep::ChangedDecal);
      Save();
      break;
    case TutorialEvent::CustomizeLeft:
      if (customizeStep != C(CustomizeTutorialStep::ChangedDecal)) break;
      customizeStep = C(CustomizeTutorialStep::Finished);
      Save();
      break;
    case TutorialEvent::CustomizeDecalBought:
      // Buying a decal is a shortcut that ends the customise tutorial from any step, even one not
      // started.
      if (customizeStep == C(CustomizeTutorialStep::Finished)) break;
      customizeStep = C(CustomizeTutorialStep::Finished);
      Save();
      break;
    case TutorialEvent::LostARace:
      // Only the first loss starts the upgrade tutorial; later ones find the step already moved.
      if (upgradeStep != U(UpgradeTutorialStep::NotStarted)) break;
      upgradeStep = U(UpgradeTutorialStep::Started);
      Save();
      break;
    case TutorialEvent::UpgradesEntered:
      // Entering the upgrades without having lost a race is accepted, which skips Started. Once
      // past these steps, entering again changes nothing.
      if (upgradeStep != U(UpgradeTutorialStep::NotStarted) && upgradeStep != U(UpgradeTutorialStep::NotStartedCompat) &&
          upgradeStep != U(UpgradeTutorialStep::Started))
        break;
      upgradeStep = U(UpgradeTutorialStep::Explained);
      Save();
      break;
    case TutorialEvent::UpgradeBought:
      if (upgradeStep == U(UpgradeTutorialStep::Finished)) break;
      upgradeStep = U(UpgradeTutorialStep::Upgraded);
      Save();
      break;
    case TutorialEvent::UpgradeChanged:
      if (upgradeStep != U(UpgradeTutorialStep::Explained)) break;
      upgradeStep = U(UpgradeTutorialStep::Changed);
      Save();
      // The one side step announced by itself, so a listener of StepChangedEvent cannot assume
      // that the main step has changed.
      StepChangedEvent.Fire();
      break;
    case TutorialEvent::SoloRacePedalRevved:
    case TutorialEvent::SoloRaceTimeToShift:
    case TutorialEvent::SoloRaceShifted:
      break;
  }
}

void TutorialManager::ChangeStep(TutorialStep next) {
  // Assigned before the event fires, so listeners that ask for Step get the new value. The event
  // fires even when the step stays the same.
  step = next;
  StepChangedEvent.Fire();
}

void TutorialManager::LockFirstTier() {
  RaceTier* tier = FirstTier();
  if (!tier) return;
  // Locking comes first; the other way round it would close the two races again.
  tier->LockAllRaces();
  tier->UnlockRace(RaceVariant::Limited);
  tier->UnlockRace(RaceVariant::Modified);
}

bool TutorialManager::IsActionRestricted(std::string_view actionTag) {
  // Reads Held directly, since Instance would create a manager just to answer the question. With
  // only "escape" in the list, "escape" gives false and any other tag true; an empty list
  // restricts nothing.
  const TutorialManager* manager = Held().Get();
  if (!manager || manager->IsDone() || manager->allowedActions.empty()) return false;
  return std::find(manager->allowedActions.begin(), manager->allowedActions.end(), actionTag) ==
         manager->allowedActions.end();
}
