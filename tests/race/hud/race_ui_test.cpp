// The race HUD's own logic on the race scene: the controls of each race
// state, the in-race tutorial and the time its prompts hold, and the end
// cameras' fade and flash.

#include "race/hud/race_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "content/game_data.h"
#include "core/multi_touch_button.h"
#include "engine/assets/material.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_display.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "player/game_session_info.h"
#include "race/career/career_test_support.h"
#include "engine/render/text_label.h"
#include "race/hud/race_clock.h"
#include "race/hud/race_countdown.h"
#include "race/hud/race_progress_bar.h"
#include "engine/render/renderer.h"
#include "race/control/race_time_hold.h"
#include "race/hud/race_tutorial_elements.h"
#include "race/hud/race_ui_button.h"
#include "race/hud/race_nitro.h"
#include "race/hud/shift_display.h"
#include "engine/world/transform.h"
#include "race/hud/shift_button.h"
#include "race/hud/race_hud_support.h"
#include "services/analytics.h"
#include "support/sent_analytics.h"
#include "text/rich_string_label.h"

namespace {

using race_hud::RaceHudTest;

class RaceUITest : public RaceHudTest {
 protected:
  RaceTutorialElements& Prompts() const { return *hud->tutorialElements; }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  static float TimeScale() { return engine::Time::timeScale(); }
  // A tap on the retry popup's button.
  void TapPopupButton() { Tap(At(Prompts().tutorialPopupButton)); }
  // The HUD's scene with the race under way, as after its countdown, and
  // pausing allowed.
  RaceControl* StartRunningRace() {
    RaceControl* control = StartHud();
    if (!control) return nullptr;
    control->pauseAllowed = true;
    control->StartRevving();
    control->StartRace();
    hud->SetForRaceState(RaceControlState::Started);
    return control;
  }
};

TEST_F(RaceUITest, EachRaceStateHasItsControls) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  struct Case {
    RaceControlState state;
    bool throttleShown;
    bool gearUpPressable;
    bool nitroPressable;
  };
  const Case cases[] = {{RaceControlState::NotStarted, true, false, false},
                        {RaceControlState::Revving, true, false, false},
                        {RaceControlState::Started, false, true, true},
                        {RaceControlState::Finished, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(MemberName(c.state)));
    hud->SetForRaceState(c.state);
    EXPECT_EQ(hud->throttle->gameObject().activeSelf(), c.throttleShown);
    EXPECT_EQ(hud->gearUp->pressable, c.gearUpPressable);
    // A gear-up button that takes no presses shows it: greyed, no glow.
    EXPECT_EQ(hud->gearUp->underlay->sprite() == hud->gearUp->disabledSprite, !c.gearUpPressable);
    EXPECT_EQ(hud->gearUp->glowUnderlay->sprite() == nullptr, !c.gearUpPressable);
    EXPECT_EQ(hud->nitroButton->pressable, c.nitroPressable);
  }
  // Nitro used up: the button stays locked in a started race.
  control->player.car->SetNitroCurrentTime(0);
  hud->SetForRaceState(RaceControlState::Started);
  EXPECT_FALSE(hud->nitroButton->pressable);
}

TEST_F(RaceUITest, AStateTheTableDoesNotListLogsOnceAndLeavesTheHud) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  hud->SetForRaceState(RaceControlState::Started);
  engine::LogCapture log;
  hud->SetForRaceState(RaceControlState::Stopped);
  hud->SetForRaceState(static_cast<RaceControlState>(9));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(hud->raceState, RaceControlState::Started);
  EXPECT_TRUE(hud->gearUp->pressable);
  EXPECT_FALSE(hud->throttle->gameObject().activeSelf());
  // The frame goes on.
  engine::Engine::Step();
  EXPECT_EQ(control->state, RaceControlState::NotStarted);
}

