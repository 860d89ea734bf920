#pragma once
// The window over a paused race: resume, quit and restart. A restart costs
// the race's fuel again, so without enough fuel the window turns into a fuel
// offer (a refill for premium currency, or one free fuel unit for a rewarded
// video when the race costs exactly 1). Exactly one group shows at a time;
// the race decisions go to the HUD that owns the window.

#include <cstdint>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "services/additional_analytics_data.h"

class RaceUI;

class RacePauseWindow : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RacePauseWindow, engine::Behaviour, ResumeAction, CloseAction, QuitAction, RestartAction,
                   ConfirmRestartAction, CancelRestartAction, RefillAction, FreeFuelAction, CloseNoVideo)

  void ResumeAction();
  void CloseAction() { TryClose(); }
  void QuitAction();
  // With the race's fuel in the tank: the restart confirmation; else the
  // fuel offer, its free-fuel button only for a race of 1 fuel with a video
  // ready.
  void RestartAction();
  void ConfirmRestartAction();
  void CancelRestartAction();
  void RefillAction();
  void FreeFuelAction();
  void CloseNoVideo();

  void ShowGroup(engine::GameObject* group);
  // Steps back from a confirmation or the fuel offer to the main group
  // (false); from the main group or the no-video notice hides the window.
  bool TryClose();
  // Keeps whichever group was shown.
  void SetActive(bool active);
  // No restart in a daily race: quit and resume close the gap.
  void SetForDaily();

  // Set on the scene.
  engine::Ref<RaceUI> control;
  engine::Ref<engine::GameObject> mainGroup;
  engine::Ref<engine::Transform> quitButton;
  engine::Ref<engine::Transform> restartButton;
  engine::Ref<engine::Transform> resumeButton;
  engine::Ref<engine::GameObject> fuelGroup;
  engine::Ref<engine::GameObject> freeFuelbutton;
  engine::Ref<engine::GameObject> confirmRestartGroup;
  engine::Ref<engine::GameObject> noVidGroup;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static bool Shown(const engine::Ref<engine::GameObject>& group);

  engine::Subscription videoDismissedSubscription;
};
