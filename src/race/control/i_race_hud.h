#pragma once
// What the race controller tells its HUD. The HUD sits above the controller
// (race/hud/race_ui.h implements this) and calls it directly; the controller
// only needs these calls. The end cameras' fade and flash come with it.

#include <cstdint>
#include <string>

#include "race/camera/i_race_screen.h"
#include "race/control/race_control_state.h"

class Car;

class IRaceHud : public IRaceScreen {
 public:
  virtual void SetCar(Car& playerCar) = 0;
  // A state outside NotStarted..Finished logs once and leaves the HUD as it is.
  virtual void SetForRaceState(RaceControlState state) = 0;
  // Milliseconds on the time label.
  virtual void SetTime(int32_t timeMillis) = 0;
  virtual void SetInputActive(bool active) = 0;
  virtual void SetSkipColliderActive(bool active) = 0;
  virtual void FadeFromBlack() = 0;
  // The argument is not used.
  virtual void SetForFinished(bool finished) = 0;
  // Time stops and the retry popup shows the text.
  virtual void ShowTutorialPopup(const std::string& textId) = 0;
  virtual void SuppressFade() = 0;
  virtual void RaceWillEnd() = 0;
};
