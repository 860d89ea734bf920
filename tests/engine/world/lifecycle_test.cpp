/*
 * Asks for a quit, a reset or a nested step from each kind of hook a frame can call, and checks
 * that the running frame is still completed. An Actor reaches its site through its own hooks or
 * through something it arranges in Start, acts once, and records the frame number; a Witness
 * created after it shows that later phases still ran. The tests step until the Actor has acted,
 * then compare the recorded entries, the log lines and the frame counter. The records are globals
 * because the objects themselves are destroyed by what is being tested.
 */
#include "engine/world/lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"
#include "engine/world/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

std::vector<std::string> seen;
// The frame in which the actor acted, or -1 while it has not. ActNow also uses it to make sure it
// acts once.
int64_t actedFrame = -1;
int destroyHooks = 0;
Event<> ping;

// Tags an entry with the current frame, so "gui" in frame 3 becomes "gui@3" and can be matched to
// the frame of the action.
std::string At(std::string_view what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

size_t CountLines(const LogCapture& capture, std::string_view fragment) {
  return static_cast<size_t>(std::count_if(capture.Entries().begin(), capture.Entries().end(),
                                           [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; }));
}

// Every place a hook can run from inside a frame.
enum class Site {
  Start, Update, LateUpdate, OnGUI, PreRender, TimedCall, Routine, EventHandler, TweenStep, Message, Pause,
  OnDestroy, SceneLoaded,
};

// The name goes into the trace message, so a failure inside the loops tells which site caused it.
struct SiteName {
  Site site;
  const char* name;
};
constexpr SiteName kSites[] = {
    {Site::Start, "Start"},
    {Site::Update, "Update"},
    {Site::LateUpdate, "LateUpdate"},
    {Site::OnGUI, "OnGUI"},
    {Site::PreRender, "a camera's pre-render hook"},
    {Site::TimedCall, "a timed call"},
    {Site::Routine, "a routine"},
    {Site::EventHandler, "an event handler"},
    {Site::TweenStep, "a tween's step"},
    {Site::Message, "a message"},
    {Site::Pause, "OnApplicationPause"},
    {Site::OnDestroy, "OnDestroy at the end of the frame"},
    {Site::SceneLoaded, "a scene-loaded handler"},
};

enum class Act { Quit, Reset, Step };

// Does `act` once, from the hook at `site`. A nested step is asked for right
// after the actor destroys its own object, so a step that ran anyway would free
// the object under the walk that is calling it.
class Actor : public Behaviour {
  // Makes ActNow reachable by name, which the timed call and the message sites depend on.
  CALLABLE_METHODS(Actor, Behaviour, ActNow)

 public:
  Site site = Site::Update;
  Act act = Act::Quit;

  void ActNow() {
    if (actedFrame >= 0) return;
    // Set before acting, so that a hook called again during the action returns at once, and read
    // before it, so that the number is that of the frame the request was made in.
    actedFrame = Time::frameCount();
    switch (act) {
      case Act::Quit: Engine::Quit(); break;
      case Act::Reset: Engine::Reset(); break;
      case Act::Step:
        Destroy(&gameObject());
        Engine::Step();
        break;
    }
    // The world still stands: the request only waits for the frame's end.
    seen.push_back(At("acted"));
  }

 protected:
  void Start() override {
    // Sites with a hook of their own fall to the default and act there. The others need something
    // set up first: a timer, a routine, a subscription, a tween, a message or a state change that
    // leads back to ActNow.
    switch (site) {
      case Site::Start: ActNow(); break;
      case Site::TimedCall: Invoke(METHOD_NAME(Actor, ActNow), 0); break;
      case Site::Routine: StartRoutine(ActNextFrame()); break;
      // The handler captures this, so the subscription is stored as a member and lives as long as
      // the actor.
      case Site::EventHandler: subscription = ping.Subscribe([this] { ActNow(); }); break;
      case Site::TweenStep: Tweens::Float(0, 1, 1, [this](float) { ActNow(); })->BindTo(this); break;
      case Site::Message: Engine::SendMessage(gameObject().name, "ActNow"); break;
      case Site::Pause: Engine::EnterBackground(); break;
      case Site::OnDestroy: Destroy(&gameObject()); break;
      case Site::SceneLoaded:
        subscription = SceneManager::sceneLoaded.Subscribe([this](const std::string&) { ActNow(); });
        SceneManager::LoadScene("Empty");
        break;
      default: break;
    }
  }
  void Update() override {
    if (site == Site::Update) ActNow();
    // Fires in each Update; after the first time the check in ActNow turns the handler into a
    // no-op.
    if (site == Site::EventHandler) ping.Fire();
  }
  void LateUpdate() override {
    if (site == Site::LateUpdate) ActNow();
  }
  void OnGUI() override {
    if (site == Site::OnGUI) ActNow();
  }
  void OnPreRender() override {
    if (site == Site::PreRender) ActNow();
  }
  void OnApplicationPause(bool paused) override {
    if (site == Site::Pause && paused) ActNow();
  }
  void OnDestroy() override {
    ++destroyHooks;
    if (site == Site::OnDestroy) ActNow();
  }

 private:
  // Acts after its first wait, then waits again. The last entry would betray a routine that
  // outlived the quit or reset it asked for.
  Routine ActNextFrame() {
    co_await NextFrame();
    ActNow();
    co_await NextFrame();
    seen.push_back(At("routine resumed"));
  }

  Subscription subscription;
};

// Made after the actor, so its hooks run after the actor's in every phase.
class Witness : public Behaviour {
 protected:
  void LateUpdate() override { seen.push_back(At("late")); }
  void OnGUI() override { seen.push_back(At("gui")); }
};

class FrameRequestTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fresh();
  }
  // Also called inside the loops, where one test goes through many worlds. It comes after
  // Engine::Reset so that whatever the previous round's teardown recorded is dropped too.
  static void Fresh() {
    seen.clear();
    actedFrame = -1;
    destroyHooks = 0;
    SceneManager::RegisterScene("Empty", [] {});
  }
  // The actor's object carries a camera for the pre-render site; both survive
  // the load the scene-loaded site asks for.
  static Actor* Make(Site site, Act act) {
    GameObject* object = GameObject::Create("Actor");
    object->AddComponent<Camera>();
    DontDestroyOnLoad(object);
    auto* actor = object->AddComponent<Actor>();
    // Site and act can be filled in after AddComponent because the actor does nothing before
    // Start, which waits for the first step.
    actor->site = site;
    actor->act = act;
    GameObject* witness = GameObject::Create("Witness");
    witness->AddComponent<Witness>();
    DontDestroyOnLoad(witness);
    return actor;
  }
  // Steps until the actor has acted; returns the steps taken.
  static int StepUntilActed() {
    int steps = 0;
    // Some sites act a frame or more after Start. The limit of five ends the loop if the hook is
    // never reached, and actedFrame then stays -1 for the caller's assertion to catch.
    while (actedFrame < 0 && steps < 5) {
      Engine::Step();
      ++steps;
    }
    return steps;
  }
  static bool Saw(const std::string& entry) { return std::find(seen.begin(), seen.end(), entry) != seen.end(); }
};