TEST_F(RaceUITest, TheCountdownStartsTheRaceAfterThreeSeconds) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  hud->ManualStartCountdown();
  EXPECT_EQ(control->state, RaceControlState::Revving);
  RaceCountdown& countdown = *hud->countdown;
  // With the default delays: 3 at 0 s, 2 at 1 s, 1 at 2 s, the start at 3 s.
  const struct {
    int frames;
    const char* shown;
    RaceControlState state;
  } steps[] = {{59, "3", RaceControlState::Revving},
               {1, "2", RaceControlState::Revving},
               {60, "1", RaceControlState::Revving},
               {59, "1", RaceControlState::Revving},
               {1, "GO!", RaceControlState::Started}};
  for (const auto& step : steps) {
    engine::Engine::Run(step.frames);
    EXPECT_EQ(countdown.caption->text(), step.shown);
    EXPECT_EQ(control->state, step.state);
  }
  EXPECT_FALSE(countdown.IsPlaying());
  EXPECT_FALSE(countdown.gameObject().activeSelf());
  // One countdown at a time: a second request while it plays changes nothing.
  hud->StartCountdown();
  EXPECT_TRUE(countdown.IsPlaying());
  hud->StartCountdown();
  engine::Engine::Run(181);
  EXPECT_FALSE(countdown.IsPlaying());
}

