// Who a tween belongs to, and that nothing of it runs once that is gone. The
// setters and callbacks here write members of the behaviour that made them: once
// a scene load has freed it, any such write is caught by the address sanitizer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// The scene is looked up by this name, so SetUp() must register it before LoadNextScene() asks for
// it.
constexpr const char* kNextScene = "TweenOwnerTest.Next";
// A piece of the logged warning's text. The tests find the warning by it, and checks that expect
// no warning would pass unnoticed if the wording changed.
constexpr const char* kNoGuardWarning = "neither target nor owner";

// Where the behaviour below makes its tween.
enum class MadeIn { Start, Update, TimedCall, Routine, Message, TweenCallback };

// Makes a tween whose setter and callbacks capture this, without naming a target or an owner. What
// ties the tween to the behaviour is only that Flash() runs inside the behaviour's own code,
// whichever way it was entered.
class Flasher : public Behaviour {
  CALLABLE_METHODS(Flasher, Behaviour, Flash)

  MadeIn where = MadeIn::Start;
  TweenPtr* made = nullptr;  // where the tween is handed out; outlives this behaviour
  // Written by the setter while the tween runs. A value above 0 proves that the tween has really
  // called into this object before the scene is replaced.
  float alpha = 0;
  int ends = 0;

  void Flash() {
    *made = Tweens::Float(0, 1, 1, [this](float a) { alpha = a; })
                ->SetEase(Ease::Linear)
                ->OnComplete([this] { ++ends; })
                ->OnKill([this] { ++ends; });
  }

  // Waiting one frame moves the call out of Start(), so the tween is made while the routine is
  // being resumed.
  Routine FlashNextFrame() {
    co_await NextFrame();
    Flash();
  }

 protected:
  // Message and TweenCallback have no branch here, because the test itself triggers those two.
  void Start() override {
    if (where == MadeIn::Start) Flash();
    // The timed call goes by method name, which is why Flash is listed in CALLABLE_METHODS.
    if (where == MadeIn::TimedCall) Invoke(METHOD_NAME(Flasher, Flash), 0.1f);
    if (where == MadeIn::Routine) StartRoutine(FlashNextFrame());
  }
  void Update() override {
    // The check on the handed-out pointer keeps this to one tween; otherwise each frame would make
    // another.
    if (where == MadeIn::Update && !*made) Flash();
  }
};

class TweenOwnerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::RegisterScene(kNextScene, [] { GameObject::Create("NextSceneRoot"); });
  }

  // Steps until the next scene is active, which frees every object of this one.
  void LoadNextScene() {
    SceneManager::LoadScene(kNextScene);
    // Loading takes effect while frames run, not inside LoadScene(). The limit of five steps turns
    // a load that does not happen into a failed check instead of an endless loop.
    for (int i = 0; i < 5 && SceneManager::ActiveSceneName() != kNextScene; ++i) Engine::Step();
    ASSERT_EQ(SceneManager::ActiveSceneName(), kNextScene);
  }
};

struct MadeInCase {
  const char* name;
  MadeIn where;
};

class TweenMadeInTest : public TweenOwnerTest, public ::testing::WithParamInterface<MadeInCase> {};

TEST_P(TweenMadeInTest, BelongsToTheBehaviourAndNeverCallsIntoItAfterASceneLoadFreesIt) {
  const MadeInCase c = GetParam();
  LogCapture capture;
  TweenPtr made;
  // Start() reads both fields, so they are filled in after AddComponent() but before the first
  // step.
  Flasher* flasher = GameObject::Create("Flasher")->AddComponent<Flasher>();
  flasher->where = c.where;
  flasher->made = &made;
  // The two ways in that are not the flasher's own hooks: a message from outside,
  // and the callback of a tween that has the flasher as its target.
  if (c.where == MadeIn::Message) flasher->CallByName("Flash");
  if (c.where == MadeIn::TweenCallback)
    Tweens::Float(0, 1, 0.05f, nullptr)->SetTarget(flasher)->OnComplete([flasher] { flasher->Flash(); });
  // The places need different numbers of frames: the timed call waits 0.1 s, about 6 frames, and
  // the helper tween lasts 0.05 s, about 3. The loop stops as soon as the tween exists, and 30
  // frames are ample for each.
  for (int i = 0; i < 30 && !made; ++i) Engine::Step();
  ASSERT_TRUE(made) << "the tween was never made";

  // 20 frames are a third of the one-second tween, so the scene is replaced while it is still
  // running and has both callbacks ahead of it.
  Engine::Run(20);
  ASSERT_TRUE(made->IsPlaying());
  EXPECT_GT(flasher->alpha, 0);
  LoadNextScene();
  // The test's own pointer keeps the tween object alive, so its state can be read after its owner
  // is gone.
  EXPECT_FALSE(made->IsActive());
  Engine::Run(90);  // past the tween's end: no setter, OnComplete or OnKill may run now
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(capture.Contains(kNoGuardWarning));
}

