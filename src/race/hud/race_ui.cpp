/*
 * Connects the race HUD to the race: button actions become calls on the player's Car and on
 * RaceControl, and the state of both is carried back to the gauges every frame. The start runs
 * from ManualStartCountdown through StartCountdown and the countdown's callback to
 * CountdownFinished, which starts the race. Tutorial prompts stop time through RaceTimeHold, so
 * the code that ends a prompt also has to let go of that hold. Widgets are references tested
 * before use, so a HUD with some of them unset still runs.
 */
#include "race/hud/race_ui.h"

#include <algorithm>
#include <string>

#include "content/game_data.h"
#include "content/opponent.h"
#include "content/race_data.h"
#include "core/device/device.h"
#include "core/device/escape_button_handler.h"
#include "core/device/m_touch_s_cam_controller.h"
#include "core/multi_touch_button.h"
#include "engine/animation/tweens.h"
#include "engine/render/draw_tweens.h"
#include "engine/render/renderer.h"
#include "engine/render/text_label.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "player/game_session_info.h"
#include "player/i_tutorial.h"
#include "race/physics/car.h"
#include "race/career/i_career_services.h"
#include "race/control/i_race_loader.h"
#include "race/career/race.h"
#include "race/hud/multiplayer_opponent_box.h"
#include "race/hud/race_clock.h"
#include "race/control/race_control.h"
#include "race/hud/race_countdown.h"
#include "race/hud/race_nitro.h"
#include "race/hud/race_pause_window.h"
#include "race/hud/race_progress_bar.h"
#include "race/control/race_time_hold.h"
#include "race/hud/race_tutorial_elements.h"
#include "race/hud/race_ui_button.h"
#include "race/hud/shift_button.h"
#include "services/analytics.h"
#include "text/format_helper.h"
#include "text/rich_string_label.h"

