#pragma once
// The first-session tutorial: its main step and four side steps, saved as the
// section "Tut" (five whole numbers joined by ".": main, upgrade, mechanic,
// customise, nitro). While the tutorial runs, tier 1 is locked except for its
// limited and modified races; once it is finished, the whole tier is open.
//
// So far it loads, saves and answers the step queries, and moves the main
// step for the first races; the rest of its table, the screens' script and
// the restricted buttons join it with the menus.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "core/pane_type.h"
#include "engine/world/event.h"
#include "player/i_tutorial.h"

class TutorialManager : public engine::Behaviour, public ITutorial {
 public:
  static constexpr std::string_view typeName = "TutorialManager";
  static constexpr const char* TutorialSaveKey = "Tut";

  // After every main-step change made through a transition.
  static inline engine::Event<> StepChangedEvent;

  // Unless it exists: the manager under the persistent anchor, loaded.
  static void Create();
  // Created on first use.
  static TutorialManager& Instance();

  // Without a section (or with a main step of 0) the tutorial starts; a
  // section that does not read is logged and the tutorial starts.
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
  // The pane the tutorial's script is on becomes Main (a new menu scene
  // starts there).
  void ResetPane() { currentPane = PaneType::Main; }
  PaneType CurrentPane() const { return currentPane; }
  // The tutorial keeps the player from the action of that tag ("escape" is
  // the back key): while allowedActions holds entries and the tutorial is
  // not finished, only the tags listed (exactly) are allowed. Nothing is
  // restricted without a tutorial manager.
  static bool IsActionRestricted(std::string_view actionTag);

  // A solo race finished moves to the first opponent race; that race won
  // moves to buying a car, lost to its retry. Other events are ignored.
  void TutorialEventCompleted(TutorialEvent event) override;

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
  void ChangeStep(TutorialStep next);
  // Tier 1 locked but for its limited and modified races.
  static void LockFirstTier();

  TutorialStep step = TutorialStep::NotStarted;
  PaneType currentPane = PaneType::Main;
};
