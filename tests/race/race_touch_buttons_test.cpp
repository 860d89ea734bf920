// The race HUD's touch buttons reached through the multi-touch dispatcher,
// and the pause window's buttons at time scale 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "content/game_data.h"
#include "core/m_touch_s_cam_controller.h"
#include "core/touch_test_scene.h"
#include "engine/render/sprite_display.h"
#include "engine/world/time.h"
#include "player/player_data.h"
#include "race/i_race_loader.h"
#include "race/race_pause_window.h"
#include "race/race_ui_button.h"
#include "race_scene_support.h"
#include "services/analytics.h"

namespace {

using engine::TouchStage;
using engine::Vector2;
using race_scene::RaceSceneTest;
using touch_scene::Pixel;
using touch_scene::PlayFrame;

const Vector2 kThrottle = Pixel(-4, -3);
const Vector2 kGearUp = Pixel(4, -3);
const Vector2 kNitro = Pixel(2, -3);
const Vector2 kPause = Pixel(-5, 4);
// The window's groups reuse these places: the main resume and the fuel offer's resume share
// kResume, restart and free fuel share kRestart, confirm and refill share kConfirm. What a tap
// there does depends on which group is showing, so the tests check the group before they tap
// again.
const Vector2 kResume = Pixel(0, 0);
const Vector2 kRestart = Pixel(0, -1.5f);
const Vector2 kQuit = Pixel(0, 1.5f);
const Vector2 kConfirm = Pixel(-2, 0);

// A test calls StartHudScene first, then plays touch frames. The dispatcher finds the button under
// the finger, and the button either calls its named method on the HUD or the window, or, like the
// pedal, is handed to the HUD as an object. Results are read from the car, the race control, the
// window and the player's data.
class RaceTouchButtonsTest : public RaceSceneTest {
 protected:
  // Also called by hand for each case of a table test, so the counter has to be reset here and not
  // just initialised.
  void SetUp() override {
    RaceSceneTest::SetUp();
    loadMaps = 0;
    // Restarting a race asks for a map load; the hook counts the request and leaves the current
    // scene standing, so the checks can go on afterwards.
    IRaceLoader::InstallLoadMap([this] { ++loadMaps; });
  }
  void TearDown() override {
    // The hook captures this fixture, so it is taken out before the fixture goes away.
    IRaceLoader::InstallLoadMap(nullptr);
    RaceSceneTest::TearDown();
  }

  // Makes a button whose collider lies under the given touch position. The receiver and the method
  // name are used only by types derived from MultiTouchButton and ignored for others.
  template <class T>
  T* Button(const char* name, Vector2 at, engine::Behaviour* receiver, const char* method) {
    // Turns pixels back into world units, 72 pixels to the unit around the centre (640, 360): a
    // touch at x = 352 puts the button at x = -4.
    const float x = (at.x - 640) / 72, y = (at.y - 360) / 72;
    T* button = touch_scene::MakeColliderObject(name, x, y).AddComponent<T>();
    // The branch is dropped at compile time for other types, which need not have these two
    // members.
    if constexpr (std::is_base_of_v<MultiTouchButton, T>) {
      button->control = receiver;
      button->methodToCall = method;
    }
    return button;
  }