TEST_F(FrameRequestTest, QuitOrResetFromAnyHookWaitsForTheEndOfTheFrame) {
  for (Act act : {Act::Quit, Act::Reset}) {
    for (const SiteName& s : kSites) {
      SCOPED_TRACE(std::string(act == Act::Quit ? "Quit from " : "Reset from ") + s.name);
      // Lifts the quit left by the previous round, without which the actor could not be created.
      Engine::Reset();
      Fresh();
      Make(s.site, act);
      LogCapture capture;
      StepUntilActed();
      ASSERT_GE(actedFrame, 1);
      const std::string frame = std::to_string(actedFrame);
      EXPECT_TRUE(Saw("acted@" + frame));
      EXPECT_TRUE(Saw("gui@" + frame)) << "the rest of the frame ran";
      EXPECT_FALSE(Saw("routine resumed@" + std::to_string(actedFrame + 1)));
      EXPECT_EQ(CountLines(capture, "takes effect at the end of the frame"), 1u);
      EXPECT_TRUE(World::Objects().empty());
      // One OnDestroy: the request tears the actor down, and for the site that had already
      // destroyed it the hook is not run a second time.
      EXPECT_EQ(destroyHooks, 1);
      if (act == Act::Quit) {
        EXPECT_TRUE(Engine::HasQuit());
        Engine::Step();
        EXPECT_EQ(Time::frameCount(), actedFrame) << "no frame runs after the quit";
      } else {
        EXPECT_FALSE(Engine::HasQuit());
        // A reset sets the counter back to 0, so the next step is frame 1 again.
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_NE(GameObject::Create("AfterReset"), nullptr);
        Engine::Step();
        EXPECT_EQ(Time::frameCount(), 1);
      }
    }
  }
}

