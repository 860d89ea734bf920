/*
 * Stands between the race controller and the player's input. The controller's calls are logged and
 * the state they leave is stored, while the pedal and the button actions go on to the car, the
 * pause window and the controller. The references are looked up at each use, and an empty one just
 * skips its step.
 */
#include "race/race_ui.h"

#include <string>

#include "race/car.h"
#include "race/race_control.h"
#include "race/race_pause_window.h"
#include "race/race_ui_button.h"

namespace {

std::string_view Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

// An empty argument leaves no trailing space: FadeOut(0.5) logs FadeOut 0.500000, while
// FadeFromBlack logs its name alone.
void RaceUI::Record(std::string_view call, std::string_view argument) {
  std::string line(call);
  if (!argument.empty()) {
    line += ' ';
    line += argument;
  }
  calls.push_back(std::move(line));
}

void RaceUI::SetCar(Car& playerCar) {
  car = playerCar;
  Record("SetCar", playerCar.name());
}

void RaceUI::SetForRaceState(RaceControlState state) {
  raceState = state;
  Record("SetForRaceState", MemberName(state));
}

void RaceUI::SetTime(int32_t timeMillis) {
  // Every frame once the HUD reads the clock itself; a line each would only
  // bury the others.
  shownTime = timeMillis;
}

void RaceUI::SetInputActive(bool active) {
  inputActive = active;
  Record("SetInputActive", Flag(active));
}

void RaceUI::SetSkipColliderActive(bool active) {
  skipColliderActive = active;
  Record("SetSkipColliderActive", Flag(active));
}

void RaceUI::FadeFromBlack() { Record("FadeFromBlack"); }

void RaceUI::FadeOut(float seconds) { Record("FadeOut", std::to_string(seconds)); }

void RaceUI::Flash(float seconds) { Record("Flash", std::to_string(seconds)); }

void RaceUI::SetForFinished(bool finished) { Record("SetForFinished", Flag(finished)); }

void RaceUI::ShowTutorialPopup(const std::string& textId) {
  tutorialPopupTextId = textId;
  Record("ShowTutorialPopup", textId);
}

void RaceUI::SuppressFade() {
  fadeSuppressed = true;
  Record("SuppressFade");
}

void RaceUI::RaceWillEnd() {
  pauseButtonShown = false;
  Record("RaceWillEnd");
}

void RaceUI::ManualStartCountdown() {
  // Drops a start still waiting on a timer, so a throttle press ahead of it does not start the
  // revving twice.
  CancelInvoke(METHOD_NAME(RaceUI, ManualStartCountdown));
  Record("ManualStartCountdown");
  if (RaceControl* raceControl = control.Get()) raceControl->StartRevving();
}

void RaceUI::Update() {
  const RaceUIBoolButton* pedal = throttleButton.Get();
  // Only a change of the pedal gets past here: holding it down sends the throttle once, and
  // letting go sends it once more.
  if (!pedal || pedal->isPressed == throttleWasPressed) return;
  throttleWasPressed = pedal->isPressed;
  if (Car* playerCar = car.Get()) playerCar->SetThrottle(throttleWasPressed);
  // A press in any later race state only moves the throttle.
  if (throttleWasPressed && raceState == RaceControlState::NotStarted) ManualStartCountdown();
}

void RaceUI::GearUpAction() {
  Record("GearUpAction");
  if (Car* playerCar = car.Get()) playerCar->ShiftUp();
}

void RaceUI::NitroAction() {
  Record("NitroAction");
  Car* playerCar = car.Get();
  // The press is already logged by now, even when it lights nothing.
  if (!playerCar || !playerCar->HasNitro() || playerCar->NitroOn()) return;
  playerCar->StartNitro();
}

void RaceUI::PauseAction() {
  RaceControl* raceControl = control.Get();
  // A refused pause leaves no log line and opens no window.
  if (!raceControl || !raceControl->CanPause()) return;
  Record("PauseAction");
  raceControl->Pause();
  if (RacePauseWindow* window = pauseWindow.Get()) {
    window->SetActive(true);
    window->ShowGroup(window->mainGroup.Get());
  }
}

void RaceUI::ResumeAction() {
  // With a window, the race stays paused and nothing is logged until TryClose returns true;
  // without one it resumes at once.
  if (RacePauseWindow* window = pauseWindow.Get(); window && !window->TryClose()) return;
  Record("ResumeAction");
  if (RaceControl* raceControl = control.Get()) raceControl->Unpause();
}

void RaceUI::QuitAction() {
  Record("QuitAction");
  // Hidden directly and not through TryClose, which can return false, so the quit goes through
  // whatever the window shows.
  if (RacePauseWindow* window = pauseWindow.Get()) window->SetActive(false);
  if (RaceControl* raceControl = control.Get()) raceControl->QuitToMain();
}

void RaceUI::Restart() {
  Record("Restart");
  if (RacePauseWindow* window = pauseWindow.Get()) window->SetActive(false);
  if (RaceControl* raceControl = control.Get()) raceControl->RestartRace();
}