// A further place needs a value in MadeIn, the code that makes the tween there, and a line here.
INSTANTIATE_TEST_SUITE_P(Places, TweenMadeInTest,
                         ::testing::Values(MadeInCase{"Start", MadeIn::Start}, MadeInCase{"Update", MadeIn::Update},
                                           MadeInCase{"TimedCall", MadeIn::TimedCall},
                                           MadeInCase{"Routine", MadeIn::Routine},
                                           MadeInCase{"Message", MadeIn::Message},
                                           MadeInCase{"TweenCallback", MadeIn::TweenCallback}),
                         [](const ::testing::TestParamInfo<MadeInCase>& info) { return std::string(info.param.name); });

// A results-screen style timeline: waits, callbacks and a counter, all into itself.
class Timeline : public Behaviour {
 public:
  SequencePtr* made = nullptr;
  int calls = 0;
  float counter = 0;

 protected:
  // The steps run one after another: half a second of waiting, a callback, half a second of
  // counting to 100, and another callback. OnComplete and OnKill follow, so several calls into
  // this object are still to come when the scene changes early.
  void Start() override {
    *made = Tweens::NewSequence()
                ->AppendInterval(0.5f)
                ->AppendCallback([this] { ++calls; })
                ->Append(Tweens::Float(0, 100, 0.5f, [this](float v) { counter = v; }))
                ->AppendCallback([this] { ++calls; })
                ->OnComplete([this] { ++calls; })
                ->OnKill([this] { ++calls; });
  }
};

TEST_F(TweenOwnerTest, SequenceMadeInAHookNeverCallsBackAfterASceneLoadFreesItsMaker) {
  SequencePtr made;
  Timeline* timeline = GameObject::Create("Results")->AddComponent<Timeline>();
  timeline->made = &made;
  // 10 frames are about 0.17 s, well short of the 0.5 s interval, so no callback has run yet.
  Engine::Run(10);  // inside the first interval
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Owner(), timeline);
  LoadNextScene();
  EXPECT_FALSE(made->IsActive());
  // Two seconds, twice the timeline's length, give each remaining step the time to run if the
  // sequence were still alive.
  Engine::Run(120);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Has no behaviour of its own; it serves as an owner that can be destroyed.
class Plain : public Behaviour {};

TEST_F(TweenOwnerTest, NestedTweenStopsTheMomentItsSequencesOwnerDies) {
  GameObject* screen = GameObject::Create("Screen");
  // The reference reads as false once the behaviour is destroyed, so the lambdas can ask whether
  // the owner still lives without touching it.
  Ref<Plain> owner(screen->AddComponent<Plain>());
  int callsAfterDeath = 0;
  // Adds one only when called with the owner already gone, so calls made earlier do not disturb
  // the expected 0.
  const auto count = [&] { callsAfterDeath += owner ? 0 : 1; };
  // The child's setter destroys the sequence's owner halfway; the child itself
  // has no target or owner of its own, so only its sequence can stop it.
  auto child = Tweens::Float(0, 1, 0.5f, [&, screen](float v) {
                 // Counting comes before the destroying, so the setter call that ends the owner is
                 // not itself counted. The check of the owner keeps Destroy() from being called a
                 // second time.
                 count();
                 if (v > 0.5f && owner) Destroy(screen);
               })
                   ->OnUpdate(count)
                   ->OnComplete(count);
  // The same counter hangs on the child's update and completion, on the sequence's callback and on
  // its kill. The update that would follow the setter in the same frame would already count, so
  // the stop has to be immediate.
  auto sequence = Tweens::NewSequence()->SetOwner(*owner)->Append(child)->AppendCallback(count)->OnKill(count);
  Engine::Run(60);
  EXPECT_FALSE(owner);
  EXPECT_EQ(callsAfterDeath, 0);
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_FALSE(child->IsActive());
}

