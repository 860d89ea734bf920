#pragma once
// The race HUD: the tachometer, nitro gauge, countdown, progress bars, time
// label, touch buttons, pause window, tutorial prompts and the full-screen
// overlays. It turns the player's touches into commands for the player's car
// and the race controller, shows each of the controller's states, runs the
// in-race part of the first-session tutorial with its analytics funnel, and
// gives the end cameras their fade and flash.
//
// The race controller drives it (SetForRaceState with every state change and
// the other entry points below); the touch buttons and the pause window call
// its actions by name.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/escape_backable.h"
#include "engine/animation/tween.h"
#include "engine/assets/material.h"
#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "player/tutorial_step.h"
#include "race/control/i_race_hud.h"
#include "race/physics/car_gear.h"
#include "race/control/race_control_state.h"
#include "content/race_variant.h"

namespace engine {
class Camera;
class TextLabel;
}  // namespace engine
class Car;
class FinishDisplay;
class MTouchSCamController;
class MultiplayerOpponentBox;
class NitroButton;
class RaceClock;
class RaceControl;
class RaceCountdown;
class RaceNitro;
class RacePauseWindow;
class RaceProgressBar;
class RaceTutorialElements;
class RaceUIBoolButton;
class ShiftButton;

class RaceUI : public IRaceHud, public IEscapeBackable {
 public:
  CALLABLE_METHODS(RaceUI, engine::Behaviour, ManualStartCountdown, GearUpAction, NitroAction, PauseAction,
                   SkipIntroAction, TutorialEarlyNoticeHide, TutorialRestartAction, TutorialQuickRestartAction,
                   ResumeAction, QuitAction, Restart, LoadMenu, TutorialEarlyNoticeShow, TutorialLateNoticeShow,
                   NitroEnded, HideNoPause, HideFadeOverlay, HideFlashOverlay)

  static constexpr float kCountdownAlmostFinishedSeconds = 2.5f;
  static constexpr float kEarlyNoticeDelay = 0.2f;
  static constexpr float kLateNoticeDelay = 1;
  static constexpr float kNoPauseSeconds = 3;
  static constexpr float kFadeFromBlackSeconds = 1;
  static constexpr float kFlashSeconds = 1;
  // The too-early notice that becomes a retry popup.
  static constexpr int32_t kEarlyNoticesBeforePopup = 2;

  // Called by the race controller.
  void SetCar(Car& playerCar) override;
  // A state outside NotStarted..Finished logs once and leaves the HUD as it is.
  void SetForRaceState(RaceControlState state) override;
  // Milliseconds on the time label, two-digit seconds.
  void SetTime(int32_t timeMillis) override;
  void SetInputActive(bool active) override;
  void SetSkipColliderActive(bool active) override;
  void FadeFromBlack() override;
  // The argument is not used.
  void SetForFinished(bool finished) override;
  // Time stops and the retry popup shows the text, its button calling `method`.
  void ShowTutorialPopup(const std::string& textId, std::string_view method);
  void ShowTutorialPopup(const std::string& textId) override;
  // The popup again with the restart, text and input as they are.
  void ShowTutorialPopup();
  void SuppressFade() override;
  void RaceWillEnd() override;
  // A ranking race: the player's box shows the player as the leaderboard
  // has them, the opponent's box the drawn player, and the bars show.
  void InitMultiplayer();
  // Starts revving (the throttle pressed, or online play's automatic start)
  // and, but in the solo tutorial race, the countdown.
  // A race no one is taught in (the AI drives the player's car): every
  // tutorial prompt hidden and the tutorial left out for the rest of it.
  void LeaveOutTutorial();
  void ManualStartCountdown();
  void StartCountdown();
  void CountdownFinished();

  // Called by the end cameras: unscaled time, ease-in quadratic.
  void FadeOut(float duration) override;
  void Flash(float duration) override;

  // The touch buttons' and the pause window's actions.
  void GearUpAction();
  void NitroAction();
  void PauseAction();
  void SkipIntroAction();
  void TutorialEarlyNoticeHide();
  void TutorialRestartAction();
  void TutorialQuickRestartAction();
  // Steps the pause window back; resumes the race once the window closed.
  void ResumeAction();
  void QuitAction();
  void Restart();
  void LoadMenu();