namespace {

std::string_view Flag(bool value) { return value ? "true" : "false"; }

// Time that a prompt stopped runs again; time slowed or stopped by anything
// else (the pause, the end camera) is left alone.
void ReleaseHeldTime() {
  if (RaceTimeHold::Held()) RaceTimeHold::Release();
}

// One pending analytics event and the keys its three stages add: start, first shift and finish.
// ReportFunnel adds each key with the value 1, and sendAtFinish tells whether the finish stage
// also reports the event.
struct FunnelRow {
  const char* event;
  const char* startKey;
  const char* firstShiftKey;  // null: none
  const char* finishKey;
  bool sendAtFinish;
};

// The first-session funnel's row for a tutorial step and race variant; null
// when the race adds nothing.
const FunnelRow* FunnelFor(TutorialStep step, RaceVariant variant) {
  // Static, so the pointers returned below stay valid after the call. The two tutorial rows are
  // not sent from here: their event stays pending after the finish key is added.
  static constexpr FunnelRow kSolo{"1st_session_1tut", "tut_race1_start", "tut_race1_1st_shift", "tut_race1_finish",
                                   false};
  static constexpr FunnelRow kOpponent{"1st_session_2tut", "tut_race2_start", nullptr, "tut_race2_finish", false};
  static constexpr FunnelRow kStreet{"1st_session_street", "street_start", "street_1st_shift", "street_finish", true};
  static constexpr FunnelRow kRanking{"1st_session_ranking", "ranking_start", "ranking_1st_shift", "ranking_finish",
                                      true};
  static constexpr FunnelRow kBoss{"1st_session_boss", "boss_start", "boss_1st_shift", "boss_finish", true};
  switch (step) {
    case TutorialStep::SoloRace:
      return &kSolo;
    case TutorialStep::InitialOpponentRace:
    case TutorialStep::InitialOpponentRaceLost:
      return &kOpponent;
    // The step alone does not tell which race is being run: a boss race driven at a zone step
    // gives null and adds nothing to the funnel.
    case TutorialStep::ZoneRace:
    case TutorialStep::ZoneRaceExplained:
      return variant == RaceVariant::Zone ? &kStreet : nullptr;
    case TutorialStep::InfluenceRace:
    case TutorialStep::InfluenceRaceExplained:
      return variant == RaceVariant::Influence ? &kRanking : nullptr;
    case TutorialStep::BossRace:
    case TutorialStep::BossRaceExplained:
      return variant == RaceVariant::Boss ? &kBoss : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

// --- Creation and start ----------------------------------------------------------

void RaceUI::Awake() {
  // Both values are read once for the whole race. The tutorial may move on when NitroAction
  // reports its event, yet the prompts keep to the step the race began with.
  if (const ITutorial* tutorial = ITutorial::Current()) {
    tutorialActive = !tutorial->IsDone() && !tutorial->StepIsDone(TutorialStep::ZeroRacesAfterRanking);
    tutorialStep = tutorial->Step();
  }
  tutorialElements = gameObject().GetComponentInChildren<RaceTutorialElements>(true);
  EscapeButtonHandler::Register(*this);
}

void RaceUI::OnDestroy() {
  EscapeButtonHandler::Deregister(*this);
  // A prompt's hold ends with the scene that showed it.
  RaceTimeHold::Forget();
}

void RaceUI::Start() {
  CreateFlashTween();

  // Set first, because the daily layout, the hidden pause button and the multiplayer bars below
  // all depend on the variant.
  if (Race::current && Race::current->raceData) raceVariant = Race::current->Variant();
  if (raceVariant == RaceVariant::Daily)
    if (RacePauseWindow* window = pauseWindow.Get()) window->SetForDaily();

  if (RaceProgressBar* bar = playerProgressBar.Get()) bar->SetBarColor(progressBarColors[0]);
  firstSession = GameSessionInfo::IsFirst();
  if (Race::current && Race::current->opponent)
    if (RaceProgressBar* bar = opponentProgressBar.Get()) {
      // Entry 0 is the player's colour, so tiers count from 1: with five colours, tiers 1 to 4 are
      // valid, and tier 5 logs a warning and leaves the bar's colour as it was.
      const int32_t tier = Race::current->opponent->GetCarTier();
      if (tier >= 1 && tier < static_cast<int32_t>(progressBarColors.size()))
        bar->SetBarColor(progressBarColors[static_cast<size_t>(tier)]);
      else
        engine::Log::Warning("RaceUI: no bar colour for the opponent's car tier " + std::to_string(tier));
    }

  // The first prompt depends on the step. InitialOpponentRaceLost has no branch of its own and
  // gets keepGreen like the later steps.
  if (tutorialActive && tutorialElements) {
    if (tutorialStep == TutorialStep::SoloRace)
      Show(tutorialElements->rev, true);
    else if (tutorialStep == TutorialStep::InitialOpponentRace)
      ShowAtPerfectPoint(tutorialElements->perfectEssential);
    else
      ShowAtPerfectPoint(tutorialElements->keepGreen);
  }
  if (tutorialActive && raceVariant == RaceVariant::Tutorial) {
    Show(pauseButton, false);
    // Records that the button is hidden on purpose, so closing a notice does not bring it back.
    pauseButtonWanted = false;
  }

  if (!Device::IsHardwareDecent())
    for (const auto& reflection : townReflectionObjects) Show(reflection, false);

  if (IOnlinePlay::CanUseMultiplayerFor(raceVariant)) InitMultiplayer();

  // Private copies, so the per-frame changes never reach the shared asset.
  for (auto& material : townReflectionMats)
    if (material) material = std::make_shared<engine::Material>(*material);
}

void RaceUI::InitMultiplayer() {
  const IOnlinePlay* online = IOnlinePlay::Current();
  // Without a current online service both boxes get a null source, and the bars are shown all the
  // same.
  if (MultiplayerOpponentBox* box = playerBox.Get()) box->source = online ? online->CurrentPlayerAsOpp() : nullptr;
  if (MultiplayerOpponentBox* box = opponentBox.Get()) box->source = online ? online->CurrentOpponent() : nullptr;
  Show(multiplayerBars, true);
}

// --- Every frame -------------------------------------------------------------------

void RaceUI::Update() {
  Car* playerCar = car.Get();
  RaceControl* raceControl = control.Get();
  if (playerCar) {
    const bool pedal = throttle && throttle->isPressed;
    // Only the first press of the pedal asks for the start; ManualStartCountdown sets
    // countdownRequested, which shuts this branch for later presses.
    if (!countdownRequested && pedal) ManualStartCountdown();
    // A car the AI drives keeps its own throttle.
    if (!playerCar->ai) playerCar->SetThrottle(pedal);

    const float speed = playerCar->Speed();
    // The reflections grow stronger with speed up to a limit: with a maximum alpha of 0.8 reached
    // at speed 50, a speed of 25 gives 0.4 and a speed of 100 still gives 0.8.
    const float alpha =
        std::clamp(speed / townReflectionMaxAlphaSpeed, 0.0f, 1.0f) * townReflectionMaxAlpha;
    for (const auto& material : townReflectionMats) {
      if (!material) continue;
      material->SetFloat("_Speed", speed * townReflectionSpeedFactor);
      engine::Color color = material->color();
      color.a = alpha;
      material->SetColor(color);
    }

    if (tutorialActive) TutorialChecks();
  }
  if (raceControl) {
    SetTime(raceControl->GetPlayerRaceTime());
    SetProgresses(raceControl->player.progress, raceControl->opponent.progress);
  }
  // Updated last: TutorialChecks above needs the grade of the frame before to notice the moment it
  // turns to Late or away from it.
  if (playerCar) lastShiftType = playerCar->CurrentPotentialShiftType();
}

// After every update and the button calls of the frame: the car has made this
// frame's steps and shifts, so the button shows the grade a press on this
// frame got, read from the same car state as the tachometer's needle.
void RaceUI::LateUpdate() {
  Car* playerCar = car.Get();
  if (!playerCar) return;
  if (ShiftButton* button = gearUp.Get()) button->SetShift(RaceClock::ShownGrade(*playerCar));
  // GearUpAction reports its own shift and moves lastGear on, so this catches gear changes made
  // anywhere else and reports none twice.
  if (playerCar->GearNum() != lastGear)
    if (RaceClock* tachometer = clock.Get()) tachometer->GearShifted();
  lastGear = playerCar->GearNum();
}

void RaceUI::TutorialChecks() {
  Car* playerCar = car.Get();
  RaceControl* raceControl = control.Get();
  RaceTutorialElements* elements = tutorialElements.Get();
  if (!playerCar || !raceControl || !elements) return;
  const ShiftType grade = playerCar->CurrentPotentialShiftType();
  const int32_t gear = playerCar->GearNum();
  if (tutorialStep == TutorialStep::InitialOpponentRace) {
    if (raceControl->state == RaceControlState::Started) Show(elements->perfectEssential, false);
    // Only the change into Late counts, not every frame spent in it, so the delay is not started
    // over again and again. Leaving Late within kLateNoticeDelay cancels the reminder before it is
    // seen. Gear 0 schedules none.
    if (grade == ShiftType::Late && lastShiftType != ShiftType::Late && gear != 0) {
      CancelInvoke(METHOD_NAME(RaceUI, TutorialLateNoticeShow));
      Invoke(METHOD_NAME(RaceUI, TutorialLateNoticeShow), kLateNoticeDelay);
    } else if ((grade != ShiftType::Late && lastShiftType == ShiftType::Late) ||
               raceControl->state == RaceControlState::Finished) {
      CancelInvoke(METHOD_NAME(RaceUI, TutorialLateNoticeShow));
      Show(elements->gearShiftReminder, false);
    }
  } else if (tutorialStep == TutorialStep::SoloRace) {
    // This is the start that ManualStartCountdown leaves out in the solo race: the countdown
    // begins once the revs reach the perfect window.
    if (raceControl->state == RaceControlState::Revving && grade == ShiftType::Perfect) {
      StartCountdown();
      Show(elements->rev, false);
    }
    if (raceControl->state == RaceControlState::Started && grade == ShiftType::Perfect && gear == 1) {
      // The needle eases in scaled time and stands still once that stops, so it is brought up to
      // date first; otherwise it could freeze short of the window the player is asked to look at.
      if (RaceClock* tachometer = clock.Get()) tachometer->ForceRefreshArrow();
      RaceTimeHold::Stop();
      Show(elements->shift, true);
    }
  }
}

void RaceUI::SetProgresses(float player, float opponent) {
  if (RaceProgressBar* bar = playerProgressBar.Get()) bar->Set(std::clamp(player, 0.0f, 1.0f));
  if (RaceProgressBar* bar = opponentProgressBar.Get()) bar->Set(std::clamp(opponent, 0.0f, 1.0f));
}

// --- Called by the race controller ------------------------------------------------

void RaceUI::Record(std::string_view call, std::string_view argument) {
  // Adds one line to calls, the argument after a space if there is one: SetInputActive(true)
  // leaves "SetInputActive true".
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
  if (RaceClock* tachometer = clock.Get()) tachometer->SetCar(playerCar);
  if (NitroButton* button = nitroButton.Get()) {
    if (playerCar.HasNitro())
      button->SetState(0);
    else
      button->SetDisabled();
  }
  if (RaceNitro* gauge = nitroClock.Get()) gauge->SetCar(playerCar);
  // The car's present gear and grade become the starting point, so the first frame does not take
  // them for a shift or a change of grade.
  lastGear = playerCar.GearNum();
  lastShiftType = playerCar.CurrentPotentialShiftType();
}

// Decides what the player can press in each phase: the throttle shows only before the start,
// shifting works only during the race, and nitro only during the race with some left in the tank.
// All three flags start as false, so Finished switches everything off.
void RaceUI::SetForRaceState(RaceControlState state) {
  bool throttleShown = false, gearUpPressable = false, nitroPressable = false;
  switch (state) {
    case RaceControlState::NotStarted:
    case RaceControlState::Revving:
      throttleShown = true;
      break;
    case RaceControlState::Started: {
      gearUpPressable = true;
      const Car* playerCar = car.Get();
      nitroPressable = playerCar && playerCar->NitroCurrentTime() > 0;
      break;
    }
    case RaceControlState::Finished:
      break;
    default:
      // The controller never enters another state; one that arrives anyway
      // must not cost the race its frame.
      if (!badStateLogged)
        engine::Log::Error("RaceUI: no HUD for race state " + std::to_string(static_cast<int32_t>(state)));
      badStateLogged = true;
      // Leaves before raceState is written, so after an unknown state the buttons and the stored
      // state still agree.
      return;
  }
  raceState = state;
  Record("SetForRaceState", MemberName(state));
  if (RaceUIBoolButton* pedal = throttle.Get()) pedal->SetActive(throttleShown);
  if (ShiftButton* button = gearUp.Get()) button->SetPressable(gearUpPressable);
  if (NitroButton* button = nitroButton.Get()) button->pressable = nitroPressable;
}

void RaceUI::SetTime(int32_t timeMillis) {
  if (engine::TextLabel* label = timeDisplay.Get()) label->SetText(FormatHelper::FormatTimeMillis(timeMillis, true));
}

void RaceUI::SetInputActive(bool active) {
  Record("SetInputActive", Flag(active));
  if (MTouchSCamController* dispatcher = input.Get()) dispatcher->Toggle(active);
}

void RaceUI::SetSkipColliderActive(bool active) {
  Record("SetSkipColliderActive", Flag(active));
  Show(skipIntroCollider, active);
}

void RaceUI::FadeFromBlack() {
  Record("FadeFromBlack");
  engine::GameObject* black = fadeOverlay.Get();
  if (!black) return;
  black->SetActive(true);
  engine::Renderer* renderer = black->GetComponent<engine::Renderer>();
  // With no renderer there is nothing to fade, so the black object is hidden at once instead of
  // staying over the race.
  if (!renderer) {
    HideFadeOverlay();
    return;
  }
  engine::DrawTweens::Fade(*renderer, 0, kFadeFromBlackSeconds)
      ->SetOwner(*this)
      ->OnComplete([hud = engine::Ref<RaceUI>(this)] {
        if (hud) hud->HideFadeOverlay();
      });
}

void RaceUI::SetForFinished(bool finished) {
  Record("SetForFinished", Flag(finished));
  // Stage 2 is the finish, which for the street, ranking and boss rows also sends the event.
  if (firstSession && tutorialActive) ReportFunnel(2);
  if (RaceControl* raceControl = control.Get(); raceControl && raceControl->isPaused) ResumeAction();
}

// Stops time and switches the input on, so the popup's button can be pressed even if the input was
// off before. The method is passed by name, for instance TutorialQuickRestartAction, and must be
// one this class can be called by.
void RaceUI::ShowTutorialPopup(const std::string& textId, std::string_view method) {
  Record("ShowTutorialPopup", textId);
  RaceTimeHold::Stop();
  RaceTutorialElements* elements = tutorialElements.Get();
  if (elements) {
    Show(elements->tutorialRestartPopup, true);
    if (RichStringLabel* text = elements->tutorialPopupText.Get()) text->RefreshWithId(textId);
    if (MultiTouchButton* button = elements->tutorialPopupButton.Get()) button->methodToCall = std::string(method);
  }
  SetInputActive(true);
}

void RaceUI::ShowTutorialPopup(const std::string& textId) {
  ShowTutorialPopup(textId, METHOD_NAME(RaceUI, TutorialRestartAction).Name());
}

// Keeps whatever text the popup already has and leaves the input as it is, unlike the overloads
// that take a text id.
void RaceUI::ShowTutorialPopup() {
  RaceTimeHold::Stop();
  if (RaceTutorialElements* elements = tutorialElements.Get()) {
    Show(elements->tutorialRestartPopup, true);
    if (MultiTouchButton* button = elements->tutorialPopupButton.Get())
      button->methodToCall = std::string(METHOD_NAME(RaceUI, TutorialRestartAction).Name());
  }
}

void RaceUI::SuppressFade() {
  Record("SuppressFade");
  // From now on FadeOut returns right after its log line; Flash does not look at this flag and
  // still shows the overlay.
  fadeSuppressed = true;
  Show(overlay, false);
}

void RaceUI::RaceWillEnd() {
  Record("RaceWillEnd");
  Show(pauseButton, false);
  // Without this, an early-shift notice that closes after this call would show the pause button
  // again.
  pauseButtonWanted = false;
}

// --- The start -------------------------------------------------------------------

void RaceUI::ManualStartCountdown() {
  // Drops a scheduled call of this same method, so a player who presses the pedal first does not
  // get a second start later.
  CancelInvoke(METHOD_NAME(RaceUI, ManualStartCountdown));
  Record("ManualStartCountdown");
  // Set here and not in Update, so a start that did not come from the pedal also keeps the next
  // press from asking again.
  countdownRequested = true;
  if (RaceControl* raceControl = control.Get()) raceControl->StartRevving();
  // In the solo tutorial race the countdown waits for revs in the perfect window.
  if (!(tutorialActive && tutorialStep == TutorialStep::SoloRace)) StartCountdown();
}

void RaceUI::StartCountdown() {
  RaceCountdown* lights = countdown.Get();
  // TutorialChecks may call this in several frames in a row; while the lights run, further calls
  // are dropped and the countdown is not set back.
  if (lights && lights->IsPlaying()) return;
  RaceControl* raceControl = control.Get();
  if (lights) {
    lights->Play([hud = engine::Ref<RaceUI>(this)] {
      if (hud) hud->CountdownFinished();
    });
  }
  if (raceControl) {
    raceControl->CountdownStarted();
    // This timer runs on RaceControl and knows nothing of the lights' step delays, so a change to
    // those delays has to be matched in kCountdownAlmostFinishedSeconds.
    raceControl->Invoke(METHOD_NAME(RaceControl, CountdownAlmostFinished), kCountdownAlmostFinishedSeconds);
  }
  if (firstSession && tutorialActive) ReportFunnel(0);
  // Without the lights the race starts at once.
  if (!lights) CountdownFinished();
}

void RaceUI::CountdownFinished() {
  // A race given up during the countdown has nothing left to start.
  if (const RaceControl* raceControl = control.Get(); raceControl && raceControl->state == RaceControlState::Finished)
    return;
  RaceTutorialElements* elements = tutorialElements.Get();
  if (tutorialActive && elements) Show(elements->keepGreen, false);
  const Car* playerCar = car.Get();
  // The first opponent race asks for a perfect start. Every miss raises the count, and its value
  // before the miss decides: with maxPerfectRetries at 2, the first and second misses bring up the
  // popup and the third starts the race anyway.
  if (tutorialActive && tutorialStep == TutorialStep::InitialOpponentRace && playerCar &&
      playerCar->CurrentPotentialShiftType() != ShiftType::Perfect) {
    const int32_t missedBefore = ITutorial::timesFailedPerfectStart()++;
    if (missedBefore < GameData::InstanceOrDefault().tutorialData.maxPerfectRetries) {
      ShowTutorialPopup("tutorial_perfect_start_try_again", METHOD_NAME(RaceUI, TutorialQuickRestartAction).Name());
      // The race stays unstarted here; the popup's button leads to TutorialQuickRestartAction,
      // which runs the countdown again and so comes back to this method.
      return;
    }
  }
  if (RaceControl* raceControl = control.Get()) raceControl->StartRace();
}

// --- Overlays ----------------------------------------------------------------------

void RaceUI::SetOverlayAlpha(float alpha) {
  if (!overlayMat) return;
  engine::Color color = overlayMat->color();
  color.a = alpha;
  overlayMat->SetColor(color);
}

// One tween serves all flashes. It is not killed on completion, so Flash can restart it, and it is
// paused at once so that creating it shows nothing. Unscaled time lets a flash play while the race
// is slowed or stopped.
void RaceUI::CreateFlashTween() {
  if (!overlayMat)
    if (engine::GameObject* cover = overlay.Get())
      if (engine::Renderer* renderer = cover->GetComponent<engine::Renderer>()) overlayMat = renderer->material();
  // The callbacks hold a Ref and test it before use, in case the tween steps once more after the
  // HUD is gone.
  const engine::Ref<RaceUI> hud(this);
  flashTween = engine::Tweens::Float(1, 0, kFlashSeconds,
                                     [hud](float alpha) {
                                       if (hud) hud->SetOverlayAlpha(alpha);
                                     })
                   ->SetOwner(*this)
                   ->SetEase(engine::Ease::InQuad)
                   ->SetUnscaledTime(true)
                   ->SetKillOnComplete(false)
                   ->OnComplete([hud] {
                     if (hud) hud->HideFlashOverlay();
                   });
  flashTween->Pause();
}

void RaceUI::FadeOut(float duration) {
  Record("FadeOut", std::to_string(duration));
  if (fadeSuppressed) return;
  engine::GameObject* cover = overlay.Get();
  if (!cover) return;
  // A flash still running would hide the overlay under the fade.
  if (flashTween && flashTween->IsActive()) flashTween->Pause();
  cover->SetActive(true);
  // Set by hand, or the overlay would show the alpha left by an earlier flash or fade until the
  // tween's first step.
  SetOverlayAlpha(0);
  const engine::Ref<RaceUI> hud(this);
  engine::Tweens::Float(0, 1, duration,
                        [hud](float alpha) {
                          if (hud) hud->SetOverlayAlpha(alpha);
                        })
      ->SetOwner(*this)
      ->SetEase(engine::Ease::InQuad)
      ->SetUnscaledTime(true);
}

void RaceUI::Flash(float duration) {
  Record("Flash", std::to_string(duration));
  // A tween that is missing or no longer active cannot be restarted, so a new one is made first.
  if (!flashTween || !flashTween->IsActive()) CreateFlashTween();
  Show(overlay, true);
  SetOverlayAlpha(1);
  // Replaces kFlashSeconds, or the length of the last flash, with this call's duration.
  flashTween->SetStartValue(1.0f, duration);
  flashTween->Restart();
}

void RaceUI::HideFadeOverlay() { Show(fadeOverlay, false); }

void RaceUI::HideFlashOverlay() { Show(overlay, false); }

// --- Actions -----------------------------------------------------------------------

void RaceUI::GearUpAction() {
  Car* playerCar = car.Get();
  RaceControl* raceControl = control.Get();
  ShiftButton* button = gearUp.Get();
  // The light the player pressed on: the press comes a frame after the
  // touch, and the car's steps of that frame may have left the window. An
  // action called without a press takes the car's own grade.
  const std::optional<ShiftType> pressedOn = button ? button->TakePressedGrade() : std::nullopt;
  // The pause window covers the HUD: a press that got through changes nothing.
  if (shiftLocked || !playerCar || (raceControl && raceControl->isPaused)) return;
  const ShiftType grade = pressedOn.value_or(playerCar->CurrentPotentialShiftType());
  // When the car refuses the shift nothing below runs, so a prompt that waits for a shift stays up
  // and goes on holding time.
  if (!playerCar->ShiftUp(grade)) return;
  const int32_t gear = playerCar->GearNum();
  // The dial turns to the new gear at once, so a notice placed at its perfect
  // point below sits where the new gear's window is.
  if (gear != lastGear)
    if (RaceClock* tachometer = clock.Get()) tachometer->GearShifted();
  lastGear = gear;
  // Every grade other than Late and Perfect is treated as too early from here on.
  const bool early = grade != ShiftType::Late && grade != ShiftType::Perfect;
  RaceTutorialElements* elements = tutorialElements.Get();
  if (tutorialActive && elements) {
    if (tutorialStep == TutorialStep::SoloRace) {
      // TutorialChecks stopped time to ask for this shift, so the shift sets it running again,
      // whatever its grade.
      ReleaseHeldTime();
      Show(elements->shift, false);
      if (early) {
        // The pending call is replaced, so two early shifts in quick succession give one notice,
        // timed from the second.
        CancelInvoke(METHOD_NAME(RaceUI, TutorialEarlyNoticeShow));
        Invoke(METHOD_NAME(RaceUI, TutorialEarlyNoticeShow), kEarlyNoticeDelay);
      }
    } else if (tutorialStep == TutorialStep::InitialOpponentRace) {
      // The gear is already the new one, so engaging first gear is not judged; the first shift
      // that can bring up the notice is the one from 1 to 2.
      if (gear > 1 && early) {
        CancelInvoke(METHOD_NAME(RaceUI, TutorialEarlyNoticeShow));
        Invoke(METHOD_NAME(RaceUI, TutorialEarlyNoticeShow), kEarlyNoticeDelay);
      }
      // Comes on the shift into third gear, and only while there is unused nitro to ask for; with
      // an empty tank the prompt could not be answered.
      if (gear == 3 && !playerCar->NitroOn() && playerCar->NitroCurrentTime() > 0) TutorialNitroPromptShow();
    } else if (grade == ShiftType::Perfect) {
      // In later steps time runs on, and each shift's grade replaces the short notice left by the
      // shift before.
      Show(elements->shortTooFast, false);
      Show(elements->shortTooLate, false);
    } else if (grade == ShiftType::Late) {
      Show(elements->shortTooFast, false);
      ShowAtPerfectPoint(elements->shortTooLate);
    } else {
      ShowAtPerfectPoint(elements->shortTooFast);
      Show(elements->shortTooLate, false);
    }
  }
  // The funnel's first shift means reaching second gear; engaging first does not count.
  if (firstSession && gear == 2) ReportFunnel(1);
}

void RaceUI::TutorialNitroPromptShow() {
  RaceTimeHold::Stop();
  if (RaceTutorialElements* elements = tutorialElements.Get()) Show(elements->nitro, true);
  // Blocks GearUpAction until the nitro is used or DropTutorialPrompts clears the lock, so the
  // stopped race cannot be shifted on under the prompt.
  shiftLocked = true;
}

void RaceUI::TutorialEarlyNoticeShow() {
  ++earlyNoticeCount;
  RaceTimeHold::Stop();
  // The count is raised before the test: with kEarlyNoticesBeforePopup at 2, the first two early
  // shifts give a notice and the third gives the restart popup.
  if (earlyNoticeCount > kEarlyNoticesBeforePopup) {
    ShowTutorialPopup("tutorial_too_fast_popup", METHOD_NAME(RaceUI, TutorialRestartAction).Name());
    return;
  }
  if (RaceClock* tachometer = clock.Get()) tachometer->TutorialShiftedTooFast();
  if (RaceTutorialElements* elements = tutorialElements.Get()) {
    if (tutorialStep == TutorialStep::SoloRace) {
      ShowAtPerfectPoint(elements->tooFastTap);
    } else {
      ShowAtPerfectPoint(elements->tooFast);
      // This notice closes by itself. A wait still running from an earlier one is stopped, or it
      // would close the new notice too soon.
      StopRoutine(tooFastWait);
      tooFastWait = StartRoutine(TooFastWait());
    }
  }
  if (ShiftButton* button = gearUp.Get()) button->SetPressable(false);
  if (engine::GameObject* pause = pauseButton.Get()) {
    // Read before the button is hidden, since afterwards it would come out false every time.
    pauseButtonWanted = pause->activeSelf();
    pause->SetActive(false);
  }
}

engine::Routine RaceUI::TooFastWait() {
  // Waits in real time because the notice has stopped scaled time, in which this wait would not
  // end.
  co_await engine::WaitSecondsRealtime(GameData::InstanceOrDefault().tutorialData.changedTooFastDuration);
  TutorialEarlyNoticeHide();
}

void RaceUI::TutorialEarlyNoticeHide() {
  ReleaseHeldTime();
  if (RaceClock* tachometer = clock.Get()) tachometer->SetEnabled(true);
  if (RaceTutorialElements* elements = tutorialElements.Get()) {
    Show(elements->tooFast, false);
    Show(elements->tooFastTap, false);
  }
  // The race may have left the Started state while the notice was up, and then the shift button
  // must stay off.
  if (ShiftButton* button = gearUp.Get()) button->SetPressable(raceState == RaceControlState::Started);
  // Back only where it was: not in a tutorial race, nor once the race is ending.
  if (pauseButtonWanted) Show(pauseButton, true);
}

void RaceUI::TutorialLateNoticeShow() {
  if (RaceTutorialElements* elements = tutorialElements.Get()) Show(elements->gearShiftReminder, true);
}

void RaceUI::TutorialRestartAction() {
  SetInputActive(false);
  Race::SetRestart();
  IRaceLoader::LoadMap();
  ReleaseHeldTime();
  // ReleaseHeldTime only undoes a prompt's hold, so the scale is also set outright: the reloaded
  // race must not inherit time slowed by something else.
  engine::Time::SetTimeScale(1);
}

void RaceUI::TutorialQuickRestartAction() {
  StartCountdown();
  // Written after StartCountdown, so Revving stands whatever state its call to CountdownStarted
  // left behind.
  if (RaceControl* raceControl = control.Get()) raceControl->state = RaceControlState::Revving;
  if (RaceTutorialElements* elements = tutorialElements.Get()) Show(elements->tutorialRestartPopup, false);
  // The countdown's steps run in scaled time, so the new countdown only begins to move with this
  // release.
  ReleaseHeldTime();
}

void RaceUI::NitroAction() {
  Car* playerCar = car.Get();
  RaceControl* raceControl = control.Get();
  if (!playerCar || playerCar->NitroOn() || playerCar->NitroCurrentTime() <= 0) return;
  if (raceControl && raceControl->isPaused) return;
  StartNitro();
  if (tutorialActive && tutorialStep == TutorialStep::InitialOpponentRace) {
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TutorialEventCompleted(TutorialEvent::NitroUsed);
    // From here the nitro prompt is undone piece by piece: the time it stopped, its object and the
    // lock on shifting.
    ReleaseHeldTime();
    if (RaceTutorialElements* elements = tutorialElements.Get()) Show(elements->nitro, false);
    shiftLocked = false;
  }
}

void RaceUI::StartNitro() {
  Car* playerCar = car.Get();
  if (!playerCar) return;
  playerCar->StartNitro();
  // With 3 seconds of nitro left, NitroEnded follows after 3 seconds of scaled time, so a pause
  // puts it off as well.
  Invoke(METHOD_NAME(RaceUI, NitroEnded), playerCar->NitroCurrentTime());
  if (NitroButton* button = nitroButton.Get()) {
    button->SetState(0);
    button->pressable = false;
  }
  if (RaceNitro* gauge = nitroClock.Get()) gauge->NitroStarted();
}

void RaceUI::NitroEnded() {
  if (NitroButton* button = nitroButton.Get()) button->SetDisabled();
  if (RaceNitro* gauge = nitroClock.Get()) gauge->NitroStopped();
}

void RaceUI::PauseAction() {
  RaceControl* raceControl = control.Get();
  if (!raceControl) return;
  if (raceControl->CanPause()) {
    raceControl->Pause();
    if (RacePauseWindow* window = pauseWindow.Get()) {
      // The window keeps its last group while hidden, so it is put back to the main group each
      // time it opens.
      window->ShowGroup(window->mainGroup.Get());
      window->SetActive(true);
    }
    return;
  }
  // Online races do not pause; say so once, for a while.
  if (IOnlinePlay::CanUseMultiplayerFor(raceVariant) && !noPauseShown) {
    // Further presses are ignored until HideNoPause clears this, so no second timer can cut a
    // later message short.
    noPauseShown = true;
    Show(noPause, true);
    Invoke(METHOD_NAME(RaceUI, HideNoPause), kNoPauseSeconds);
  }
}

void RaceUI::HideNoPause() {
  Show(noPause, false);
  noPauseShown = false;
}

void RaceUI::SkipIntroAction() {
  if (RaceControl* raceControl = control.Get()) raceControl->SkipIntroCameras();
}

void RaceUI::ResumeAction() {
  // TryClose returns false when it only stepped back from the fuel offer or the restart
  // confirmation; the race then stays paused with the main group showing.
  if (RacePauseWindow* window = pauseWindow.Get(); window && !window->TryClose()) return;
  if (RaceControl* raceControl = control.Get()) raceControl->Unpause();
}

void RaceUI::DropTutorialPrompts() {
  if (RaceTutorialElements* elements = tutorialElements.Get()) {
    for (const auto* prompt : {&elements->shift, &elements->nitro, &elements->tooFast, &elements->tooFastTap,
                               &elements->tutorialRestartPopup})
      Show(*prompt, false);
  }
  // An early notice still scheduled would stop time again after the hold has been dropped, so it
  // goes together with the wait that closes one.
  CancelInvoke(METHOD_NAME(RaceUI, TutorialEarlyNoticeShow));
  StopRoutine(tooFastWait);
  shiftLocked = false;
  RaceTimeHold::Forget();
}

void RaceUI::LeaveOutTutorial() {
  Record("LeaveOutTutorial");
  DropTutorialPrompts();
  if (RaceTutorialElements* elements = tutorialElements.Get())
    for (const auto* prompt : {&elements->rev, &elements->keepGreen, &elements->perfectEssential,
                               &elements->gearShiftReminder, &elements->shortTooFast, &elements->shortTooLate})
      Show(*prompt, false);
  // A tutorial race hides the pause button; without the tutorial it is there again.
  if (tutorialActive && raceVariant == RaceVariant::Tutorial && raceState != RaceControlState::Finished) {
    pauseButtonWanted = true;
    Show(pauseButton, true);
  }
  // Cleared last, because the test for the pause button above still has to know that the tutorial
  // was active.
  tutorialActive = false;
}

void RaceUI::QuitAction() {
  // The race is left: no prompt may keep time stopped under the finish overlay.
  DropTutorialPrompts();
  if (RacePauseWindow* window = pauseWindow.Get()) window->SetActive(false);
  if (RaceControl* raceControl = control.Get()) {
    // The forfeit comes before Unpause, so the race does not run on as a live one in between.
    raceControl->RaceForfeited(false);
    raceControl->Unpause();
  }
}

void RaceUI::Restart() {
  DropTutorialPrompts();
  if (RacePauseWindow* window = pauseWindow.Get()) window->SetActive(false);
  if (RaceControl* raceControl = control.Get()) {
    // Passing true marks the forfeit as a restart; the order of steps is the same as in QuitAction
    // and matters for the same reason.
    raceControl->RaceForfeited(true);
    raceControl->Unpause();
  }
}

void RaceUI::LoadMenu() {
  if (RaceControl* raceControl = control.Get()) raceControl->LoadMenu();
}

// Escape acts on what lies on top: a loaded race loader is hidden first, and only otherwise is the
// pause opened or closed. While the touch input is off the key does nothing, so it cannot pause a
// race whose buttons are locked.
void RaceUI::EscapeButtonAction() {
  if (IRaceLoader* loader = IRaceLoader::Instance(); loader && loader->isLoaded) {
    loader->Hide();
    return;
  }
  const MTouchSCamController* dispatcher = input.Get();
  if (!dispatcher || !dispatcher->IsActive()) return;
  const RaceControl* raceControl = control.Get();
  if (raceControl && raceControl->isPaused)
    ResumeAction();
  else
    PauseAction();
}

// --- Helpers -----------------------------------------------------------------------

void RaceUI::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void RaceUI::ShowAtPerfectPoint(const engine::Ref<engine::GameObject>& notice) {
  engine::GameObject* target = notice.Get();
  if (!target) return;
  const RaceClock* tachometer = clock.Get();
  if (tachometer && tachometer->perfectPoint) {
    const engine::Vector3 point = tachometer->perfectPoint->position();
    engine::Vector3 at = target->transform().position();
    // Only x and y are taken over; z stays the notice's own, which keeps its depth relative to the
    // dial. The dial must already be turned to the current gear, or the notice lands on the old
    // window.
    at.x = point.x;
    at.y = point.y;
    target->transform().SetPosition(at);
  }
  target->SetActive(true);
}

void RaceUI::ReportFunnel(int32_t stage) {
  // Tested again here because GearUpAction checks only firstSession before it calls.
  if (!firstSession || !tutorialActive) return;
  const FunnelRow* row = FunnelFor(tutorialStep, raceVariant);
  if (!row) return;
  // A street race adds street_start, street_1st_shift and street_finish in turn. The opponent
  // tutorial has no first-shift key, so its stage 1 ends at the null test below.
  const char* key = stage == 0 ? row->startKey : stage == 1 ? row->firstShiftKey : row->finishKey;
  if (!key) return;
  Analytics::AddPendingEvent(row->event, AnalyticsParameters{{key, AnalyticsValue(int64_t{1})}});
  if (stage == 2 && row->sendAtFinish) Analytics::ReportPendingEvent(row->event);
}