TEST_F(RaceUITest, TheFirstMissedPerfectStartOfTheOpponentTutorialIsRetriedOnce) {
  career_test::RecordingTutorial tutorial(TutorialStep::InitialOpponentRace);
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  ASSERT_TRUE(hud->tutorialActive);
  EXPECT_TRUE(Shown(Prompts().perfectEssential));

  // A tap on the pedal: the countdown runs while the revs fall back to idle.
  Tap(At(hud->throttle));
  StepUntil([&] { return Shown(Prompts().tutorialRestartPopup); }, 60 * 4, "retry popup");
  EXPECT_EQ(control->state, RaceControlState::Revving);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_EQ(Prompts().tutorialPopupText->id, "tutorial_perfect_start_try_again");
  EXPECT_EQ(Prompts().tutorialPopupButton->methodToCall, "TutorialQuickRestartAction");
  EXPECT_EQ(ITutorial::timesFailedPerfectStart(), 1);
  EXPECT_FALSE(Shown(Prompts().keepGreen));

  // Its button works at time scale 0: the countdown again.
  TapPopupButton();
  EXPECT_FALSE(Shown(Prompts().tutorialRestartPopup));
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_TRUE(hud->countdown->IsPlaying());

  // The second miss lets the race start.
  StepUntil([&] { return control->state == RaceControlState::Started; }, 60 * 4, "start");
  EXPECT_FALSE(Shown(Prompts().tutorialRestartPopup));
  EXPECT_EQ(ITutorial::timesFailedPerfectStart(), 2);
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(RaceUITest, TheThirdTooEarlyShiftBecomesTheRetryPopup) {
  career_test::RecordingTutorial tutorial(TutorialStep::SoloRace);
  RaceControl* control = StartRunningRace();
  ASSERT_TRUE(control);
  Car& car = *control->player.car;
  for (int32_t notice = 1; notice <= 2; ++notice) {
    SCOPED_TRACE(notice);
    const int32_t gear = car.GearNum();
    Tap(At(hud->gearUp));
    ASSERT_EQ(car.GearNum(), gear + 1);
    StepUntil([&] { return Shown(Prompts().tooFastTap); }, 30, "too-early notice");
    EXPECT_EQ(hud->earlyNoticeCount, notice);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(hud->clock->enabled());
    EXPECT_FALSE(hud->gearUp->pressable);
    EXPECT_FALSE(hud->pauseButton->activeSelf());
    // The notice waits for its tap, at time scale 0.
    Tap(At(Prompts().tooFastTap));
    EXPECT_FALSE(Shown(Prompts().tooFastTap));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(hud->clock->enabled());
    EXPECT_TRUE(hud->gearUp->pressable);
    EXPECT_TRUE(hud->pauseButton->activeSelf());
  }
  Tap(At(hud->gearUp));
  StepUntil([&] { return Shown(Prompts().tutorialRestartPopup); }, 30, "retry popup");
  EXPECT_EQ(hud->earlyNoticeCount, 3);
  EXPECT_FALSE(Shown(Prompts().tooFastTap));
  EXPECT_EQ(Prompts().tutorialPopupText->id, "tutorial_too_fast_popup");
  EXPECT_EQ(TimeScale(), 0.0f);

  // The retry runs the race again through the loading screen, time running.
  TapPopupButton();
  EXPECT_EQ(loadMaps, 1);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(hud->input->IsActive());
}

TEST_F(RaceUITest, ATutorialRaceNeverShowsThePauseButton) {
  career_test::RecordingTutorial tutorial(TutorialStep::SoloRace);
  auto data = race_scene::MakeRace<TutorialRaceData>(nullptr);
  RaceControl* control = StartHud(2, data);
  ASSERT_TRUE(control);
  EXPECT_FALSE(hud->pauseButton->activeSelf());
  control->StartRevving();
  control->StartRace();
  hud->SetForRaceState(RaceControlState::Started);
  Tap(At(hud->gearUp));
  StepUntil([&] { return Shown(Prompts().tooFastTap); }, 30, "too-early notice");
  Tap(At(Prompts().tooFastTap));
  EXPECT_FALSE(Shown(Prompts().tooFastTap));
  // Not even after the notice, which otherwise gives it back.
  EXPECT_FALSE(hud->pauseButton->activeSelf());
}

TEST_F(RaceUITest, TheSoloTutorialCountsDownOnlyOnceTheRevsAreInThePerfectWindow) {
  career_test::RecordingTutorial tutorial(TutorialStep::SoloRace);
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  Car& car = *control->player.car;
  EXPECT_TRUE(Shown(Prompts().rev));

  Press(At(hud->throttle), 0);
  engine::Engine::Step();
  EXPECT_EQ(control->state, RaceControlState::Revving);
  EXPECT_FALSE(hud->countdown->IsPlaying());
  StepUntil([&] { return hud->countdown->IsPlaying(); }, 60 * 5, "countdown");
  EXPECT_EQ(car.CurrentPotentialShiftType(), ShiftType::Perfect);
  EXPECT_FALSE(Shown(Prompts().rev));

  // In first gear at the perfect point time stops for the shift prompt...
  StepUntil([&] { return control->state == RaceControlState::Started; }, 60 * 4, "start");
  Lift(At(hud->throttle), 0);
  StepUntil([&] { return Shown(Prompts().shift); }, 60 * 10, "shift prompt");
  EXPECT_EQ(car.GearNum(), 1);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_FLOAT_EQ(hud->clock->shownRPM, hud->clock->targetRPM);

  // ...and a tap on gear-up, at time scale 0, answers it.
  Tap(At(hud->gearUp));
  EXPECT_EQ(car.GearNum(), 2);
  EXPECT_FALSE(Shown(Prompts().shift));
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(RaceUITest, NothingElseUndoesTheTimeAPromptStopped) {
  career_test::RecordingTutorial tutorial(TutorialStep::InitialOpponentRace);
  RaceControl* control = StartRunningRace();
  ASSERT_TRUE(control);
  control->ForceRaceLost();
  ASSERT_TRUE(Shown(Prompts().tutorialRestartPopup));
  ASSERT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(RaceTimeHold::Held());

  // The end camera's slow motion, written every frame, is refused...
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(RaceTimeHold::SetTimeScale(0.1733f));
    engine::Engine::Step();
  }
  EXPECT_EQ(TimeScale(), 0.0f);
  // ...and unpausing gives back the prompt's stop, not normal speed.
  control->Unpause();
  EXPECT_EQ(TimeScale(), 0.0f);

  TapPopupButton();
  EXPECT_EQ(loadMaps, 1);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(RaceTimeHold::Held());
}

TEST_F(RaceUITest, PausingOverAPromptResumesToThePrompt) {
  career_test::RecordingTutorial tutorial(TutorialStep::InitialOpponentRace);
  RaceControl* control = StartRunningRace();
  ASSERT_TRUE(control);
  Car& car = *control->player.car;
  // Third gear in the opponent tutorial: the nitro prompt stops time.
  Tap(At(hud->gearUp));
  ASSERT_EQ(car.GearNum(), 2);
  // The first too-early notice (at the second gear) is due 0.2 s after its shift.
  StepUntil([&] { return Shown(Prompts().tooFast); }, 30, "too-early notice");
  StepUntil([&] { return !Shown(Prompts().tooFast); }, 60 * 6, "the notice's end");
  Tap(At(hud->gearUp));
  ASSERT_EQ(car.GearNum(), 3);
  ASSERT_TRUE(Shown(Prompts().nitro));
  ASSERT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(hud->shiftLocked);

  // The back key pauses over it; resuming leaves time stopped for the prompt.
  hud->EscapeButtonAction();
  ASSERT_TRUE(control->isPaused);
  // The pause window covers the HUD: the nitro under it does nothing.
  hud->NitroAction();
  EXPECT_FALSE(car.NitroOn());
  hud->EscapeButtonAction();
  EXPECT_FALSE(control->isPaused);
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(Shown(Prompts().nitro));

  Tap(At(hud->nitroButton));
  EXPECT_TRUE(car.NitroOn());
  EXPECT_FALSE(Shown(Prompts().nitro));
  EXPECT_FALSE(hud->shiftLocked);
  EXPECT_EQ(TimeScale(), 1.0f);
  ASSERT_FALSE(tutorial.events.empty());
  EXPECT_EQ(tutorial.events.back(), TutorialEvent::NitroUsed);
}

TEST_F(RaceUITest, QuittingOverAPromptLeavesAtNormalSpeed) {
  career_test::RecordingTutorial tutorial(TutorialStep::SoloRace);
  RaceControl* control = StartRunningRace();
  ASSERT_TRUE(control);
  Tap(At(hud->gearUp));
  StepUntil([&] { return Shown(Prompts().tooFastTap); }, 30, "too-early notice");
  ASSERT_EQ(TimeScale(), 0.0f);
  hud->EscapeButtonAction();
  ASSERT_TRUE(control->isPaused);
  Tap(At(WindowButton("QuitButton")));
  EXPECT_EQ(control->state, RaceControlState::Finished);
  EXPECT_FALSE(Shown(Prompts().tooFastTap));
  EXPECT_FALSE(RaceTimeHold::Held());
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(RaceUITest, TheEndCamerasFadeAndFlashInUnscaledTime) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  engine::GameObject& overlay = *hud->overlay;
  ASSERT_TRUE(hud->overlayMat);
  engine::Time::SetTimeScale(0);

  hud->Flash(0.5f);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_FLOAT_EQ(hud->overlayMat->color().a, 1);
  engine::Engine::Run(15);
  // Ease-in quadratic: at half the time three quarters are left.
  EXPECT_NEAR(hud->overlayMat->color().a, 0.75f, 0.02f);
  engine::Engine::Run(16);
  EXPECT_FALSE(overlay.activeSelf());
  // The same tween flashes again.
  hud->Flash(1);
  EXPECT_TRUE(overlay.activeSelf());
  engine::Engine::Run(61);
  EXPECT_FALSE(overlay.activeSelf());

  hud->FadeOut(1);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_FLOAT_EQ(hud->overlayMat->color().a, 0);
  engine::Engine::Run(30);
  EXPECT_NEAR(hud->overlayMat->color().a, 0.25f, 0.02f);
  engine::Engine::Run(31);
  EXPECT_FLOAT_EQ(hud->overlayMat->color().a, 1);

  // After the tutorial's retry the fade stays away.
  hud->SuppressFade();
  EXPECT_FALSE(overlay.activeSelf());
  hud->FadeOut(1);
  EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(RaceUITest, TheBlackCoverLiftsWhenTheIntroEnds) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  ASSERT_TRUE(hud->fadeOverlay->activeSelf());
  control->IntroCamerasFinished();
  EXPECT_FALSE(hud->skipIntroCollider->activeSelf());
  engine::Engine::Run(61);
  EXPECT_FALSE(hud->fadeOverlay->activeSelf());
}

TEST_F(RaceUITest, TheFirstSessionFunnelOfTheSoloTutorial) {
  career_test::RecordingTutorial tutorial(TutorialStep::SoloRace);
  GameSessionInfo::sessionNumber = 1;
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  ASSERT_TRUE(hud->firstSession);
  hud->StartCountdown();
  hud->SetForRaceState(RaceControlState::Started);
  control->StartRace();
  hud->GearUpAction();
  hud->SetForFinished(false);
  const PendingEvent* pending = Analytics::FindPendingEvent("1st_session_1tut");
  ASSERT_TRUE(pending);
  for (const char* key : {"tut_race1_start", "tut_race1_1st_shift", "tut_race1_finish"})
    EXPECT_TRUE(pending->eventParams.Find(key)) << key;
  // The solo tutorial's event stays pending: it is sent later.
  EXPECT_TRUE(SentAnalytics("1st_session_1tut").empty());
}

TEST_F(RaceUITest, OnlineRacesSayTheyCannotPauseForThreeSeconds) {
  career_test::RecordingOnlinePlay online;
  online.usable = true;
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  ASSERT_FALSE(control->CanPause());
  Tap(At(hud->pauseButton));
  EXPECT_FALSE(control->isPaused);
  EXPECT_TRUE(hud->noPause->activeSelf());
  // A press while it shows does not start it again.
  engine::Engine::Run(60);
  Tap(At(hud->pauseButton));
  engine::Engine::Run(60 * 2 - 2);
  EXPECT_FALSE(hud->noPause->activeSelf());
  EXPECT_FALSE(hud->noPauseShown);
  EXPECT_TRUE(hud->multiplayerBars->activeSelf());
}

TEST_F(RaceUITest, TheOpponentsBarTakesTheColourOfItsCarsTier) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  const int32_t tier = Race::current->opponent->GetCarTier();
  ASSERT_GE(tier, 1);
  ASSERT_LE(tier, 5);
  auto colourOf = [](const RaceProgressBar& bar) {
    return bar.bar->gameObject().GetComponent<engine::Renderer>()->sharedMaterial()->color();
  };
  EXPECT_EQ(colourOf(*hud->playerProgressBar), hud->progressBarColors[0]);
  EXPECT_EQ(colourOf(*hud->opponentProgressBar), hud->progressBarColors[static_cast<size_t>(tier)]);
}

