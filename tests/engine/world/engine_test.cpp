/*
 * Checks the engine's frame loop: the order of its phases, queued messages, focus and pause
 * changes, reset, quit and time scale. The behaviours append a word to one shared list from each
 * hook, and a test compares that list with the expected sequence after stepping the engine.
 * Messages, focus changes and quit requests are only queued when called, so their effects show
 * after the next step. The list outlives a single test, which is why the fixture empties it in
 * SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> received;

class Receiver : public Behaviour {
  // Names the methods that a message can reach by its text, as SendMessage does with "OnReply" and
  // "OnPlain".
  CALLABLE_METHODS(Receiver, Behaviour, OnReply, OnPlain)
  void OnReply(const std::string& text) { received.push_back(name() + ":" + text); }
  void OnPlain() { received.push_back(name() + ":plain"); }

 protected:
  // The application hooks log no object name, unlike the two message methods, so a test that
  // expects them uses a single Receiver.
  void OnApplicationFocus(bool focused) override { received.push_back(focused ? "focus" : "unfocus"); }
  void OnApplicationPause(bool paused) override { received.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { received.push_back("quit"); }
};

class FrameOrder : public Behaviour {
  CALLABLE_METHODS(FrameOrder, Behaviour, Timed)
  void Timed() { received.push_back("timed"); }

 protected:
  void Start() override {
    received.push_back("start");
    // A delay of zero still does not run within the frame of Start: "timed" is logged in the
    // second frame, after Update.
    Invoke(METHOD_NAME(FrameOrder, Timed), 0);
    StartRoutine(Loop());
  }
  void Update() override { received.push_back("update"); }
  void LateUpdate() override { received.push_back("late"); }
  void OnGUI() override { received.push_back("gui"); }
  Routine Loop() {
    // Puts off the log entry by one frame, so "routine" appears in the second frame, after "timed"
    // and before "late".
    co_await NextFrame();
    received.push_back("routine");
  }
};

class EngineLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    received.clear();
  }
};

TEST_F(EngineLoopTest, PhasesRunInTheFrameOrder) {
  GameObject::Create("F")->AddComponent<FrameOrder>();
  Engine::Step();
  Engine::Step();
  // The first frame gives the four entries from "start" to "gui"; the second has no "start" but
  // gains the timer and the routine, which makes five.
  EXPECT_EQ(received, (std::vector<std::string>{"start", "update", "late", "gui", "update", "timed", "routine",
                                                "late", "gui"}));
}

TEST_F(EngineLoopTest, PhasesStillRunAtTimeScaleZero) {
  GameObject::Create("F")->AddComponent<FrameOrder>();
  Time::SetTimeScale(0);
  Engine::Run(2);
  // Four entries from the first frame and five from the second: the zero-delay call and the
  // routine's wait come due even though scaled time stands still.
  EXPECT_EQ(received.size(), 9u);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(EngineLoopTest, MessagesArriveNextFrameOnEveryMatchingBehaviourEnabledOrNot) {
  GameObject* target = GameObject::Create("NetworkStateReceiver");
  target->AddComponent<Receiver>();
  target->AddComponent<Receiver>()->SetEnabled(false);
  Engine::SendMessage("NetworkStateReceiver", "OnReply", "online");
  // OnPlain takes no parameter, so the text sent with it is dropped and the call still goes
  // through.
  Engine::SendMessage("NetworkStateReceiver", "OnPlain", "ignored");
  EXPECT_TRUE(received.empty());
  Engine::Step();
  // One message goes to both components before the next message is delivered, so the two "online"
  // entries stand together.
  EXPECT_EQ(received, (std::vector<std::string>{"NetworkStateReceiver:online", "NetworkStateReceiver:online",
                                                "NetworkStateReceiver:plain", "NetworkStateReceiver:plain"}));
}

// Two ways to miss: no object of that name, and an object whose behaviour lacks the method. Both
// end in a log line that holds the missing name.
TEST_F(EngineLoopTest, UnknownMessageTargetsAreLogged) {
  GameObject::Create("Known")->AddComponent<Receiver>();
  LogCapture capture;
  Engine::SendMessage("Nobody", "OnReply", "x");
  Engine::SendMessage("Known", "NoSuchMethod", "x");
  Engine::Step();
  EXPECT_TRUE(capture.Contains("Nobody"));
  EXPECT_TRUE(capture.Contains("NoSuchMethod"));
  EXPECT_TRUE(received.empty());
}

TEST_F(EngineLoopTest, BackgroundIsFocusLostThenPauseAndBackIsTheReverse) {
  GameObject::Create("R")->AddComponent<Receiver>()->SetEnabled(false);  // disabled still hears it
  Engine::EnterBackground();
  // Going away and coming back are queued before a single step, and they do not cancel out: all
  // four hooks are heard.
  Engine::ReturnToForeground();
  Engine::Step();
  EXPECT_EQ(received, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
  EXPECT_TRUE(Application::isFocused());
}

// The game sending itself away: the front end hides it first, and the game
// hears the same focus lost and pause as for any trip to the background.
TEST_F(EngineLoopTest, MovingToTheBackgroundAsksTheFrontEndThenPauses) {
  GameObject::Create("R")->AddComponent<Receiver>();
  int hidden = 0;
  Lifecycle::SetBackgroundHandler([&hidden] { ++hidden; });
  Lifecycle::MoveToBackground();
  // The handler refers to a local variable, so it must be taken off before the test ends. The
  // second move also shows that the game is paused with no handler set, while the count stays at
  // 1.
  Lifecycle::SetBackgroundHandler(nullptr);
  Lifecycle::MoveToBackground();
  Engine::Step();
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(received, (std::vector<std::string>{"unfocus", "pause", "unfocus", "pause"}));
  EXPECT_FALSE(Engine::HasQuit());
}

// By kind, each kind in arrival order, however the kinds interleave: a reply
// that came in with a trip to the background finds the game already paused.
TEST_F(EngineLoopTest, FocusAndPauseGoBeforeMessagesWhateverOrderTheyCameIn) {
  struct OrderCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*queue)();
    std::vector<std::string> expected;
  };
  const OrderCase cases[] = {
      {"message, then background",
       [] {
         Engine::SendMessage("R", "OnReply", "first");
         Engine::EnterBackground();
       },
       {"unfocus", "pause", "R:first"}},
      {"interleaved",
       [] {
         Engine::SendMessage("R", "OnReply", "first");
         Engine::QueueFocus(false);
         Engine::SendMessage("R", "OnReply", "second");
         Engine::QueuePause(true);
         Engine::SendMessage("R", "OnPlain");
         // Queues the resume and the regained focus last, yet both are heard before the three
         // messages that were queued earlier.
         Engine::ReturnToForeground();
       },
       {"unfocus", "pause", "resume", "focus", "R:first", "R:second", "R:plain"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the R of the case before; otherwise two objects of that name would answer.
    Engine::Reset();
    received.clear();
    GameObject::Create("R")->AddComponent<Receiver>();
    c.queue();
    Engine::Step();
    EXPECT_EQ(received, c.expected);
  }
}

TEST_F(EngineLoopTest, ResetPutsTheStoredSettingsBackToTheirStartValues) {
  Application::SetTargetFrameRate(60);
  Application::SetSleepTimeout(SleepTimeout::NeverSleep);
  Application::SetBackgroundLoadingPriority(LoadingPriority::High);
  Engine::EnterBackground();
  Engine::Step();
  // The pause takes effect in the step above. Without it the last two checks would pass even if
  // Reset did nothing.
  ASSERT_TRUE(Application::isPaused());
  Engine::Reset();
  // The values a new process starts with.
  EXPECT_EQ(Application::targetFrameRate(), -1);
  // A new process follows the phone's own sleep setting, so a screen that
  // asks for "never sleep" is seen to have asked.
  EXPECT_EQ(Application::sleepTimeout(), SleepTimeout::SystemSetting);
  EXPECT_EQ(Application::backgroundLoadingPriority(), LoadingPriority::BelowNormal);
  EXPECT_TRUE(Application::isFocused());
  EXPECT_FALSE(Application::isPaused());
}

TEST_F(EngineLoopTest, AResetHandlerMayRegisterAnotherWhileTheResetRuns) {
  // Enough registrations to make the list grow under the pass.
  static int registeredDuringReset = 0;
  // Static, so that the handlers can use these without capturing and the variables outlive the
  // test body. They are set again below in case the test runs more than once in a process.
  static int ranDuringReset = 0;
  registeredDuringReset = 0;
  ranDuringReset = 0;
  static bool armed = true;
  armed = true;
  Lifecycle::AddResetHandler([] {
    // Lets the registering happen once; a later reset that reaches this handler adds no further
    // 64.
    if (!armed) return;
    armed = false;
    for (int i = 0; i < 64; ++i) {
      ++registeredDuringReset;
      Lifecycle::AddResetHandler([] { ++ranDuringReset; });
    }
  });
  Engine::Reset();
  EXPECT_EQ(registeredDuringReset, 64);
  // Handlers added during the pass ran within that same pass, not at the next reset.
  EXPECT_EQ(ranDuringReset, 64);
}

TEST_F(EngineLoopTest, QuitRunsOnApplicationQuitAndQuitHandlersBeforeObjectsGo) {
  GameObject::Create("R")->AddComponent<Receiver>();
  // Only asks; the quit itself is carried out by the step.
  Engine::RequestQuit();
  Engine::Step();
  EXPECT_TRUE(Engine::HasQuit());
  EXPECT_EQ(received, (std::vector<std::string>{"quit"}));
  EXPECT_TRUE(World::Objects().empty());
}

TEST_F(EngineLoopTest, TimeScaleChangeTakesEffectNextFrame) {
  class Changer : public Behaviour {
   protected:
    void Update() override {
      // Set before the time is read, so a change that took hold at once would already show in the
      // first value. Instead that value is the full 0.1, and the later ones are 0.1 × 0.5 = 0.05.
      Time::SetTimeScale(0.5f);
      seen.push_back(Time::deltaTime());
    }

   public:
    std::vector<float> seen;
  };
  auto* c = GameObject::Create("C")->AddComponent<Changer>();
  Engine::Run(3, 0.1f);
  ASSERT_EQ(c->seen.size(), 3u);
  EXPECT_FLOAT_EQ(c->seen[0], 0.1f);
  EXPECT_FLOAT_EQ(c->seen[1], 0.05f);
  EXPECT_FLOAT_EQ(c->seen[2], 0.05f);
}

}  // namespace
