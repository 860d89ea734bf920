// The race HUD's touch buttons as the scene builds them, reached through the
// multi-touch dispatcher and the HUD camera, and the pause window's buttons
// at time scale 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "content/game_data.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "player/player_data.h"
#include "race/camera/race_camera_control.h"
#include "race/hud/race_clock.h"
#include "race/hud/race_countdown.h"
#include "race/finish/race_finished_overlay.h"
#include "race/hud/race_progress_bar.h"
#include "race/hud/race_ui_button.h"
#include "race/hud/shift_button.h"
#include "race/hud/shift_display.h"
#include "race/hud/race_hud_support.h"
#include "services/analytics.h"
#include "support/sent_analytics.h"
#include "text/format_helper.h"
#include "support/ad_network_script.h"

namespace {

using race_hud::RaceHudTest;
using race_hud::TouchStage;
using race_hud::Vector2;

// Two finger ids let a test hold the pedal with one touch while the other taps, so a press and its
// lift must name the same finger.
constexpr int kPedalFinger = 0;
constexpr int kShiftFinger = 1;

// The banner a grade plays.
ShiftDisplay::Banner BannerOf(ShiftType grade) {
  // Good shares the perfect banner, and a grade without a case of its own falls to Early. A grade
  // added to ShiftType would be counted as early here until it gets a case.
  switch (grade) {
    case ShiftType::Good:
    case ShiftType::Perfect: return ShiftDisplay::Banner::Perfect;
    case ShiftType::Late: return ShiftDisplay::Banner::Late;
    default: return ShiftDisplay::Banner::Early;
  }
}

TEST_F(RaceHudTest, TheButtonsCarryTheNamesTheKeyMapPresses) {
  ASSERT_TRUE(StartHud());
  for (const char* name : {"ThrottleButton", "GearUpButton", "NitroButton", "PauseButton"}) {
    SCOPED_TRACE(name);
    engine::GameObject* button = engine::GameObject::Find(name);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->GetComponent<engine::Collider>());
    // The HUD camera shows it on screen and takes touches on its layer.
    const Vector2 at = At(*button);
    EXPECT_TRUE(hud->hudCamera->pixelRect().Contains(at));
    // The mask has one bit per layer: a button on layer 5 needs bit 5 set, or the camera passes
    // its touches by.
    EXPECT_TRUE((hud->hudCamera->eventMask() >> button->layer) & 1);
  }
}