  // The HUD's buttons and the pause window on the started race scene.
  RaceControl* StartHudScene(int32_t fuelCost = 2) {
    // Null when the scene did not start, so each test asserts the result before using it. The fuel
    // cost is set before the race becomes the current one and the scene starts.
    auto data = race_scene::MakeRace(race_scene::MakeOpponent(race_scene::kStreetCar, 230, 0.97f));
    data->fuelCost = fuelCost;
    Race::SetNew(data, race_scene::PlayerCarParams());
    RaceControl* control = StartScene();
    if (!control) return nullptr;
    RaceUI& hud = Hud(*control);
    touch_scene::MakeMainCamera();
    {
      engine::BuildScope scope;
      dispatcher = engine::GameObject::Create("HUDInput")->AddComponent<MTouchSCamController>();
      dispatcher->layerMask = engine::LayerMask::Named("Default");
      // The pedal has no receiver and no method: the HUD gets the button itself further down, and
      // its pressed state reaches the car when the engine steps.
      throttle = Button<RaceUIBoolButton>("ThrottleButton", kThrottle, nullptr, "");
      // Methods are named by text, so renaming one on the HUD or the window is not caught by the
      // compiler here.
      gearUp = Button<RaceUIButton>("GearUpButton", kGearUp, &hud, "GearUpAction");
      nitro = Button<NitroButton>("NitroButton", kNitro, &hud, "NitroAction");
      // Three separate sprite objects, because the checks tell the looks apart by comparing
      // pointers.
      nitro->underlay = nitro->gameObject().AddComponent<engine::SpriteDisplay>();
      nitro->pressedSprite = std::make_shared<engine::Sprite>();
      nitro->releasedSprite = std::make_shared<engine::Sprite>();
      nitro->inactiveSprite = std::make_shared<engine::Sprite>();
      Button<RaceUIButton>("PauseButton", kPause, &hud, "PauseAction");

      window = engine::GameObject::Create("RacePauseWindow")->AddComponent<RacePauseWindow>();
      window->control = &hud;
      auto group = [this](const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetParent(&window->transform());
        return object;
      };
      auto inGroup = [this](engine::GameObject* parent, RaceUIButton* button) {
        // As a child of the group the button is switched on and off with it, which lets buttons of
        // different groups share one place.
        button->transform().SetParent(&parent->transform());
        return button;
      };
      window->mainGroup = group("MainGroup");
      window->fuelGroup = group("FuelGroup");
      window->confirmRestartGroup = group("ConfirmRestartGroup");
      window->noVidGroup = group("NoVideoGroup");
      RaceUIButton* resume = inGroup(window->mainGroup.Get(), Button<RaceUIButton>("Resume", kResume, window, "ResumeAction"));
      RaceUIButton* restart =
          inGroup(window->mainGroup.Get(), Button<RaceUIButton>("Restart", kRestart, window, "RestartAction"));
      RaceUIButton* quit = inGroup(window->mainGroup.Get(), Button<RaceUIButton>("Quit", kQuit, window, "QuitAction"));
      inGroup(window->confirmRestartGroup.Get(),
              Button<RaceUIButton>("Confirm", kConfirm, window, "ConfirmRestartAction"));
      // The fuel offer has its own resume (a step back) where the main one is.
      inGroup(window->fuelGroup.Get(), Button<RaceUIButton>("FuelResume", kResume, window, "ResumeAction"));
      inGroup(window->fuelGroup.Get(), Button<RaceUIButton>("Refill", kConfirm, window, "RefillAction"));
      RaceUIButton* freeFuel =
          inGroup(window->fuelGroup.Get(), Button<RaceUIButton>("FreeFuel", kRestart, window, "FreeFuelAction"));
      // Kept as an object and not as a button, since the offer shows or hides it as a whole.
      window->freeFuelbutton = &freeFuel->gameObject();
      window->resumeButton = &resume->transform();
      window->restartButton = &restart->transform();
      window->quitButton = &quit->transform();
      // The main group is chosen while the window is being built and the window is then switched
      // off, so the race begins with no window in view.
      window->ShowGroup(window->mainGroup.Get());
      window->SetActive(false);
    }
    hud.throttleButton = throttle;
    hud.gearUpButton = gearUp;
    hud.nitroButton = nitro;
    hud.pauseWindow = window;
    // One frame with every reference in place before a test touches anything.
    engine::Engine::Step();
    return control;
  }

  // Landing and lifting take a frame each, both with finger 0.
  static void Tap(Vector2 at) {
    PlayFrame({{0, TouchStage::Down, at}});
    PlayFrame({{0, TouchStage::Up, at}});
  }