  // Timed calls.
  void TutorialEarlyNoticeShow();
  void TutorialLateNoticeShow();
  void NitroEnded();
  void HideNoPause();
  void HideFadeOverlay();
  void HideFlashOverlay();

  void EscapeButtonAction() override;

  // Set on the scene.
  engine::Ref<RaceControl> control;
  engine::Ref<MTouchSCamController> input;
  engine::Ref<RaceUIBoolButton> throttle;
  engine::Ref<NitroButton> nitroButton;
  engine::Ref<ShiftButton> gearUp;
  engine::Ref<engine::GameObject> pauseButton;
  engine::Ref<RaceClock> clock;
  engine::Ref<RaceNitro> nitroClock;
  engine::Ref<RaceCountdown> countdown;
  engine::Ref<RaceProgressBar> playerProgressBar;
  engine::Ref<RaceProgressBar> opponentProgressBar;
  std::array<engine::Color, 6> progressBarColors{
      engine::Color{0.72f, 0.72f, 0.72f, 1}, engine::Color{0.2f, 0.62f, 0.83f, 1},
      engine::Color{0.52f, 0.76f, 0.16f, 1}, engine::Color{0.93f, 0.7f, 0.2f, 1},
      engine::Color{0.89f, 0.2f, 0.16f, 1},  engine::Color{0.49f, 0.55f, 0.54f, 1}};
  engine::Ref<engine::TextLabel> timeDisplay;
  engine::Ref<RacePauseWindow> pauseWindow;
  engine::Ref<engine::GameObject> overlay;
  engine::Ref<engine::GameObject> fadeOverlay;
  engine::Ref<engine::GameObject> skipIntroCollider;
  engine::Ref<FinishDisplay> finishDisplay;
  std::vector<engine::Ref<engine::GameObject>> townReflectionObjects;
  std::vector<std::shared_ptr<engine::Material>> townReflectionMats;
  float townReflectionSpeedFactor = 0.1f;
  float townReflectionMaxAlpha = 0.15f;
  float townReflectionMaxAlphaSpeed = 100;
  engine::Ref<engine::GameObject> multiplayerBars;
  // The ranking race's two racers, under the bars.
  engine::Ref<MultiplayerOpponentBox> playerBox;
  engine::Ref<MultiplayerOpponentBox> opponentBox;
  engine::Ref<engine::GameObject> noPause;
  // The HUD's own camera (for placing and finding touches).
  engine::Ref<engine::Camera> hudCamera;

  engine::Ref<Car> car;
  bool countdownRequested = false;
  bool tutorialActive = false;
  TutorialStep tutorialStep = TutorialStep::NotStarted;
  int32_t earlyNoticeCount = 0;
  engine::Ref<RaceTutorialElements> tutorialElements;
  std::shared_ptr<engine::Material> overlayMat;
  engine::TweenPtr flashTween;
  ShiftType lastShiftType = ShiftType::VeryEarly;
  int32_t lastGear = 0;
  bool fadeSuppressed = false;
  bool firstSession = false;
  RaceVariant raceVariant = RaceVariant::Influence;
  bool shiftLocked = false;
  bool noPauseShown = false;
  // The state the HUD shows.
  RaceControlState raceState = RaceControlState::NotStarted;

  // One line per call from the race controller, such as "SetInputActive
  // true", in call order: what the race told the HUD, for watching a race.
  std::vector<std::string> calls;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Record(std::string_view call, std::string_view argument = {});
  void CreateFlashTween();
  void SetOverlayAlpha(float alpha);
  void TutorialChecks();
  void TutorialNitroPromptShow();
  void StartNitro();
  void SetProgresses(float player, float opponent);
  // The notice shown with its X and Y at the tachometer's perfect point.
  void ShowAtPerfectPoint(const engine::Ref<engine::GameObject>& notice);
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
  // Every prompt gone and the time it held let go (the race is left).
  void DropTutorialPrompts();
  engine::Routine TooFastWait();
  // The first-session funnel's step: 0 start, 1 first shift, 2 finish.
  void ReportFunnel(int32_t stage);

  engine::RoutineHandle tooFastWait;
  bool badStateLogged = false;
  // Whether the pause button comes back after a too-early notice.
  bool pauseButtonWanted = true;
};