TEST_F(RaceHudTest, ARaceDrivenByTouchesAlone) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  Car& car = *control->player.car;
  // The points are taken once, while all three buttons are in place. The throttle is inactive by
  // the time its finger lifts, so the lift reuses the point of the press.
  const Vector2 pedal = At(hud->throttle);
  const Vector2 gearUp = At(hud->gearUp);
  const Vector2 nitro = At(hud->nitroButton);
  RaceCountdown& countdown = *hud->countdown;
  ShiftDisplay& banner = *hud->clock->shiftDisplay;

  // Before the start only the pedal works.
  EXPECT_FALSE(hud->gearUp->pressable);
  EXPECT_FALSE(hud->nitroButton->pressable);
  // This finger stays down through the whole countdown, which is what makes the revs climb below.
  Press(pedal, kPedalFinger);
  engine::Engine::Step();
  EXPECT_TRUE(car.Throttle());
  EXPECT_EQ(control->state, RaceControlState::Revving);
  ASSERT_TRUE(countdown.IsPlaying());
  EXPECT_EQ(countdown.caption->text(), "3");

  // The revs climb while the countdown runs; the start comes with its end.
  float topRevs = 0;
  // The predicate runs along with the frames, so it also records the highest revs seen on the way.
  // The limit of 240 frames is four seconds at 60 frames a second, one more than the countdown
  // needs.
  StepUntil(
      [&] {
        topRevs = std::max(topRevs, car.RPM());
        return control->state == RaceControlState::Started;
      },
      60 * 4, "start");
  EXPECT_GT(topRevs, 3000);
  EXPECT_FALSE(hud->throttle->gameObject().activeSelf());
  EXPECT_TRUE(hud->gearUp->pressable);
  EXPECT_TRUE(hud->nitroButton->pressable);
  Lift(pedal, kPedalFinger);

  // Shift whenever the button glows perfect, and fire the nitro in second.
  int32_t taps = 0;
  bool nitroFired = false;
  // The predicate plays the driver: it looks at the car, taps at most one button and returns false
  // to go on. The limit of 3600 frames is a minute of racing.
  StepUntil(
      [&] {
        // The finish is looked at first, so no tap falls on a race that is already over.
        if (control->state == RaceControlState::Finished) return true;
        // The nitro comes before the shift in this chain, so it is fired on the first look in
        // second gear even if the shift button glows perfect at that moment. The flag keeps it to
        // one tap.
        if (!nitroFired && car.GearNum() == 2) {
          Tap(nitro, kShiftFinger);
          nitroFired = true;
        } else if (hud->gearUp->shiftState == ShiftButton::RowOf(ShiftType::Perfect) && car.GearNum() < car.MaxGear()) {
          Tap(gearUp, kShiftFinger);
          // The extra frame lets the HUD take in the new gear before shiftState is read again.
          engine::Engine::Step();
          ++taps;
        }
        return false;
      },
      60 * 60, "finish");
  EXPECT_GT(taps, 2);
  EXPECT_TRUE(nitroFired);
  EXPECT_FALSE(car.NitroOn());
  EXPECT_EQ(hud->nitroButton->underlay->sprite(), hud->nitroButton->inactiveSprite);

  // Every shift, the launch too, played its grade's banner and is counted.
  int32_t early = 0, perfect = 0, late = 0;
  // An entry without a grade has no banner to compare and is left out of the counts.
  for (const std::optional<ShiftType>& grade : car.ShiftHistory()) {
    if (!grade) continue;
    // Counting goes through BannerOf because the display has three counters only: one Good and two
    // Perfect shifts must give a perfectCount of 3.
    switch (BannerOf(*grade)) {
      case ShiftDisplay::Banner::Perfect: ++perfect; break;
      case ShiftDisplay::Banner::Late: ++late; break;
      default: ++early; break;
    }
  }
  EXPECT_EQ(banner.earlyCount, early);
  EXPECT_EQ(banner.perfectCount, perfect);
  EXPECT_EQ(banner.lateCount, late);
  // One tap may miss the perfect grade: with 5 taps, 4 perfect shifts still pass.
  EXPECT_GE(car.GetPerfectShiftCount(), taps - 1);
  ASSERT_TRUE(Race::current->playerResult);
  EXPECT_EQ(Race::current->playerResult->perfectShifts, car.GetPerfectShiftCount());

  // The HUD shows the finish: the time and a full bar, never beyond.
  EXPECT_EQ(hud->timeDisplay->text(), FormatHelper::FormatTimeMillis(control->player.time, true));
  // The bars are read a frame after the finish, once the HUD has had an update with the final
  // distance.
  engine::Engine::Step();
  EXPECT_FLOAT_EQ(hud->playerProgressBar->indicator->localPosition().x, hud->playerProgressBar->end);
  EXPECT_FLOAT_EQ(hud->playerProgressBar->bar->localScale().x, hud->playerProgressBar->maxBarLength);
  EXPECT_FALSE(hud->input->IsActive());
}

TEST_F(RaceHudTest, ATapBesideTheButtonsSkipsTheIntro) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  // The scene's intro ends as its first shot comes on; one that runs to its
  // last shot leaves something to skip.
  control->cameraControl->introCameras.front().camera->SetDepth(0);
  ASSERT_TRUE(hud->skipIntroCollider->activeSelf());
  ASSERT_FALSE(control->cameraControl->introFinished);
  // A button takes its own touches over the area behind it.
  Tap(At(hud->throttle));
  // The tap started the revving and left the intro alone, which shows that the throttle took it
  // and the skip area behind did not get it too.
  EXPECT_EQ(control->state, RaceControlState::Revving);
  EXPECT_FALSE(control->cameraControl->introFinished);
  // The middle of the screen's top half, where no button is.
  Tap({640, 540});
  engine::Engine::Step();
  EXPECT_TRUE(control->cameraControl->introFinished);
  EXPECT_FALSE(hud->skipIntroCollider->activeSelf());
  EXPECT_TRUE(control->pauseAllowed);
}