TEST_F(RaceUITest, AfterTheTutorialATooEarlyShiftShowsTheShortNotice) {
  career_test::RecordingTutorial tutorial(TutorialStep::ZoneRace);
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  ASSERT_TRUE(hud->tutorialActive);
  EXPECT_TRUE(Shown(Prompts().keepGreen));
  control->StartRevving();
  control->StartRace();
  hud->SetForRaceState(RaceControlState::Started);
  Tap(At(hud->gearUp));
  EXPECT_TRUE(Shown(Prompts().shortTooFast));
  EXPECT_FALSE(Shown(Prompts().shortTooLate));
  // Placed at the tachometer's perfect point.
  EXPECT_FLOAT_EQ(Prompts().shortTooFast->transform().position().x, hud->clock->perfectPoint->position().x);
  EXPECT_FLOAT_EQ(Prompts().shortTooFast->transform().position().y, hud->clock->perfectPoint->position().y);
  // No prompt stops time after the tutorial's own races.
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(RaceUITest, TheOpponentTutorialRemindsALateShiftASecondLater) {
  career_test::RecordingTutorial tutorial(TutorialStep::InitialOpponentRace);
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  control->StartRevving();
  control->StartRace();
  hud->SetForRaceState(RaceControlState::Started);
  Car& car = *control->player.car;
  StepUntil([&] { return car.CurrentPotentialShiftType() == ShiftType::Late; }, 60 * 20, "a late grade");
  const int32_t late = static_cast<int32_t>(engine::Time::frameCount());
  StepUntil([&] { return Shown(Prompts().gearShiftReminder); }, 90, "the reminder");
  // A second at the soonest: a grade that wobbles out of late and back starts it again.
  EXPECT_GE(static_cast<int32_t>(engine::Time::frameCount()) - late, 60);
  // The shift out of the late grade takes it away.
  Tap(At(hud->gearUp));
  engine::Engine::Step();
  EXPECT_FALSE(Shown(Prompts().gearShiftReminder));
}

// Where a HUD object's sprite lies on the screen, in viewport units (0..1 across).
struct ScreenBox {
  float left, right, bottom, top;
  bool Overlaps(const ScreenBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

ScreenBox BoxOf(const engine::Camera& camera, const engine::Transform& object) {
  const engine::Renderer* renderer = object.gameObject().GetComponent<engine::Renderer>();
  EXPECT_TRUE(renderer) << object.name();
  if (!renderer) return {0, 0, 0, 0};
  const engine::Bounds box = renderer->bounds();
  const engine::Vector3 lo = camera.WorldToViewport(box.min()), hi = camera.WorldToViewport(box.max());
  return {lo.x, hi.x, lo.y, hi.y};
}

TEST_F(RaceUITest, ShiftBannersWaitAndLeaveOutOfView) {
  ASSERT_TRUE(StartHud());
  ShiftDisplay& banner = *hud->clock->shiftDisplay;
  for (const ShiftDisplay::ShiftDisplayData* data : {&banner.early, &banner.perfect, &banner.late})
    EXPECT_GT(BoxOf(*hud->hudCamera, *data->group).left, 1) << data->group->name();
  banner.PlayPerfect();
  StepUntil([&banner] { return !banner.perfect.seq || !banner.perfect.seq->IsActive(); }, 60 * 5, "sweep's end");
  EXPECT_LT(BoxOf(*hud->hudCamera, *banner.perfect.group).right, 0);
}

// The banner arrives blurred and sharpens, its highlight sweeps while it
// drifts, it blurs again as it leaves; the burst plays with it and stops
// after its time.
TEST_F(RaceUITest, ABannerSharpensShinesAndBlursWithItsBurst) {
  ASSERT_TRUE(StartHud());
  ShiftDisplay& banner = *hud->clock->shiftDisplay;
  ShiftDisplay::ShiftDisplayData& data = banner.perfect;
  ASSERT_TRUE(data.blurredSprite && data.normalSprite && data.shine && banner.particles);
  banner.PlayPerfect();
  EXPECT_FLOAT_EQ(data.blurredSprite->color().a, 1);
  EXPECT_FLOAT_EQ(data.normalSprite->color().a, 0);
  EXPECT_TRUE(banner.particles->isEmitting());
  const double playedAt = engine::Time::time();
  StepUntil([&banner] { return !banner.particles->isEmitting(); }, 60, "burst stopped");
  EXPECT_NEAR(engine::Time::time() - playedAt, banner.particleTime, 0.02);
  EXPECT_GT(banner.particles->totalEmitted(), 10);
  while (engine::Time::time() - playedAt < 1.3) engine::Engine::Step();  // sharp, the highlight under way
  EXPECT_NEAR(data.blur, 0, 1e-4f);
  EXPECT_NEAR(data.normalSprite->color().a, 1, 1e-4f);
  EXPECT_GT(data.shineProgress, 0);
  EXPECT_LT(data.shineProgress, 1);
  EXPECT_TRUE(data.shine->gameObject().activeSelf());
  StepUntil([&data] { return !data.seq || !data.seq->IsActive(); }, 60 * 5, "sweep's end");
  EXPECT_NEAR(data.blur, 1, 1e-4f);
  EXPECT_FALSE(data.shine->gameObject().activeSelf());
  // A new banner cuts this one off and resets it: stretched, no shine.
  banner.PlayEarly();
  EXPECT_FLOAT_EQ(data.group->localScale().x, 2 * data.initialScale.x);
  EXPECT_FLOAT_EQ(data.shineProgress, 0);
}

TEST_F(RaceUITest, ANoticeAtThePerfectPointLeavesTheDialsInView) {
  career_test::RecordingTutorial tutorial(TutorialStep::ZoneRace);
  ASSERT_TRUE(StartHud());
  ASSERT_TRUE(Shown(Prompts().keepGreen));
  const engine::Transform* panel = Prompts().keepGreen->transform().Find("Panel");
  ASSERT_TRUE(panel);
  const ScreenBox notice = BoxOf(*hud->hudCamera, *panel);
  for (const engine::Transform* dial : {hud->clock->transform().Find("Dial"), hud->nitroClock->transform().Find("Dial")}) {
    ASSERT_TRUE(dial);
    EXPECT_FALSE(notice.Overlaps(BoxOf(*hud->hudCamera, *dial))) << dial->parent()->name();
  }
}

}  // namespace
