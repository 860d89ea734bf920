#pragma once
// What the player state, the career and the race ask of the first-session
// tutorial and report to it. The tutorial lives with the menus, above them
// all, and registers itself when it is created; without one the tutorial
// counts as done and reports go nowhere.

#include <cstdint>

#include "core/registered_service.h"
#include "engine/world/resettable_static.h"
#include "player/tutorial_step.h"

class ITutorial : public RegisteredService<ITutorial> {
 public:
  virtual ~ITutorial() = default;

  // The main step is TutorialFinished.
  virtual bool IsDone() const = 0;
  virtual TutorialStep Step() const = 0;
  // The main step is at least that far.
  virtual bool StepIsDone(TutorialStep step) const = 0;
  // Moves the steps as the tutorial's own table says; an event that does
  // not fit the current step is ignored.
  virtual void TutorialEventCompleted(TutorialEvent event) = 0;

  // The race scene's retries of the tutorial races, counted for the whole
  // run of the game (0 when it starts), with or without a tutorial: the
  // perfect starts missed, and the races lost in the first opponent race.
  static int32_t& timesFailedPerfectStart() { return engine::ResettableStatic<ITutorial, FailCounts>().perfectStart; }
  static int32_t& timesFailedOpponentRace() { return engine::ResettableStatic<ITutorial, FailCounts>().opponentRace; }

 private:
  struct FailCounts {
    int32_t perfectStart = 0;
    int32_t opponentRace = 0;
  };
};