TEST_F(TweenOwnerTest, ControlCallsOnATweenWhoseOwnerDiedRunNothingOfIt) {
  GameObject* box = GameObject::Create("Box");
  Plain* owner = box->AddComponent<Plain>();
  int calls = 0;
  // The setter and all three callbacks raise one counter, so a single comparison at the end covers
  // every way of calling out except the getter.
  auto tween = Tweens::To([&] { return 0.0f; }, [&](float) { ++calls; }, 1, 1)
                   ->SetOwner(*owner)
                   ->SetKillOnComplete(false)
                   ->OnStart([&] { ++calls; })
                   ->OnComplete([&] { ++calls; })
                   ->OnKill([&] { ++calls; });
  // 10 frames into a one-second tween the start callback and some setter calls have run, but the
  // end has not been reached.
  Engine::Run(10);
  ASSERT_GT(calls, 0);
  const int before = calls;
  Destroy(box);  // its memory is still there this frame; the tween must not use it
  // Each of these calls could write a value or fire a callback on a live tween. With the owner
  // destroyed the counter has to stay where it was, and the tween ends up inactive.
  tween->Restart();
  tween->Rewind();
  tween->SetEndValue(2, -1, true);
  tween->Complete();
  tween->Kill(true);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(tween->IsActive());
  // The owner reads as null, not as a pointer to the destroyed behaviour.
  EXPECT_EQ(tween->Owner(), nullptr);
}

TEST_F(TweenOwnerTest, SetOwnerMovesATweenToAnotherBehaviourOrToNone) {
  GameObject* hud = GameObject::Create("Hud");
  // The HUD must survive the scene load, because its position is read afterwards and its behaviour
  // owns one of the tweens.
  DontDestroyOnLoad(hud);
  Plain* keeper = hud->AddComponent<Plain>();
  // Lives in the test body, so the tweens can still be examined after the behaviour that fills it
  // has been freed.
  struct Made {
    TweenPtr stays, moved, unowned;
  } made;
  // A scene behaviour moves the surviving HUD three ways.
  class Mover : public Behaviour {
   public:
    Made* made = nullptr;
    Transform* hud = nullptr;
    const Behaviour* keeper = nullptr;

   protected:
    // All three are made in this hook and would belong to the mover. SetOwner() then hands the
    // second to the surviving behaviour and leaves the third with no owner, though its target is
    // still the HUD's transform.
    void Start() override {
      made->stays = Tweens::LocalMoveX(*hud, 1, 1);
      made->moved = Tweens::LocalMoveY(*hud, 1, 1)->SetOwner(*keeper);
      made->unowned = Tweens::LocalMoveZ(*hud, 1, 1)->SetOwner(nullptr);
    }
  };
  Mover* mover = GameObject::Create("Mover")->AddComponent<Mover>();
  mover->made = &made;
  mover->hud = &hud->transform();
  mover->keeper = keeper;
  Engine::Run(10);
  EXPECT_EQ(made.stays->Owner(), mover);
  EXPECT_EQ(made.moved->Owner(), keeper);
  EXPECT_EQ(made.unowned->Owner(), nullptr);

  LoadNextScene();
  // With the 10 frames before the load this makes at least 70, more than the 60 a one-second tween
  // needs. The two that are still alive therefore end exactly at 1, while the mover's stops part
  // of the way.
  Engine::Run(60);
  const Vector3 at = hud->transform().localPosition();
  EXPECT_LT(at.x, 1);  // stopped with the mover
  EXPECT_EQ(at.y, 1);
  EXPECT_EQ(at.z, 1);
}

struct WarningCase {
  const char* name;
  // A plain function pointer, which only a lambda without captures converts to. The box and the
  // owner are therefore passed in as arguments.
  TweenPtr (*make)(GameObject& box, Plain& owner);
  bool warns;
};

// The empty setter still counts as something to call. With no target and no owner it is the
// smallest tween that must give the warning.
TweenPtr WithSetter() {
  return Tweens::Float(0, 1, 0.1f, [](float) {});
}

class UnguardedTweenTest : public TweenOwnerTest, public ::testing::WithParamInterface<WarningCase> {};