TEST_F(RaceHudTest, TwoFingersHoldTwoButtonsAndInputOffReleasesThem) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  Car& car = *control->player.car;
  // The scale at rest is read before the press, because the button shrinks to nine tenths while
  // held: 1 becomes 0.9.
  const engine::Vector3 rest = hud->throttle->transform().localScale();
  Press(At(hud->throttle), kPedalFinger);
  engine::Engine::Step();
  EXPECT_TRUE(hud->throttle->isPressed);
  EXPECT_FLOAT_EQ(hud->throttle->transform().localScale().x, rest.x * 0.9f);

  // The pause button with a second finger while the first holds the pedal.
  control->pauseAllowed = true;
  Tap(At(hud->pauseButton), kShiftFinger);
  EXPECT_TRUE(control->isPaused);
  // The second finger's press and lift must not count as the lift of the first.
  EXPECT_TRUE(hud->throttle->isPressed);

  // The pedal finger is never lifted in this test, so the release checked below can come only from
  // switching the input off.
  hud->SetInputActive(false);
  engine::Engine::Step();
  EXPECT_FALSE(hud->throttle->isPressed);
  EXPECT_FALSE(car.Throttle());
  EXPECT_FLOAT_EQ(hud->throttle->transform().localScale().x, rest.x);
}

TEST_F(RaceHudTest, PauseStopsTimeAndResumeGoesOnWhereTheRaceStood) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  // Pausing is allowed by hand, since this test does not go through the intro, after which it
  // would be allowed.
  control->pauseAllowed = true;
  StartWithAI(*control);
  StepUntil([&] { return control->raceTime > 1.0f; }, 600, "a second of racing");

  Tap(At(hud->pauseButton));
  ASSERT_TRUE(control->isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shows(Window().mainGroup));
  const float stoodAt = control->raceTime;
  const float distance = control->player.distance;
  const std::string shownTime = hud->timeDisplay->text();
  // Thirty frames would be half a second of racing at normal speed. At time scale 0 nothing may
  // move at all, so the floats below are compared exactly.
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  EXPECT_EQ(control->raceTime, stoodAt);
  EXPECT_EQ(control->player.distance, distance);
  EXPECT_EQ(hud->timeDisplay->text(), shownTime);

  Tap(At(WindowButton("ResumeButton")));
  EXPECT_FALSE(control->isPaused);
  EXPECT_FALSE(Window().gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Half a second takes about 30 frames at time scale 1, so the limit of 120 is reached only if
  // the race stays stopped.
  StepUntil([&] { return control->raceTime > stoodAt + 0.5f; }, 120, "the race going on");
  EXPECT_GT(control->player.distance, distance);
  EXPECT_EQ(control->state, RaceControlState::Started);
}

TEST_F(RaceHudTest, TheBackKeyPausesAndResumes) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  hud->EscapeButtonAction();
  EXPECT_TRUE(control->isPaused);
  engine::Engine::Step();
  hud->EscapeButtonAction();
  EXPECT_FALSE(control->isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RaceHudTest, RestartWithTheFuelConfirmsAndSpendsIt) {
  RaceControl* control = StartHud(2);
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  // The shared pointer keeps the old race alive after the restart replaces Race::current, so that
  // its forfeit can still be read.
  const std::shared_ptr<Race> before = Race::current;
  Tap(At(hud->pauseButton));
  Tap(At(WindowButton("RestartButton")));
  ASSERT_TRUE(Shows(Window().confirmRestartGroup));
  EXPECT_FALSE(Window().mainGroup->activeSelf());
  // Opening the confirmation costs nothing; the fuel goes only with the confirming tap.
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());

  Tap(At(WindowButton("ConfirmButton")));
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel() - 2);
  EXPECT_EQ(loadMaps, 1);
  EXPECT_NE(Race::current, before);
  EXPECT_TRUE(before->forfeited);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RaceHudTest, QuitForfeitsAndRunsOnAtNormalSpeed) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  Tap(At(hud->pauseButton));
  Tap(At(WindowButton("QuitButton")));
  EXPECT_EQ(control->state, RaceControlState::Finished);
  EXPECT_TRUE(Race::current->forfeited);
  EXPECT_FALSE(control->isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Window().gameObject().activeSelf());
  EXPECT_TRUE(control->finishedOverlay->quitRace);
}

