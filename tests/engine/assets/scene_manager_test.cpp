/*
 * Steps the engine frame by frame through scene changes and checks what dies, what survives and in
 * which order hooks and the sceneLoaded event run. A request only queues a load, and a later
 * Engine::Step applies it, so the tests request, step and then look. Small behaviours act inside
 * hooks, routines and event handlers, and several write to one shared list that the tests compare
 * as a whole. The later tests follow asynchronous loads through progress, held activation,
 * awaiting routines and replacement by a newer request.
 */
#include "engine/assets/scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Shared by the behaviours and the test bodies. A test that compares the whole list clears it
// first, so that entries from its own preparation don't count.
std::vector<std::string> events;

// Adds the current frame number, so a comparison also fixes when a hook ran: in frame 7,
// At("BetaThing.Start") gives "BetaThing.Start@7".
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

class Recorder : public Behaviour {
  // Tick is listed here because the tests pass it to InvokeRepeating through METHOD_NAME.
  CALLABLE_METHODS(Recorder, Behaviour, Tick)
  void Tick() { events.push_back(name() + ".Tick"); }

 protected:
  void Awake() override { events.push_back(name() + ".Awake"); }
  void OnEnable() override { events.push_back(name() + ".OnEnable"); }
  // The one hook here that carries the frame number, since a test checks which frame Start lands
  // in after a load.
  void Start() override { events.push_back(At(name() + ".Start")); }
  void OnDisable() override { events.push_back(name() + ".OnDisable"); }
  void OnDestroy() override { events.push_back(name() + ".OnDestroy"); }
};

// Makes a new object from its OnDestroy, as a manager reached from a hook would.
class SpawnsOnDestroy : public Behaviour {
 protected:
  void OnDestroy() override { GameObject::Create("MadeDuringUnload"); }
};

// Creates the same object one hook earlier, because OnDisable runs before OnDestroy during an
// unload.
class SpawnsOnDisable : public Behaviour {
 protected:
  void OnDisable() override { GameObject::Create("MadeDuringUnload"); }
};

// Makes it from the destructor of a local in a waiting routine, which runs when
// the unload frees the routine, before any hook.
class SpawnsFromRoutine : public Behaviour {
  struct MakesOnExit {
    ~MakesOnExit() { GameObject::Create("MadeDuringUnload"); }
  };
  Routine Hold() {
    MakesOnExit local;
    // Far longer than the few frames the test steps, so the routine is still suspended when the
    // unload comes and the local is destroyed by freeing the routine, not by reaching its end.
    co_await WaitSeconds(1000);
  }

 protected:
  void Awake() override { StartRoutine(Hold()); }
};

// Awake and OnEnable are already in the list when this returns, because AddComponent runs them on
// an active object. Start follows in a later frame.
GameObject* Make(const std::string& name) {
  GameObject* object = GameObject::Create(name);
  object->AddComponent<Recorder>();
  return object;
}

class SceneManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
    // The builders run when their scene is applied, not at registration, so nothing is created
    // here.
    SceneManager::RegisterScene("Alpha", [] { Make("AlphaThing"); });
    SceneManager::RegisterScene("Beta", [] { Make("BetaThing"); });
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Cleared after the base teardown, so entries that hooks might add during it don't stay for
    // the next test.
    events.clear();
  }
  // Loads a scene and runs the frame that applies it.
  static void Enter(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Engine::Step();
  }
};

TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfTheFrameAndKeepsOnlySurvivors) {
  Enter("Alpha");
  GameObject* keeper = Make("Keeper");
  // Only the parent is marked as a survivor below. The child has to come through the load because
  // it hangs under it.
  Make("KeeperChild")->transform().SetParent(&keeper->transform());
  DontDestroyOnLoad(keeper);
  auto* tick = keeper->GetComponent<Recorder>();
  // The interval matches one stepped frame, so Keeper.Tick appears once per frame in both lists
  // below.
  tick->InvokeRepeating(METHOD_NAME(Recorder, Tick), 0, 1.0f / 60);
  Ref<GameObject> alpha = GameObject::Find("AlphaThing");
  // This repeat belongs to an object that dies with its scene. AlphaThing.Tick must not show up in
  // the frame after the load, while the survivor's repeat goes on.
  GameObject::Find("AlphaThing")->GetComponent<Recorder>()->InvokeRepeating(METHOD_NAME(Recorder, Tick), 0, 1);
  // Uses up the pending Start hooks and the first repeats, so that the cleared list holds only
  // what the load frame adds.
  Engine::Step();
  ASSERT_TRUE(alpha);
  events.clear();

  std::vector<std::string> seenBySubscriber;
  // Reading the active name inside the handler shows that it has already changed when the event
  // fires.
  Subscription sub = SceneManager::sceneLoaded.Subscribe([&](const std::string& scene) {
    events.push_back("sceneLoaded:" + scene);
    seenBySubscriber.push_back(SceneManager::ActiveSceneName());
  });
  SceneManager::LoadScene("Beta");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
  EXPECT_TRUE(alpha) << "nothing dies before the end of the frame";
  Engine::Step();

  EXPECT_FALSE(alpha);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Beta");
  EXPECT_EQ(seenBySubscriber, std::vector<std::string>{"Beta"});
  // The order is the rule: the frame's own calls run first, then the old scene is torn down, then
  // the new one is built, and only then is the event sent. KeeperChild's absence shows that
  // survivors get no hooks from a load.
  EXPECT_EQ(events, (std::vector<std::string>{"Keeper.Tick", "AlphaThing.OnDisable", "AlphaThing.OnDestroy",
                                               "BetaThing.Awake", "BetaThing.OnEnable", "sceneLoaded:Beta"}));
  ASSERT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("KeeperChild"), nullptr);

  events.clear();
  Engine::Step();
  // Start of the new scene's objects waits for the next frame; survivors keep their calls.
  EXPECT_EQ(events, (std::vector<std::string>{At("BetaThing.Start"), "Keeper.Tick"}));
}

TEST_F(SceneManagerTest, ObjectsMadeByUnloadHooksJoinTheNewScene) {
  struct SpawnCase {
    const char* what;
    void (*build)();
  };
  const SpawnCase cases[] = {
      {"OnDestroy", [] { GameObject::Create("Doomed")->AddComponent<SpawnsOnDestroy>(); }},
      {"OnDisable", [] { GameObject::Create("Doomed")->AddComponent<SpawnsOnDisable>(); }},
      {"a freed routine's local", [] { GameObject::Create("Doomed")->AddComponent<SpawnsFromRoutine>(); }},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case begins in an empty world. Alpha and Beta stay registered across a reset, so only
    // Spawner is registered in the loop.
    Engine::Reset();
    SceneManager::RegisterScene("Spawner", c.build);
    Enter("Spawner");
    Engine::Step();
    // Nothing of that name may exist yet. Otherwise the object found after the next load might not
    // come from the unload.
    ASSERT_EQ(GameObject::Find("MadeDuringUnload"), nullptr);
    Enter("Beta");
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    Ref<GameObject> made = GameObject::Find("MadeDuringUnload");
    EXPECT_TRUE(made) << "the unload's set was fixed before it began";
    EXPECT_NE(GameObject::Find("BetaThing"), nullptr);
    // One more frame shows that the object really stays and wasn't merely waiting to be destroyed.
    Engine::Step();
    EXPECT_TRUE(made);
    // Part of the new scene, not a survivor: the next load takes it.
    Enter("Alpha");
    EXPECT_FALSE(made);
  }
}

TEST_F(SceneManagerTest, UnknownSceneLogsAndChangesNothing) {
  Enter("Alpha");
  LogCapture capture;
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_FALSE(SceneManager::IsLoadPending());
  // A wrongly queued load would be applied in this step, so the active name is checked after it.
  Engine::Step();
  // One error for each of the two refused requests. The capture starts after Alpha has been
  // entered.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains("Nowhere"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
  EXPECT_NE(GameObject::Find("AlphaThing"), nullptr);
}