// The tween is made in the test body, outside any behaviour's code, so no owner is filled in for
// it. The 30 frames outlast the 0.1 s tweens several times over, so a warning repeated each frame
// would show up as a count above 1.
TEST_P(UnguardedTweenTest, MadeOutsideAnyHookWarnsOnceWhenItCallsOutWithNeitherTargetNorOwner) {
  const WarningCase c = GetParam();
  GameObject* box = GameObject::Create("Box");
  Plain* owner = box->AddComponent<Plain>();
  LogCapture capture;
  TweenPtr tween = c.make(*box, *owner);
  Engine::Run(30);
  // Only warnings with the searched text are counted, so other log lines do not affect the result.
  size_t warnings = 0;
  for (const LogEntry& entry : capture.Entries())
    if (entry.level == LogLevel::Warning && entry.message.find(kNoGuardWarning) != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, c.warns ? 1u : 0u);
}

// A warning needs two things together: something to call, and neither a target nor an owner. A
// null setter without callbacks has nothing to call, and binding to an object counts as a guard.
// Lambdas that return a sequence spell out TweenPtr, because the function pointer requires exactly
// that return type.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnguardedTweenTest,
    ::testing::Values(
        WarningCase{"Setter", [](GameObject&, Plain&) { return WithSetter(); }, true},
        WarningCase{"GetterAndSetter",
                    [](GameObject&, Plain&) { return Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.1f); }, true},
        WarningCase{"CallbackOnly",
                    [](GameObject&, Plain&) { return Tweens::Float(0, 1, 0.1f, nullptr)->OnComplete([] {}); }, true},
        WarningCase{"NothingToCall", [](GameObject&, Plain&) { return Tweens::Float(0, 1, 0.1f, nullptr); }, false},
        WarningCase{"Target", [](GameObject& box, Plain&) { return WithSetter()->SetTarget(&box); }, false},
        WarningCase{"Owner", [](GameObject&, Plain& owner) { return WithSetter()->SetOwner(owner); }, false},
        WarningCase{"BoundObject", [](GameObject& box, Plain&) { return WithSetter()->BindTo(&box); }, false},
        WarningCase{"TransformTween",
                    [](GameObject& box, Plain&) { return Tweens::MoveX(box.transform(), 1, 0.1f); }, false},
        WarningCase{"SequenceCallback",
                    [](GameObject&, Plain&) -> TweenPtr { return Tweens::NewSequence()->AppendCallback([] {}); },
                    true},
        // One line for the sequence, none for the tween inside it.
        WarningCase{"SequenceOfAnUnguardedTween",
                    [](GameObject&, Plain&) -> TweenPtr { return Tweens::NewSequence()->Append(WithSetter()); }, true},
        WarningCase{"SequenceOfGuardedTweens",
                    [](GameObject& box, Plain&) -> TweenPtr {
                      // Each child that calls out or moves something has its own target, and the
                      // interval calls nothing, so the sequence needs no owner of its own.
                      return Tweens::NewSequence()
                          ->Append(Tweens::MoveX(box.transform(), 1, 0.1f))
                          ->Append(WithSetter()->SetTarget(&box))
                          ->AppendInterval(0.1f);
                    },
                    false},
        WarningCase{"OwnedSequence",
                    [](GameObject&, Plain& owner) -> TweenPtr {
                      // The sequence's owner also covers the unguarded child and the callback, so
                      // neither causes a warning.
                      return Tweens::NewSequence()->SetOwner(owner)->Append(WithSetter())->AppendCallback([] {});
                    },
                    false}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// Ownership passes on through callbacks. The outer tween gets its owner by SetOwner(), and what
// its OnComplete makes takes that same owner, a plain tween and a sequence alike.
TEST_F(TweenOwnerTest, TweenMadeInATweenCallbackBelongsToThatTweensOwner) {
  Plain* owner = GameObject::Create("Owner")->AddComponent<Plain>();
  TweenPtr inner;
  SequencePtr innerSequence;
  Tweens::Float(0, 1, 0.05f, nullptr)->SetOwner(*owner)->OnComplete([&] {
    inner = Tweens::Float(0, 1, 1, nullptr);
    innerSequence = Tweens::NewSequence();
  });
  // The outer tween lasts 0.05 s, about 3 frames, so its callback has run well within these 10,
  // while the one-second inner tween is still going.
  Engine::Run(10);
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Owner(), owner);
  EXPECT_EQ(innerSequence->Owner(), owner);
  // Outside any behaviour's code, a new tween has no owner.
  EXPECT_EQ(Tweens::Float(0, 1, 1, nullptr)->Owner(), nullptr);
}

}  // namespace