TEST_F(RaceHudTest, ARaceGivenUpDuringTheCountdownIsNotStarted) {
  RaceControl* control = StartHud();
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  Tap(At(hud->throttle));
  ASSERT_TRUE(hud->countdown->IsPlaying());
  Tap(At(hud->pauseButton));
  Tap(At(WindowButton("QuitButton")));
  ASSERT_EQ(control->state, RaceControlState::Finished);
  // The capture starts after the quit, so it counts only warnings logged while the abandoned
  // countdown would have run on.
  engine::LogCapture log;
  // Past the countdown's end, or until the finish card has left the race
  // scene (it does when the scenes on its way back are registered).
  engine::Ref<RaceControl> alive;
  // The control pointer dangles once the race scene is gone. This reference turns null instead,
  // and is asked before each use of the pointer.
  alive = *control;
  for (int frame = 0; frame < 60 * 4 && alive.Get(); ++frame) {
    engine::Engine::Step(1.0f / 60);
    // The step itself can remove the scene, so the loop's own condition is too early a check for
    // the lines below.
    if (!alive.Get()) break;
    ASSERT_EQ(control->state, RaceControlState::Finished) << "frame " << frame;
    ASSERT_FALSE(control->player.car->IsRaceStarted()) << "frame " << frame;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(RaceHudTest, RestartWithoutTheFuelOffersIt) {
  struct Case {
    const char* what;
    int32_t cost;
    bool videoReady;
    bool freeFuelShown;
  };
  // The free fuel button needs both a cost of 1 and a loaded video; the last case has the video
  // and still expects no button.
  const Case cases[] = {{"a race of 1 with a video", 1, true, true},
                        {"a race of 1 without a video", 1, false, false},
                        {"a race of 2 with a video", 2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One test body runs three races, so the fixture is set up again for each, on top of the call
    // gtest makes before the test.
    SetUp();
    RaceControl* control = StartHud(c.cost);
    ASSERT_TRUE(control);
    // This leaves the player one unit short of the cost: 0 for a race of 1, and 1 for a race of 2.
    ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - (c.cost - 1), false));
    ad_script::VideoLoaded(c.videoReady);
    control->pauseAllowed = true;
    Tap(At(hud->pauseButton));
    Tap(At(WindowButton("RestartButton")));
    EXPECT_TRUE(Shows(Window().fuelGroup));
    EXPECT_EQ(Window().freeFuelbutton->activeSelf(), c.freeFuelShown);
    // Back on the offer steps back; again, it resumes.
    Tap(At(WindowButton("FuelBackButton")));
    EXPECT_TRUE(control->isPaused);
    EXPECT_TRUE(Shows(Window().mainGroup));
    Tap(At(WindowButton("ResumeButton")));
    EXPECT_FALSE(control->isPaused);
    EXPECT_EQ(loadMaps, 0);
  }
}

TEST_F(RaceHudTest, ARefillForPremiumLeadsToTheConfirmation) {
  RaceControl* control = StartHud(2);
  ASSERT_TRUE(control);
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - 1, false));
  // The price is read from the game data, so the test holds when the balance changes.
  const int32_t cost = GameData::InstanceOrDefault().mechanic.fullRefillCost;
  control->pauseAllowed = true;
  Tap(At(hud->pauseButton));
  Tap(At(WindowButton("RestartButton")));
  ASSERT_TRUE(Shows(Window().fuelGroup));

  // Short of premium currency: nothing spent, the offer stays.
  ASSERT_TRUE(PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency() - (cost - 1)));
  Tap(At(WindowButton("RefillButton")));
  EXPECT_TRUE(Shows(Window().fuelGroup));
  EXPECT_EQ(PlayerData::PremiumCurrency(), cost - 1);
  EXPECT_EQ(PlayerData::Fuel(), 1);

  // Exactly the cost: it is spent to 0 and the tank fills.
  ASSERT_TRUE(PlayerData::AddPremium(1));
  Tap(At(WindowButton("RefillButton")));
  EXPECT_EQ(PlayerData::PremiumCurrency(), 0);
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
  EXPECT_TRUE(Shows(Window().confirmRestartGroup));
  EXPECT_EQ(AdditionalAnalyticsData::TotalRefillsBought(), 1);
  const std::vector<AnalyticsEvent> events = SentAnalytics("premium_fuel");
  ASSERT_EQ(events.size(), 1u);
  const AnalyticsValue* total = events[0].Find("refills_total");
  ASSERT_TRUE(total);
  // std::get throws if the value is held as another type, so this checks that the total is sent as
  // a 64-bit integer as well as its value.
  EXPECT_EQ(std::get<int64_t>(*total), 1);
}

