#pragma once
// The race HUD, as far as the race controller drives it. For now it keeps
// what it is told (a line per call, and the state each call leaves), so the
// race can run and be watched without widgets; the tachometer, buttons,
// countdown, bars, pause window and tutorial prompts join it with the HUD.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "race/race_control_state.h"

class Car;
class NitroButton;
class RaceControl;
class RacePauseWindow;
class RaceUIBoolButton;
class RaceUIButton;

class RaceUI : public engine::Behaviour {
 public:
  CALLABLE_METHODS(RaceUI, engine::Behaviour, ManualStartCountdown, GearUpAction, NitroAction, PauseAction,
                   ResumeAction, QuitAction, Restart)

  void SetCar(Car& playerCar);
  void SetForRaceState(RaceControlState state);
  // Milliseconds on the time display.
  void SetTime(int32_t timeMillis);
  void SetInputActive(bool active);
  void SetSkipColliderActive(bool active);
  void FadeFromBlack();
  // The HUD fades out over / flashes white for that many seconds (the end cameras).
  void FadeOut(float seconds);
  void Flash(float seconds);
  void SetForFinished(bool finished);
  void ShowTutorialPopup(const std::string& textId);
  void SuppressFade();
  void RaceWillEnd();
  // Starts revving (the throttle pressed, or online play's automatic start).
  void ManualStartCountdown();

  // The touch buttons' actions.
  void GearUpAction();
  // Only while the car has nitro left and none burns.
  void NitroAction();
  // Pauses when the race allows it and opens the pause window.
  void PauseAction();
  // Steps the pause window back; resumes the race once the window closed.
  void ResumeAction();
  // The race is forfeited and the player leaves.
  void QuitAction();
  // The race is forfeited and run again, charged again.
  void Restart();

  // Set on the scene.
  engine::Ref<RaceControl> control;
  engine::Ref<RaceUIBoolButton> throttleButton;
  engine::Ref<RaceUIButton> gearUpButton;
  engine::Ref<NitroButton> nitroButton;
  engine::Ref<RaceUIButton> pauseButton;
  engine::Ref<RacePauseWindow> pauseWindow;

  engine::Ref<Car> car;
  RaceControlState raceState = RaceControlState::NotStarted;
  int32_t shownTime = 0;
  bool inputActive = true;
  bool skipColliderActive = false;
  bool fadeSuppressed = false;
  bool pauseButtonShown = true;
  std::string tutorialPopupTextId;
  // One line per call, such as "SetInputActive true", in call order.
  std::vector<std::string> calls;
  // The pedal as last seen: the car's throttle follows its changes only, so
  // a car driven otherwise (the AI) is left alone while nobody touches it.
  bool throttleWasPressed = false;

 private:
  void Update() override;
  void Record(std::string_view call, std::string_view argument = {});
};
