/*
 * Drives the on-screen developer tools through the engine's own frame loop: the tests create
 * components, step frames and read back the GUI controls that were drawn. Presses, drags and
 * slider values go in through GuiTesting, and a step has to follow before their effect is read.
 * One fixture works on single components; the other registers and loads a whole test scene to
 * check the game's start-up, the buttons and the path of a real touch. The developer GUI switch is
 * static state shared by the components, so a test that flips it repeatedly has to start its cases
 * afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "content/game_data.h"
#include "core/global.h"
#include "core/persistent_anchor.h"
#include "devtools/test_scene/connectivity_example.h"
#include "devtools/test_scene/debug_enabler.h"
#include "devtools/test_scene/factory_water_debug.h"
#include "devtools/test_scene/fps_displays.h"
#include "devtools/test_scene/gui_grid.h"
#include "devtools/test_scene/privacy_policy_example.h"
#include "devtools/test_scene/test_screen.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/input/gui.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/time.h"
#include "garage/changeable_stat_display.h"
#include "live/free_fuel_timer.h"
#include "map/privacy_policy.h"
#include "platform/network/connectivity_plugin.h"
#include "race/career/race_manager.h"
#include "services/connectivity.h"
#include "services/network_state_receiver.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GuiTesting;


// Draws whatever the test asks for in each GUI pass.
class Drawer : public engine::Behaviour {
 public:
  std::function<void()> draw;

 private:
  void OnGUI() override {
    // Empty until a test assigns it, and calling an empty std::function throws.
    if (draw) draw();
  }
};

class DevOverlaysTest : public EngineTest {};

TEST_F(DevOverlaysTest, GridCellsKeepTheScreenSizeOfTheirFirstUse) {
  // A cell of 100 by 100 on this screen means 14 columns and 10 rows; the rectangles expected
  // below follow from it.
  engine::Screen::SetResolution(1400, 1000);
  EXPECT_EQ(GUIGrid::gridCellWidth(), 100);
  EXPECT_EQ(GUIGrid::gridCellHeight(), 100);
  // Measured again, a cell would now be 50 wide; the 100 below shows that the first measurement is
  // kept.
  engine::Screen::SetResolution(700, 500);
  EXPECT_EQ(GUIGrid::gridCellWidth(), 100);

  int pressed = 0;
  engine::GameObject::Create("Grid")->AddComponent<Drawer>()->draw = [&pressed] {
    // Column comes before row, so cell (2, 3) starts at 200, 300. The box below adds its span in
    // cells: 2 by 3 makes 200 by 300.
    if (GUIGrid::Button(2, 3, "two three")) ++pressed;
    GUIGrid::Box(4, 1, 2, 3, "block");
  };
  Engine::Step();
  const engine::GUIControl* button = GuiTesting::Find("two three");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rect.x, 200);
  EXPECT_EQ(button->rect.y, 300);
  EXPECT_EQ(button->rect.width, 100);
  const engine::GUIControl* box = GuiTesting::Find("block");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->rect.width, 200);
  EXPECT_EQ(box->rect.height, 300);

  GuiTesting::Press("two three");
  Engine::Step();
  // A second frame after the press: one that stayed pending would be counted twice.
  Engine::Step();
  EXPECT_EQ(pressed, 1);
}

TEST_F(DevOverlaysTest, OnlyAHoldOfTwoSecondsSwitchesTheDeveloperGui) {
  struct Case {
    float holdSeconds;
    bool switched;
  };
  for (const Case c : {Case{1.9f, false}, Case{2.05f, true}, Case{4.0f, true}}) {
    SCOPED_TRACE(c.holdSeconds);
    // A hold flips the switch instead of setting it, so without the reset the 4 s case would turn
    // off what the 2.05 s case had turned on.
    Engine::Reset();
    DebugEnabler* enabler = engine::GameObject::Create("Enabler")->AddComponent<DebugEnabler>();
    Engine::Step();
    enabler->OnTouchDown();
    // Seconds become frames at 60 a second: 1.9 s is 114 and 2.05 s is 123, on either side of the
    // 120 that make two seconds.
    Engine::Run(static_cast<int>(std::lround(c.holdSeconds * 60)));
    enabler->OnTouchUp();
    // Four more seconds after the release, so that a switch which comes late, from a hold that was
    // too short, is still caught.
    Engine::Run(240);
    EXPECT_EQ(Global::debugGUIEnabled(), c.switched);
  }
  // A second hold switches it back.
  DebugEnabler* enabler = engine::GameObject::Create("Enabler2")->AddComponent<DebugEnabler>();
  // The last case left the GUI on and nothing has reset it since, so this hold of 130 frames, a
  // little over two seconds, must turn it off.
  enabler->OnTouchDown();
  Engine::Run(130);
  enabler->OnTouchUp();
  EXPECT_FALSE(Global::debugGUIEnabled());
}

TEST_F(DevOverlaysTest, RateColoursGoFromGreenToRed) {
  struct Case {
    float rate;
    engine::Color color;
  };
  // The two borders fall differently: 30 is still green, but 10 is already red, so yellow lies
  // strictly between them.
  for (const Case c : {Case{60, engine::Color::Green()}, Case{30, engine::Color::Green()},
                       Case{29.9f, engine::Color::Yellow()}, Case{10.5f, engine::Color::Yellow()},
                       Case{10, engine::Color::Red()}, Case{2, engine::Color::Red()}}) {
    SCOPED_TRACE(c.rate);
    const engine::Color got = FrameRateDisplay::ColorForRate(c.rate);
    EXPECT_EQ(got.r, c.color.r);
    EXPECT_EQ(got.g, c.color.g);
    EXPECT_EQ(got.b, c.color.b);
  }
}

TEST_F(DevOverlaysTest, TheFrameRateWindowShowsTheRateAndFollowsADrag) {
  HUDFPS* hud = engine::GameObject::Create("HUDFPS")->AddComponent<HUDFPS>();
  // Drawn by an object created after the window, so a tint the window failed to put back would
  // show on this button.
  engine::GameObject::Create("After")->AddComponent<Drawer>()->draw = [] { engine::GUI::Button({0, 0, 5, 5}, "after"); };
  // Forty frames, two thirds of a second, are enough for a first rate to be shown.
  Engine::Run(40);
  EXPECT_EQ(hud->rateText, "60.0");
  const engine::GUIControl* after = GuiTesting::Find("after");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->color.r, 1) << "the window's tint stays in the window";
  const engine::GUIControl* label = GuiTesting::Find("60.0 FPS");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->kind, engine::GUIControlKind::Label);
  EXPECT_EQ(label->color.g, 1);
  EXPECT_EQ(label->color.r, 0) << "green at 60 frames a second";

  // The drag is added to the window's position: from 10, 10 it moves by 30, 20 to 40, 30, and the
  // size stays as it was.
  GuiTesting::DragWindow(0, {30, 20});
  Engine::Step();
  EXPECT_EQ(hud->startRect.x, 40);
  EXPECT_EQ(hud->startRect.y, 30);
  EXPECT_EQ(hud->startRect.width, 75);
}

TEST_F(DevOverlaysTest, APausedGameAddsNothingAndNeverShowsNaN) {
  HUDFPS* hud = engine::GameObject::Create("HUDFPS")->AddComponent<HUDFPS>();
  Engine::Run(40);
  ASSERT_EQ(hud->rateText, "60.0");
  const int countedBefore = hud->frameCount;
  // At scale 0 the scaled frame time is zero. A rate worked out as scale over frame time would be
  // 0 / 0, which is NaN, and once added to a running sum it would stay there.
  engine::Time::SetTimeScale(0);
  // Checked frame by frame, because a wrong text could appear for a moment and be gone by the end.
  for (int i = 0; i < 120; ++i) {
    Engine::Step();
    ASSERT_EQ(hud->rateText, "60.0") << "frame " << i;
    ASSERT_FALSE(std::isnan(hud->accumulatedRate));
  }
  // Paused frames must stay out of the count as well as out of the sum, or the next average would
  // come out too low.
  EXPECT_EQ(hud->frameCount, countedBefore);
  // Slow motion still measures the real rate.
  engine::Time::SetTimeScale(0.5f);
  // At half speed a frame of 1/20 s advances game time by 0.025 s, which on its own would read as
  // 40 frames a second; the expected 20 is the real rate.
  Engine::Run(120, 1.0f / 20);
  EXPECT_EQ(hud->rateText, "20.0");
  EXPECT_EQ(hud->rateColor.r, 1);
  EXPECT_EQ(hud->rateColor.g, 1) << "yellow at 20";
}

TEST_F(DevOverlaysTest, DecimalsStayWithinTen) {
  struct Case {
    int nbDecimal;
    size_t shown;
  };
  // Both ends are clamped: 12 is cut to 10 and -2 raised to 0.
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{12, 10}, Case{-2, 0}}) {
    SCOPED_TRACE(c.nbDecimal);
    Engine::Reset();
    TextFPS* fps = engine::GameObject::Create("TextFPS")->AddComponent<TextFPS>();
    fps->display = engine::GameObject::Create("Label")->AddComponent<engine::TextLabel>();
    fps->nbDecimal = c.nbDecimal;
    Engine::Run(40);
    const size_t point = fps->rateText.find('.');
    // Digits after the point, or 0 where there is no point: 60.000 has six characters with the
    // point at index 2, which leaves 3.
    EXPECT_EQ(point == std::string::npos ? 0 : fps->rateText.size() - point - 1, c.shown) << fps->rateText;
    EXPECT_EQ(fps->display->text(), fps->rateText + " FPS");
    EXPECT_EQ(fps->display->color().g, 1);
  }
}

TEST_F(DevOverlaysTest, TheWaterButtonShowsOnlyWithTheDeveloperGuiAndFlipsTheWater) {
  engine::GameObject* water = engine::GameObject::Create("Water");
  engine::GameObject::Create("WaterDebug")->AddComponent<FactoryWaterDebug>()->water = water;
  Engine::Step();
  // The developer GUI is still off here, so the button must be missing although its component is
  // running.
  EXPECT_EQ(GuiTesting::Find("WATER:\nON"), nullptr);

  Global::SetDebugGUIEnabled(true);
  Engine::Step();
  const engine::GUIControl* button = GuiTesting::Find("WATER:\nON");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rect.x, 0);
  EXPECT_EQ(button->rect.y, 5 * GUIGrid::gridCellHeight());
  GuiTesting::Press("WATER:\nON");
  Engine::Step();
  EXPECT_FALSE(water->activeSelf());
  // One more pass before the label is looked up, since the pass that took the press may have drawn
  // the old text.
  Engine::Step();
  ASSERT_NE(GuiTesting::Find("WATER:\nOFF"), nullptr);
  GuiTesting::Press("WATER:\nOFF");
  Engine::Step();
  EXPECT_TRUE(water->activeSelf());
}

// Registers the test scene in its set-up, so that Load can open it by name. A test with several
// cases may call SetUp again to begin each one afresh.
class TestSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ::Test::RegisterScene();
  }
  // Returns null when the scene's object or its component is missing, so callers assert on the
  // result before going on. The leading :: is needed because inside a fixture plain Test means the
  // gtest base class.
  static ::Test* Load() {
    engine::SceneManager::LoadScene(::Test::kSceneName);
    // Gives the load two frames to take effect before its object is looked up.
    Engine::Run(2);
    engine::GameObject* object = engine::GameObject::Find("Test");
    return object ? object->GetComponent<::Test>() : nullptr;
  }
};

bool UnderAnchor(std::string_view name) { return PersistentAnchor::Get().Find(name) != nullptr; }

TEST_F(TestSceneTest, TheSceneStartsTheGameAndDrawsTheDeveloperButtons) {
  // Capturing begins before the load, so that messages from the start-up itself are included.
  engine::LogCapture log;
  ::Test* test = Load();
  ASSERT_NE(test, nullptr);
  // Opened first, with nothing before it: the game's own start-up ran, every
  // step of it.
  EXPECT_TRUE(Global::initDone());
  EXPECT_TRUE(Global::lateInitDone());
  for (const engine::LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.message.find("[Global]"), std::string::npos) << entry.message;
  ASSERT_NE(GameData::instance(), nullptr);
  EXPECT_FALSE(GameData::instance()->cars.empty());
  for (const char* manager : {"SaveManager", "AdManager", "CarManager", "RaceManager", "Analytics", "TutorialManager",
                              "AchievementManager", "PromotionManager"})
    EXPECT_TRUE(UnderAnchor(manager)) << manager;
  EXPECT_EQ(RaceManager::Instance().TierCount(), static_cast<int32_t>(GameData::instance()->raceTiers.size()));
  EXPECT_NE(FreeFuelTimer::Instance(), nullptr);

  for (const char* label : {"Save", "Save\nexternal", "Load", "test", "testbar", "upgrade count test", "rawwr"})
    EXPECT_NE(GuiTesting::Find(label), nullptr) << label;
  const engine::GUIControl* save = GuiTesting::Find("Save");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->rect.x, 0);
  EXPECT_EQ(save->rect.y, 0);
  // The import grid, through the developer grid, from cell (0, 4).
  const engine::GUIControl* clear = GuiTesting::Find("Clear races");
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(clear->rect.x, 0);
  EXPECT_EQ(clear->rect.y, 4 * GUIGrid::gridCellHeight());
  EXPECT_EQ(clear->rect.width, GUIGrid::gridCellWidth());
  // The scene's frame-rate window.
  Engine::Run(40);
  EXPECT_NE(GuiTesting::Find("60.0 FPS"), nullptr);
}

// A finger on the scene's screen, as the player's would be: the switch in the
// top right corner is found through the camera and the touch dispatcher.
TEST_F(TestSceneTest, HoldingTheTopRightCornerTurnsTheDeveloperGuiOn) {
  struct Case {
    const char* what;
    // A function and not a stored point: the screen size is read when the touch is fed, after the
    // case's own set-up, not when the table is built.
    engine::Vector2 (*where)();
    int heldFrames;
    bool switched;
  };
  // One case meets both conditions, and the others fail on time or on place. Touch positions count
  // y from the bottom, so the top corner is near the full height and the bottom one at 20.
  const Case cases[] = {
      {"2.2 s in the corner", [] { return engine::Vector2{engine::Screen::width() - 20.0f, engine::Screen::height() - 20.0f}; },
       132, true},
      {"1.8 s in the corner", [] { return engine::Vector2{engine::Screen::width() - 20.0f, engine::Screen::height() - 20.0f}; },
       108, false},
      {"2.2 s in the middle of the screen",
       [] { return engine::Vector2{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f}; }, 132, false},
      {"2.2 s in the bottom right corner", [] { return engine::Vector2{engine::Screen::width() - 20.0f, 20.0f}; }, 132,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves the developer GUI on. Running the set-up again has to clear that,
    // which the assert after the load confirms.
    SetUp();
    ASSERT_NE(Load(), nullptr);
    ASSERT_FALSE(Global::debugGUIEnabled());
    EXPECT_EQ(GuiTesting::Find("WATER:\nON"), nullptr);

    engine::Input::FeedTouch(0, engine::TouchStage::Down, c.where());
    Engine::Run(c.heldFrames);
    engine::Input::FeedTouch(0, engine::TouchStage::Up, c.where());
    // Past the end of any hold: a switch that comes late would show.
    Engine::Run(180);
    EXPECT_EQ(Global::debugGUIEnabled(), c.switched);
    // The water button is one of the overlays the switch shows.
    EXPECT_EQ(GuiTesting::Find("WATER:\nON") != nullptr, c.switched);
  }
}

TEST_F(TestSceneTest, TestbarSetsBothStatBarsAndRawwrLoadsEverythingUnderThePath) {
  engine::Resources::RegisterTemplate(std::string(::Test::kSkullPath) + "/Skull",
                                      [] { return engine::GameObject::Create("Skull"); });
  engine::Resources::RegisterSprite(std::string(::Test::kSkullPath) + "/Eye", engine::Sprite{});
  // This folder's name starts with the same text as the path that is loaded, so a plain prefix
  // comparison would count it and report 3.
  engine::Resources::RegisterSprite("punding_skull 10/Beside", engine::Sprite{});
  ::Test* test = Load();
  ASSERT_NE(test, nullptr);
  ASSERT_TRUE(test->statDisplay && test->statDisplay2);
  // Two separate bars, or the checks after the press would look at the same one twice.
  EXPECT_NE(test->statDisplay.Get(), test->statDisplay2.Get());
  for (ChangeableStatDisplay* bar : {test->statDisplay.Get(), test->statDisplay2.Get()})
    EXPECT_FALSE(bar->changeDisplay->gameObject().activeSelf()) << "no change before the button";

  GuiTesting::Press("testbar");
  Engine::Step();
  for (ChangeableStatDisplay* bar : {test->statDisplay.Get(), test->statDisplay2.Get()}) {
    EXPECT_EQ(bar->valueDisplay->text(), "23");
    EXPECT_EQ(bar->changeDisplay->text(), "5");
    EXPECT_TRUE(bar->changeDisplay->gameObject().activeSelf());
  }

  engine::LogCapture log;
  GuiTesting::Press("rawwr");
  Engine::Step();
  EXPECT_TRUE(log.Contains("loaded 2 resources under \"punding_skull 1\"")) << "the beside folder is not under it";
}

TEST_F(TestSceneTest, TheSliderFeedsTheTaperedValueBox) {
  ASSERT_NE(Load(), nullptr);
  GuiTesting::SetSlider(::Test::kSliderRect, 3000);
  Engine::Step();
  // The second pass lets the new value reach the box even if the box is drawn ahead of the slider.
  Engine::Step();
  bool found = false;
  // The box's text changes with the value, so it is found by its kind and position instead of its
  // label.
  for (const engine::GUIControl& control : GuiTesting::LastPass())
    if (control.kind == engine::GUIControlKind::Box && control.rect.x == ::Test::kTaperBoxRect.x &&
        control.rect.y == ::Test::kTaperBoxRect.y) {
      found = true;
      // The line break in front ties the number to the start of a line, so 13000.00 would not
      // match.
      EXPECT_NE(control.label.find("\n3000.00"), std::string::npos) << control.label;
    }
  EXPECT_TRUE(found);
}

TEST_F(TestSceneTest, BossAndBossStepFollowTheStep) {
  struct Case {
    int32_t step, boss, bossStep, bossSteps;
  };
  ::Test* test = Load();
  ASSERT_NE(test, nullptr);
  // A step is split into finished bosses and steps into the current one. Step 5 is two bosses of 2
  // steps and 1 more, giving boss 2, step 1. Boss 3 has 3 steps and begins at 6, so step 8 is 2
  // into it; step 9 completes it and stays there, as no further boss follows.
  for (const Case c : {Case{0, 0, 0, 2}, Case{1, 0, 1, 2}, Case{2, 1, 0, 2}, Case{5, 2, 1, 2}, Case{8, 3, 2, 3},
                       Case{9, 3, 3, 3}}) {
    SCOPED_TRACE(c.step);
    // The three results are refreshed by the component during a frame, so they are read after a
    // step.
    test->step = c.step;
    Engine::Step();
    EXPECT_EQ(test->boss, c.boss);
    EXPECT_EQ(test->bossStep, c.bossStep);
    EXPECT_EQ(test->bossSteps, c.bossSteps);
  }
}

}  // namespace

// The library's sample beside the game's component: it starts the plug-in
// again through the same receiver, which then relays each change once for
// each of them; its four buttons ask nothing yet.
TEST_F(DevOverlaysTest, TheConnectivitySampleSharesTheReceiverAndDrawsFourButtons) {
  platform::StandInConnectivityPlugin& plugin = platform::StandInConnectivityPlugin::Install();
  int heard = 0;
  const engine::Subscription subscription = Connectivity::networkStateChange.Subscribe([&heard](bool) { ++heard; });
  Connectivity::IsInternetConnected();
  engine::GameObject::Create("Sample")->AddComponent<ConnectivityExample>();
  EXPECT_EQ(engine::FindComponents<NetworkStateReceiver>(true).size(), 1u);
  // The first three calls come from the question asked above; the sample adds the last two and
  // asks nothing itself.
  EXPECT_EQ(plugin.calls.Methods(),
            (std::vector<std::string>{"init", "register", "isConnected", "init", "register"}));

  Engine::Step();
  const char* labels[] = {"Is conn?", "Is conn\nWIFI?", "Is conn\nMobile?", "Is conn\nFast?"};
  for (int column = 0; column < 4; ++column) {
    const engine::GUIControl* button = GuiTesting::Find(labels[column]);
    ASSERT_NE(button, nullptr) << labels[column];
    EXPECT_EQ(button->rect.x, column * GUIGrid::gridCellWidth());
    EXPECT_EQ(button->rect.y, GUIGrid::gridCellHeight());
    GuiTesting::Press(labels[column]);
    Engine::Step();
  }
  EXPECT_EQ(plugin.calls.calls.size(), 5u) << "the buttons ask the plug-in nothing";

  plugin.SendNetworkState("1");
  // Waits ten frames at most for both relays and stops early once they have arrived.
  for (int frame = 0; frame < 10 && heard < 2; ++frame) Engine::Step();
  // One frame beyond the second relay, so that a third would be counted and fail the check.
  Engine::Step();
  EXPECT_EQ(heard, 2);
}

// The privacy policy's sample listener: it waits frame by frame until the
// screen closes, hears that once and lets the event go, also when it goes first.
TEST_F(DevOverlaysTest, ThePolicySampleWaitsForTheCloseAndHearsItOnce) {
  PrivacyPolicyExample* sample = engine::GameObject::Create("Sample")->AddComponent<PrivacyPolicyExample>();
  // No frame has run yet: the sample has to subscribe as soon as it is added, or it could miss an
  // early close.
  EXPECT_EQ(PrivacyPolicy::onClosed.SubscriberCount(), 1u);
  Engine::Run(5);
  EXPECT_FALSE(sample->waitOver);
  PrivacyPolicy::onClosed.Fire(true);
  // The handler has already let go by now, so this second close must not reach the sample.
  PrivacyPolicy::onClosed.Fire(true);
  EXPECT_TRUE(sample->policyClosed);
  EXPECT_FALSE(PrivacyPolicy::onClosed.HasSubscribers()) << "let go in its handler";
  // The handler sets policyClosed during the event itself, whereas the wait looks once a frame and
  // needs these steps to end.
  Engine::Run(2);
  EXPECT_TRUE(sample->waitOver);

  engine::GameObject* second = engine::GameObject::Create("Second");
  second->AddComponent<PrivacyPolicyExample>();
  EXPECT_TRUE(PrivacyPolicy::onClosed.HasSubscribers());
  engine::Destroy(second);
  // Gives the destruction a frame to take effect before the subscription is checked.
  Engine::Step();
  EXPECT_FALSE(PrivacyPolicy::onClosed.HasSubscribers()) << "let go when destroyed";
}