TEST_F(RaceHudTest, AVideoWatchedForFuelLeadsToTheConfirmation) {
  RaceControl* control = StartHud(1);
  ASSERT_TRUE(control);
  // The tank is emptied, so the one unit the video brings is exactly the cost of the race and the
  // window can go on to the confirmation.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel(), false));
  AdManager::InitInternal();
  ad_script::VideoLoaded();
  control->pauseAllowed = true;
  Tap(At(hud->pauseButton));
  Tap(At(WindowButton("RestartButton")));
  ASSERT_TRUE(Window().freeFuelbutton->activeSelf());
  Tap(At(WindowButton("FreeFuelButton")));
  ASSERT_EQ(ad_script::VideosShown(), 1u);
  ad_script::CloseAd();
  // The reward is given a few frames after the ad closes to reach the fuel and the window.
  for (int i = 0; i < 3; ++i) engine::Engine::Step();
  EXPECT_EQ(PlayerData::Fuel(), 1);
  EXPECT_TRUE(Shows(Window().confirmRestartGroup));
}

TEST_F(RaceHudTest, TheNoVideoNoticeClosesAndResumesOnTheBackKey) {
  RaceControl* control = StartHud(1);
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  Tap(At(hud->pauseButton));
  Window().ShowGroup(Window().confirmRestartGroup.Get());
  // False means that the window did not close but stepped back from the confirmation to its main
  // group.
  EXPECT_FALSE(Window().TryClose());
  EXPECT_TRUE(Shows(Window().mainGroup));
  Window().ShowGroup(Window().noVidGroup.Get());
  // From the notice, unlike from the confirmation, one press of the back key closes the whole
  // window and resumes the race.
  hud->EscapeButtonAction();
  EXPECT_FALSE(Window().gameObject().activeSelf());
  EXPECT_FALSE(control->isPaused);
}

TEST_F(RaceHudTest, TheDailyWindowHasNoRestart) {
  ASSERT_TRUE(StartHud());
  // Both positions are read first because SetForDaily moves the buttons.
  const float quitX = Window().quitButton->localPosition().x;
  const float resumeX = Window().resumeButton->localPosition().x;
  // A button at 0 would stay at 0 when scaled, and the check below would pass without any move.
  ASSERT_NE(quitX, 0);
  Window().SetForDaily();
  EXPECT_FALSE(Window().restartButton->gameObject().activeSelf());
  // Without the restart button the other two move closer to the middle: an x of -150 becomes -100.
  EXPECT_FLOAT_EQ(Window().quitButton->localPosition().x, quitX * 2 / 3);
  EXPECT_FLOAT_EQ(Window().resumeButton->localPosition().x, resumeX * 2 / 3);
}

}  // namespace
