#pragma once
// The first-session tutorial: its main step and four side steps, saved as the
// section "Tut" (five whole numbers joined by ".": main, upgrade, mechanic,
// customise, nitro). While the tutorial runs, tier 1 is locked except for its
// limited and modified races; once it is finished, the whole tier is open.
// Other parts of the game report what the player did as a TutorialEvent;
// the manager moves the steps, saves them and announces main-step changes.
// What the tutorial shows on each screen is its script (menu/tutorial/
// script/), which needs the screens above this folder: it attaches itself
// here, and the manager runs it again on Refresh.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "core/pane_type.h"
#include "engine/world/event.h"
#include "menu/tutorial/tutorial_side_steps.h"
#include "player/i_tutorial.h"

class TutorialManager : public engine::Behaviour, public ITutorial {
 public:
  static constexpr std::string_view typeName = "TutorialManager";
  static constexpr const char* TutorialSaveKey = "Tut";
  static constexpr int32_t FirstCarCash = 76000;

  // After every main-step change made through a transition.
  static inline engine::Event<> StepChangedEvent;

  // Unless it exists: the manager under the persistent anchor, loaded.
  static void Create();
  // Created on first use.
  static TutorialManager& Instance();
  // The manager when the start-up has made it; null before (a scene built
  // on its own, as tests build them, has no tutorial).
  static TutorialManager* Existing();

  // Without a section (or with a main step of 0) the tutorial starts. A
  // section this version would not write (a field that is no known step, or
  // one, three or four fields) is logged once: each field that does not
  // read keeps its value, and a main step that does not read starts the
  // tutorial as a missing section does.
  void Load();
  // The explaining steps are saved as the step before them, so their popup
  // comes again after a restart.
  void Save();
  // Once the tutorial is finished, all of tier 1 is open.
  void RefreshTut();
  // Step ChooseName, and tier 1 locked except for its limited and modified races.
  void StartTutorial();

  bool IsDone() const override { return step == TutorialStep::TutorialFinished; }
  TutorialStep Step() const override { return step; }
  bool StepIsDone(TutorialStep reached) const override;
  bool ShouldBuyCar() const {
    return step == TutorialStep::BuyCar || step == TutorialStep::BuyCarReceivedMoney;
  }
  // The pane the tutorial's script is on becomes Main (a new menu scene
  // starts there).
  void ResetPane() { lastLoadedPane = PaneType::Main; }
  // The script runs again for the pane last shown, when it has one.
  void Refresh();
  // The tutorial keeps the player from the action of that tag ("escape" is
  // the back key): while allowedActions holds entries and the tutorial is
  // not finished, only the tags listed (exactly) are allowed. Nothing is
  // restricted without a tutorial manager.
  static bool IsActionRestricted(std::string_view actionTag);

  // Moves the steps by what the player did; an event whose condition does
  // not hold changes and saves nothing (but for a finished race after the
  // ranking race, which always saves).
  void TutorialEventCompleted(TutorialEvent event) override;

  // The main step, announced to the step's listeners.
  void ChangeStep(TutorialStep next);
  // The main step without announcing it (the first car's cash is granted so).
  void SetStepQuietly(TutorialStep next) { step = next; }

  // Developer operations, not called by the game.
  void DebugSetStep(TutorialStep value) {
    step = value;
    Save();
  }

  // The script: run for a pane that has finished showing, and attached by
  // the script itself.
  std::function<void(PaneType)> paneScript;
  // The script's hold on the menu's pane reports, for as long as the manager lives.
  engine::Subscription paneLoadedSubscription;
  // The pane last reported as shown; Refresh runs the script for it again.
  std::optional<PaneType> lastLoadedPane;
  // The first agent popup offers to skip the tutorial; nothing sets it.
  bool skipOffered = false;

  // Set and cleared by the tutorial's script.
  std::vector<std::string> allowedActions;
  int32_t upgradeStep = 0;
  int32_t mechanicStep = 0;
  int32_t customizeStep = 0;
  int32_t nitroStep = 0;
  // Raised by the race's own tutorial prompts; not saved.
  int32_t timesFailedPerfectStart = 0;
  int32_t timesFailedOpponentRace = 0;
  static std::string_view GetTag() { return "[TutorialManager] "; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Tier 1 locked but for its limited and modified races.
  static void LockFirstTier();

  TutorialStep step = TutorialStep::NotStarted;
};