TEST_F(FrameRequestTest, AQuitRequestedTwiceInOneFrameLogsOnce) {
  class TwiceQuitter : public Behaviour {
   protected:
    void Update() override {
      Engine::Quit();
      Engine::Quit();
      Engine::Reset();
      Engine::Reset();
    }
  };
  GameObject::Create("Q")->AddComponent<TwiceQuitter>();
  LogCapture capture;
  // Three frames are asked for, but the requests of the first one empty the world, so the
  // behaviour makes no more in the others.
  Engine::Run(3);
  EXPECT_EQ(CountLines(capture, "quit asked for"), 1u);
  EXPECT_EQ(CountLines(capture, "reset asked for"), 1u);
  // The reset, which quits on its way, wins.
  EXPECT_FALSE(Engine::HasQuit());
  EXPECT_TRUE(World::Objects().empty());
}

// A hook of the quit's own teardown that asks for a reset gets it once the quit
// is done, not halfway through it.
TEST_F(FrameRequestTest, AResetAskedForByTheQuitsHooksFollowsTheQuit) {
  class ResetsOnQuit : public Behaviour {
   protected:
    void OnApplicationQuit() override { Engine::Reset(); }
    // Creation is refused during a quit, so this entry tells whether the teardown ran as part of
    // the quit or of the reset.
    void OnDestroy() override { seen.push_back(World::CreationRefused() ? "refused" : "allowed"); }
  };
  GameObject::Create("R")->AddComponent<ResetsOnQuit>();
  LogCapture capture;
  // Called outside a frame, so it takes effect before returning and the checks below need no step.
  Engine::Quit();
  EXPECT_EQ(seen, std::vector<std::string>{"refused"}) << "the teardown ran as a quit";
  EXPECT_EQ(CountLines(capture, "reset asked for during the quit"), 1u);
  EXPECT_FALSE(Engine::HasQuit());
  EXPECT_FALSE(World::CreationRefused());
  EXPECT_NE(GameObject::Create("AfterReset"), nullptr);
}

TEST_F(FrameRequestTest, AStepAskedForFromAnyHookIsRefused) {
  for (const SiteName& s : kSites) {
    SCOPED_TRACE(std::string("Step from ") + s.name);
    Engine::Reset();
    Fresh();
    Make(s.site, Act::Step);
    LogCapture capture;
    const int steps = StepUntilActed();
    ASSERT_GE(actedFrame, 1);
    // If the actor acts in the second step, the counter must be 2; a nested step that ran would
    // have made it 3.
    EXPECT_EQ(Time::frameCount(), steps) << "only the outer frames counted";
    EXPECT_EQ(CountLines(capture, "inside another frame"), 1u);
    const std::string frame = std::to_string(actedFrame);
    EXPECT_TRUE(Saw("acted@" + frame));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "gui@" + frame), 1) << "the frame's GUI pass ran once";
    EXPECT_EQ(destroyHooks, 1) << "the actor's OnDestroy ran at the end of the outer frame";
    EXPECT_EQ(GameObject::Find("Actor"), nullptr);
    Engine::Step();
    EXPECT_EQ(Time::frameCount(), steps + 1) << "the next frame runs as usual";
  }
}

}  // namespace