  // Both flags are needed: a group keeps its own active flag while the window around it is hidden.
  bool Shows(const engine::Ref<engine::GameObject>& group) const {
    return window->gameObject().activeSelf() && group->activeSelf();
  }

  int loadMaps = 0;
  // Null until StartHudScene fills them in, and replaced each time it runs.
  MTouchSCamController* dispatcher = nullptr;
  RaceUIBoolButton* throttle = nullptr;
  RaceUIButton* gearUp = nullptr;
  NitroButton* nitro = nullptr;
  RacePauseWindow* window = nullptr;
};

TEST_F(RaceTouchButtonsTest, TouchesDriveThePlayersCar) {
  RaceControl* control = StartHudScene();
  ASSERT_TRUE(control);
  Car& car = *control->player.car;
  // Taken before the touch, as the reference for both the shrunken size (0.9 of it) and the return
  // to full size at the end.
  const engine::Vector3 rest = throttle->transform().localScale();

  // The pedal held: the car revs and the countdown's revving starts.
  PlayFrame({{0, TouchStage::Down, kThrottle}});
  // The touch marks the button as pressed; this step lets the HUD pass that on to the car.
  engine::Engine::Step();
  EXPECT_TRUE(throttle->isPressed);
  EXPECT_TRUE(car.Throttle());
  EXPECT_EQ(control->state, RaceControlState::Revving);
  EXPECT_FLOAT_EQ(throttle->transform().localScale().x, rest.x * 0.9f);

  control->StartRace();
  RaceSceneTest::StepUntil([&] { return control->raceTime > 1.0f; }, 600, "a second of racing");

  // A second finger shifts and fires nitro while the first holds the pedal;
  // each action runs once per landing finger.
  const int32_t gearBefore = car.GearNum();
  PlayFrame({{1, TouchStage::Down, kGearUp}});
  // The finger stays down for five more frames and the gear still rises by just one, so holding
  // does not repeat the shift. The lift below must not shift either.
  for (int i = 0; i < 5; ++i) engine::Engine::Step();
  EXPECT_EQ(car.GearNum(), gearBefore + 1);
  PlayFrame({{1, TouchStage::Up, kGearUp}});
  EXPECT_EQ(car.GearNum(), gearBefore + 1);
  // Lifting finger 1 must not release the pedal held by finger 0.
  EXPECT_TRUE(car.Throttle());

  ASSERT_TRUE(car.HasNitro());
  PlayFrame({{1, TouchStage::Down, kNitro}});
  engine::Engine::Step();
  EXPECT_TRUE(car.NitroOn());
  EXPECT_EQ(nitro->underlay->sprite(), nitro->pressedSprite);
  // Locked while it burns: the pressed look stays after the lift.
  nitro->pressable = false;
  PlayFrame({{1, TouchStage::Up, kNitro}});
  // The lift still clears the pressed state of a locked button; only its look is kept, until
  // SetDisabled changes it.
  EXPECT_FALSE(nitro->isPressed);
  EXPECT_EQ(nitro->underlay->sprite(), nitro->pressedSprite);
  nitro->SetDisabled();
  EXPECT_EQ(nitro->underlay->sprite(), nitro->inactiveSprite);

  // Switching the HUD input off lets go of the pedal.
  dispatcher->Toggle(false);
  engine::Engine::Step();
  EXPECT_FALSE(throttle->isPressed);
  EXPECT_FALSE(car.Throttle());
  EXPECT_FLOAT_EQ(throttle->transform().localScale().x, rest.x);
}

TEST_F(RaceTouchButtonsTest, AButtonThatIsNotPressableIgnoresTheTouch) {
  RaceControl* control = StartHudScene();
  ASSERT_TRUE(control);
  const engine::Vector3 rest = gearUp->transform().localScale();
  gearUp->pressable = false;
  PlayFrame({{0, TouchStage::Down, kGearUp}});
  engine::Engine::Step();
  EXPECT_FALSE(gearUp->isPressed);
  EXPECT_FLOAT_EQ(gearUp->transform().localScale().x, rest.x);
  const std::vector<std::string>& calls = Hud(*control).calls;
  // The HUD's call list is searched too, because an unchanged size alone would not show that the
  // action stayed out.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "GearUpAction"), 0);
}

TEST_F(RaceTouchButtonsTest, PauseStopsTimeAndResumeGoesOnWhereTheRaceStood) {
  RaceControl* control = StartHudScene();
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  PlayFrame({{0, TouchStage::Down, kThrottle}});
  control->StartRace();
  RaceSceneTest::StepUntil([&] { return control->raceTime > 1.0f; }, 600, "a second of racing");

  // The pause button with a second finger while the first holds the pedal.
  Tap(kPause);
  ASSERT_TRUE(control->isPaused);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shows(window->mainGroup));
  // Compared for exact equality after 30 frames: at time scale 0 not even a rounding step may be
  // added.
  const float stoodAt = control->raceTime;
  const float distance = control->player.distance;
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  EXPECT_EQ(control->raceTime, stoodAt);
  EXPECT_EQ(control->player.distance, distance);