TEST_F(SceneManagerTest, ANewRequestReplacesThePendingOneWithOneLogLine) {
  LogCapture capture;
  SceneManager::LoadScene("Alpha");
  SceneManager::LoadScene("Beta");
  // The first request is silent and only the one that displaces it warns.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  Engine::Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Beta");
  // The displaced scene's builder never ran, so its object doesn't exist.
  EXPECT_EQ(GameObject::Find("AlphaThing"), nullptr);
  EXPECT_FALSE(SceneManager::IsLoadPending());
}

TEST_F(SceneManagerTest, ALoadRequestedBySceneLoadedWaitsForTheNextFrame) {
  Subscription sub = SceneManager::sceneLoaded.Subscribe([](const std::string& scene) {
    // Reacts to Alpha only. Without the condition, Beta's arrival would request Beta again, frame
    // after frame.
    if (scene == "Alpha") SceneManager::LoadScene("Beta");
  });
  Enter("Alpha");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
  EXPECT_TRUE(SceneManager::IsLoadPending());
  Engine::Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Beta");
}

TEST_F(SceneManagerTest, ResetForgetsTheActiveSceneAndPendingLoadButKeepsRegistrations) {
  Enter("Alpha");
  SceneManager::LoadScene("Beta");
  int calls = 0;
  // The Subscription stays in scope past the reset, so a count of zero at the end means the reset
  // itself dropped the handler.
  Subscription sub = SceneManager::sceneLoaded.Subscribe([&](const std::string&) { ++calls; });
  Engine::Reset();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "");
  EXPECT_FALSE(SceneManager::IsLoadPending());
  EXPECT_TRUE(SceneManager::HasScene("Beta"));
  Enter("Beta");
  EXPECT_EQ(calls, 0);
}

// --- asynchronous loads ---

struct AsyncCase {
  // Loading spreads 0.9 evenly over this many frames: with 4, each adds 0.9 / 4 = 0.225. The
  // vector below needs one entry per load frame.
  int loadFrames;
  std::vector<float> progressAfterEachFrame;  // from the frame the load starts in, until activation
};

class AsyncLoadTest : public SceneManagerTest, public ::testing::WithParamInterface<AsyncCase> {};

TEST_P(AsyncLoadTest, ProgressRisesEachFrameAndTheSceneActivatesAfterTheLoadFrames) {
  const AsyncCase& c = GetParam();
  SceneManager::SetLoadFrames(c.loadFrames);
  // A plain LoadScene ignores the load frame count: one step applies Alpha even when the count is
  // 4.
  Enter("Alpha");
  auto op = SceneManager::LoadSceneAsync("Beta");
  ASSERT_NE(op, nullptr);
  // The request itself does no loading, and the next stepped frame is the first to count.
  EXPECT_EQ(op->progress(), 0.0f);
  for (size_t k = 0; k < c.progressAfterEachFrame.size(); ++k) {
    Engine::Step();
    EXPECT_FLOAT_EQ(op->progress(), c.progressAfterEachFrame[k]) << "after frame " << k;
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
  }
  // Activation takes one frame beyond the load frames. With 3, progress reads 0.3, 0.6 and 0.9,
  // and the fourth step finishes the load and jumps to 1.
  Engine::Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Beta");
}