  Tap(kResume);
  EXPECT_FALSE(control->isPaused);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  RaceSceneTest::StepUntil([&] { return control->raceTime > stoodAt + 0.5f; }, 120, "the race going on");
  EXPECT_GT(control->player.distance, distance);
  EXPECT_EQ(control->state, RaceControlState::Started);
}

TEST_F(RaceTouchButtonsTest, RestartWithTheFuelConfirmsAndSpendsIt) {
  RaceControl* control = StartHudScene(2);
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  // Holding the old race keeps it alive after the restart replaces the current one, so its
  // forfeited flag can still be read.
  const std::shared_ptr<Race> before = Race::current;
  Tap(kPause);
  Tap(kRestart);
  ASSERT_TRUE(Shows(window->confirmRestartGroup));
  EXPECT_FALSE(window->mainGroup->activeSelf());
  // Asking for a restart costs nothing yet; the 2 units go only when it is confirmed.
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());

  Tap(kConfirm);
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel() - 2);
  EXPECT_EQ(loadMaps, 1);
  EXPECT_NE(Race::current, before);
  EXPECT_TRUE(before->forfeited);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RaceTouchButtonsTest, RestartWithoutTheFuelOffersIt) {
  struct Case {
    const char* what;
    int32_t cost;
    bool videoReady;
    bool freeFuelShown;
  };
  // Free fuel is offered only when the race costs 1 and a video is ready; a race of 2 gets the
  // offer without that button.
  const Case cases[] = {{"a race of 1 with a video", 1, true, true},
                        {"a race of 1 without a video", 1, false, false},
                        {"a race of 2 with a video", 2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Besides preparing the case this sets loadMaps back to 0, which the last check of each case
    // relies on.
    SetUp();
    RaceControl* control = StartHudScene(c.cost);
    ASSERT_TRUE(control);
    // Leaves the tank one unit short: 0 for a race of 1, and 1 for a race of 2.
    ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - (c.cost - 1), false));
    AdManager::Network().rewardedVideoReady = c.videoReady;
    control->pauseAllowed = true;
    Tap(kPause);
    Tap(kRestart);
    EXPECT_TRUE(Shows(window->fuelGroup));
    EXPECT_EQ(window->freeFuelbutton->activeSelf(), c.freeFuelShown);
    // Resume on the offer steps back; again, it resumes.
    Tap(kResume);
    EXPECT_TRUE(control->isPaused);
    EXPECT_TRUE(Shows(window->mainGroup));
    // Same place as the tap before, but the main group is showing now, so its own resume takes the
    // touch.
    Tap(kResume);
    EXPECT_FALSE(control->isPaused);
    EXPECT_EQ(loadMaps, 0);
  }
}