INSTANTIATE_TEST_SUITE_P(LoadFrames, AsyncLoadTest,
                         ::testing::Values(AsyncCase{1, {0.9f}}, AsyncCase{3, {0.3f, 0.6f, 0.9f}},
                                           AsyncCase{4, {0.225f, 0.45f, 0.675f, 0.9f}}),
                         [](const auto& info) { return "N" + std::to_string(info.param.loadFrames); });

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercentUntilAllowed) {
  SceneManager::SetLoadFrames(2);
  Enter("Alpha");
  auto op = SceneManager::LoadSceneAsync("Beta");
  op->SetAllowSceneActivation(false);
  // Two load frames and one for activation would be enough, so after ten only the hold keeps the
  // scene out.
  Engine::Run(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Alpha");
  op->SetAllowSceneActivation(true);
  Engine::Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Beta");
}

// Started on a surviving object, as the start-up loader does.
class Loader : public Behaviour {
 public:
  std::shared_ptr<SceneLoad> op;
  // Stays -1 until the routine gets past its await, which lets the test tell "not yet resumed"
  // from a real frame.
  int64_t resumedFrame = -1;
  int64_t afterDoneWaitFrame = -1;
  std::string sceneAtResume;

 protected:
  void Start() override { StartRoutine(Load()); }

  Routine Load() {
    // Kept in a member so the test can look at the same operation the routine is waiting on.
    op = SceneManager::LoadSceneAsync("Beta");
    co_await op;
    resumedFrame = Time::frameCount();
    sceneAtResume = SceneManager::ActiveSceneName();
    // Waiting on a finished operation goes straight on.
    co_await SceneManager::FreeUnusedAssets();
    afterDoneWaitFrame = Time::frameCount();
  }
};

TEST_F(SceneManagerTest, ARoutineAwaitingTheLoadResumesInTheFrameAfterActivation) {
  Enter("Alpha");
  GameObject* holder = GameObject::Create("Holder");
  // Without this the holder would go with Alpha, and its routine would be freed before it could
  // resume.
  DontDestroyOnLoad(holder);
  auto* loader = holder->AddComponent<Loader>();
  Engine::Step();  // Start: the load begins in this frame
  const int64_t started = Time::frameCount();
  ASSERT_NE(loader->op, nullptr);
  // The timing fits three load frames: started, started + 1 and started + 2 load, and started + 3
  // activates.
  Engine::Run(3);  // activation at the end of started + 3
  EXPECT_TRUE(loader->op->isDone());
  // Activation comes at the end of a frame, after routines have had their turn, so the waiter is
  // still suspended here.
  EXPECT_EQ(loader->resumedFrame, -1);
  Engine::Step();
  EXPECT_EQ(loader->resumedFrame, started + 4);
  EXPECT_EQ(loader->sceneAtResume, "Beta");
  // The same frame as the resume, so the second await cost no extra frame.
  EXPECT_EQ(loader->afterDoneWaitFrame, started + 4);
}


// --- what scene-loaded handlers do ---

// Closes itself when a scene arrives and lets go of the event as it goes, as an
// overlay shown across a load does.
class ClosesOnArrival : public Behaviour {
 protected:
  void Awake() override {
    subscription = SceneManager::sceneLoaded.Subscribe([this](const std::string& scene) {
      events.push_back(name() + ".heard " + scene);
      // Destroy only marks the object. Its hooks run once the handlers have finished, so the
      // subscription isn't dropped in the middle of the event.
      Destroy(&gameObject());
    });
  }
  void OnDisable() override { events.push_back(At(name() + ".OnDisable")); }
  void OnDestroy() override {
    events.push_back(At(name() + ".OnDestroy"));
    // The handler captures a bare this pointer, so it must not outlive the behaviour.
    subscription.Reset();
  }

 private:
  Subscription subscription;
};

TEST_F(SceneManagerTest, ObjectsDestroyedBySceneLoadedHandlersGoInThatFrame) {
  GameObject* overlay = GameObject::Create("Overlay");
  DontDestroyOnLoad(overlay);
  overlay->AddComponent<ClosesOnArrival>();
  GameObject* second = GameObject::Create("Second");
  DontDestroyOnLoad(second);
  second->AddComponent<ClosesOnArrival>();
  Ref<GameObject> alpha;
  // Subscribed after the two overlays and therefore called last, which puts AlphaThing at the end
  // of the expected destruction order.
  Subscription sub = SceneManager::sceneLoaded.Subscribe([&](const std::string&) {
    alpha = GameObject::Find("AlphaThing");
    Destroy(alpha.Get());
  });
  events.clear();
  Enter("Alpha");
  const std::string frame = std::to_string(Time::frameCount());
  // AlphaThing has no Start entry: it is destroyed in the frame that built it, before its first
  // Start was due.
  EXPECT_EQ(events, (std::vector<std::string>{"AlphaThing.Awake", "AlphaThing.OnEnable", "Overlay.heard Alpha",
                                               "Second.heard Alpha", "Overlay.OnDisable@" + frame,
                                               "Overlay.OnDestroy@" + frame, "Second.OnDisable@" + frame,
                                               "Second.OnDestroy@" + frame, "AlphaThing.OnDisable",
                                               "AlphaThing.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("Overlay"), nullptr);
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  EXPECT_EQ(SceneManager::sceneLoaded.SubscriberCount(), 1u) << "only the test's own handler is left";
  events.clear();
  Enter("Beta");
  EXPECT_EQ(std::count(events.begin(), events.end(), "Overlay.heard Beta"), 0);
}

// --- a replaced asynchronous load ---

class AwaitsLoad : public Behaviour {
 public:
  // Must be set before Wait is started, because the routine awaits it straight away.
  std::shared_ptr<SceneLoad> op;
  int64_t resumedFrame = -1;
  bool sawReplaced = false;

  Routine Wait() {
    co_await op;
    resumedFrame = Time::frameCount();
    sawReplaced = op->replaced();
  }
};

TEST_F(SceneManagerTest, AnAsyncLoadReplacedByANewerRequestEndsAsReplaced) {
  struct ReplaceCase {
    const char* what;
    bool newerIsAsync;
  };
  const ReplaceCase cases[] = {{"by LoadScene", false}, {"by LoadSceneAsync", true}};
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    Enter("Alpha");
    GameObject* holder = GameObject::Create("Holder");
    DontDestroyOnLoad(holder);
    auto* waiter = holder->AddComponent<AwaitsLoad>();
    waiter->op = SceneManager::LoadSceneAsync("Beta");
    ASSERT_NE(waiter->op, nullptr);
    waiter->StartRoutine(waiter->Wait());
    // Lets the load make some progress and the routine reach its await before the replacement
    // comes.
    Engine::Step();
    const float progressBefore = waiter->op->progress();
    // Must be above zero, or the later check that progress was left alone would prove little.
    EXPECT_GT(progressBefore, 0.0f);

    LogCapture capture;
    std::shared_ptr<SceneLoad> newer;
    if (c.newerIsAsync)
      newer = SceneManager::LoadSceneAsync("Alpha");
    else
      SceneManager::LoadScene("Alpha");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    // Done here means that nothing more will happen, not that the scene arrived. A caller has to
    // ask replaced() to tell the two apart.
    EXPECT_TRUE(waiter->op->isDone());
    EXPECT_TRUE(waiter->op->replaced());
    EXPECT_EQ(waiter->op->progress(), progressBefore) << "its scene never loaded";

    const int64_t replacedIn = Time::frameCount();
    // Bounded, so a waiter that is never woken fails the next check instead of hanging the test.
    for (int i = 0; i < 10 && waiter->resumedFrame < 0; ++i) Engine::Step();
    EXPECT_EQ(waiter->resumedFrame, replacedIn + 1) << "the waiter goes on at the next step 5";
    EXPECT_TRUE(waiter->sawReplaced);
    // Serves both cases: a plain load needs a single step, an asynchronous one several.
    for (int i = 0; i < 10 && SceneManager::IsLoadPending(); ++i) Engine::Step();
    EXPECT_NE(GameObject::Find("AlphaThing"), nullptr);
    EXPECT_EQ(GameObject::Find("BetaThing"), nullptr);
    // Set only in the asynchronous case. The request that did the replacing must itself finish
    // normally.
    if (newer) {
      EXPECT_TRUE(newer->isDone());
      EXPECT_FALSE(newer->replaced());
      EXPECT_EQ(newer->progress(), 1.0f);
    }
  }
}

}  // namespace