TEST_F(RaceTouchButtonsTest, ARefillForPremiumLeadsToTheConfirmation) {
  RaceControl* control = StartHudScene(2);
  ASSERT_TRUE(control);
  // Leaves 1 unit for a race that costs 2.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel() - 1, false));
  const int32_t cost = GameData::InstanceOrDefault().mechanic.fullRefillCost;
  control->pauseAllowed = true;
  Tap(kPause);
  Tap(kRestart);
  ASSERT_TRUE(Shows(window->fuelGroup));

  // Short of premium currency: nothing spent, the offer stays.
  ASSERT_TRUE(PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency() - (cost - 1)));
  Tap(kConfirm);
  EXPECT_TRUE(Shows(window->fuelGroup));
  // One short of the price, and the refused refill has left both balances as they were.
  EXPECT_EQ(PlayerData::PremiumCurrency(), cost - 1);
  EXPECT_EQ(PlayerData::Fuel(), 1);

  // Exactly the cost: it is spent to 0 and the tank fills.
  ASSERT_TRUE(PlayerData::AddPremium(1));
  Tap(kConfirm);
  EXPECT_EQ(PlayerData::PremiumCurrency(), 0);
  // The tank is full, not 2 lower: a refill leads to the confirmation and does not restart by
  // itself.
  EXPECT_EQ(PlayerData::Fuel(), PlayerData::MaxFuel());
  EXPECT_TRUE(Shows(window->confirmRestartGroup));
  // Two taps but one refill, since the refused one is not counted; the single event below says the
  // same.
  EXPECT_EQ(AdditionalAnalyticsData::TotalRefillsBought(), 1);
  const std::vector<AnalyticsEvent> events = Analytics::ReportedEvents("premium_fuel");
  ASSERT_EQ(events.size(), 1u);
  const AnalyticsValue* total = events[0].parameters.Find("refills_total");
  ASSERT_TRUE(total);
  // std::get also demands that the total was stored as a 64-bit integer, as it throws for another
  // type.
  EXPECT_EQ(std::get<int64_t>(*total), 1);
}

TEST_F(RaceTouchButtonsTest, ClosingStepsBackThroughTheGroups) {
  RaceControl* control = StartHudScene(1);
  ASSERT_TRUE(control);
  control->pauseAllowed = true;
  Tap(kPause);
  window->ShowGroup(window->confirmRestartGroup.Get());
  // False because the call only stepped back to the main group and the window stayed open.
  EXPECT_FALSE(window->TryClose());
  EXPECT_TRUE(Shows(window->mainGroup));
  // The no-video notice: the back key closes the window and resumes.
  window->ShowGroup(window->noVidGroup.Get());
  Hud(*control).ResumeAction();
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(control->isPaused);
}

TEST_F(RaceTouchButtonsTest, AVideoWatchedForFuelLeadsToTheConfirmation) {
  RaceControl* control = StartHudScene(1);
  ASSERT_TRUE(control);
  // Empties the tank, so the unit found later can only come from the video.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::Fuel(), false));
  AdManager::InitInternal();
  AdManager::Network().rewardedVideoReady = true;
  control->pauseAllowed = true;
  Tap(kPause);
  Tap(kRestart);
  ASSERT_TRUE(window->freeFuelbutton->activeSelf());
  Tap(kRestart);  // the free-fuel button sits where restart is
  // The reward is looked for after three more frames, not straight after the tap.
  for (int i = 0; i < 3; ++i) engine::Engine::Step();
  // One unit, exactly the cost of this race, so the confirmation can follow.
  EXPECT_EQ(PlayerData::Fuel(), 1);
  EXPECT_TRUE(Shows(window->confirmRestartGroup));
}

TEST_F(RaceTouchButtonsTest, TheDailyWindowHasNoRestart) {
  RaceControl* control = StartHudScene();
  ASSERT_TRUE(control);
  // Read before SetForDaily, because the expected position is two thirds of this one.
  const float quitX = window->quitButton->localPosition().x;
  window->SetForDaily();
  EXPECT_FALSE(window->restartButton->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(window->quitButton->localPosition().x, quitX * 2 / 3);
}

}  // namespace
