#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/screen.h"
#include "engine/world/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// "finger:phase@x,y" for each touch of the current frame.
std::vector<std::string> Snapshot() {
  static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::vector<std::string> out;
  for (const Touch& t : Input::touches())
    out.push_back(std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
                  std::to_string(static_cast<int>(t.position.x)) + "," +
                  std::to_string(static_cast<int>(t.position.y)));
  return out;
}

using Frames = std::vector<std::vector<std::string>>;

class InputTest : public EngineTest {
 protected:
  // Runs one frame per entry of `feeds` (fed before the frame) and returns each frame's snapshot.
  template <class Feeds>
  Frames Play(const Feeds& feeds) {
    Frames frames;
    for (const auto& feed : feeds) {
      feed();
      Engine::Step();
      frames.push_back(Snapshot());
    }
    return frames;
  }
};

using Feed = void (*)();

TEST_F(InputTest, FingersBecomePhasesFrameByFrame) {
  const std::vector<Feed> feeds = {
      [] { Input::FeedTouch(0, TouchPhase::Began, {10, 20}); },
      [] {},
      [] {
        Input::FeedTouch(0, TouchPhase::Moved, {15, 20});
        Input::FeedTouch(0, TouchPhase::Moved, {30, 25});
        Input::FeedTouch(1, TouchPhase::Began, {500, 300});
      },
      [] { Input::FeedTouch(0, TouchPhase::Ended, {31, 25}); },
      [] { Input::FeedTouch(1, TouchPhase::Canceled, {500, 300}); },
      [] {},
  };
  EXPECT_EQ(Play(feeds), (Frames{{"0:Began@10,20"},
                                 {"0:Stationary@10,20"},
                                 {"0:Moved@30,25", "1:Began@500,300"},
                                 {"0:Ended@31,25", "1:Stationary@500,300"},
                                 {"1:Canceled@500,300"},
                                 {}}));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeenWhole) {
  const std::vector<Feed> feeds = {
      [] {
        Input::FeedTouch(3, TouchPhase::Began, {100, 100});
        Input::FeedTouch(3, TouchPhase::Moved, {120, 100});
        Input::FeedTouch(3, TouchPhase::Ended, {120, 100});
      },
      [] {},
      [] {},
  };
  // Began where it landed, so a ray goes where the finger went down.
  EXPECT_EQ(Play(feeds), (Frames{{"3:Began@100,100"}, {"3:Ended@120,100"}, {}}));
}

TEST_F(InputTest, DeltaPositionIsSinceTheLastSnapshot) {
  Input::FeedTouch(0, TouchPhase::Began, {10, 10});
  Engine::Step();
  Input::FeedTouch(0, TouchPhase::Moved, {14, 7});
  Engine::Step();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{4, -3}));
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  const std::vector<Feed> feeds = {
      [] { Input::FeedTouch(0, TouchPhase::Began, {1, 1}); },
      [] { Input::FeedTouch(1, TouchPhase::Began, {2, 2}); },
      [] { Input::FeedTouch(0, TouchPhase::Ended, {1, 1}); },
      [] { Input::FeedTouch(1, TouchPhase::Moved, {3, 3}); },
      [] {
        Input::FeedTouch(1, TouchPhase::Ended, {3, 3});
        Input::FeedTouch(2, TouchPhase::Began, {4, 4});
      },
  };
  EXPECT_EQ(Play(feeds), (Frames{{"0:Began@1,1"}, {"0:Stationary@1,1"}, {"0:Ended@1,1"}, {}, {"2:Began@4,4"}}));
}

TEST_F(InputTest, AFingerThatLandsAgainWithoutLiftingEndsItsOldTouch) {
  Input::FeedTouch(0, TouchPhase::Began, {1, 1});
  Engine::Step();
  Input::FeedTouch(0, TouchPhase::Began, {9, 9});
  Engine::Step();
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"0:Canceled@1,1", "0:Began@9,9"}));
}

TEST_F(InputTest, QueuedFramesAreTakenAsTheyAre) {
  Input::QueueTouches({{7, TouchPhase::Stationary, {5, 5}, {}}, {8, TouchPhase::Moved, {6, 6}, {1, 1}}});
  Input::QueueTouches({});
  Engine::Step();
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"7:Stationary@5,5", "8:Moved@6,6"}));
  Engine::Step();
  EXPECT_TRUE(Snapshot().empty());
}

TEST_F(InputTest, GetTouchOutsideTheFrameLogsAndReturnsADefault) {
  LogCapture capture;
  const Touch touch = Input::GetTouch(0);
  EXPECT_EQ(touch.fingerId, 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "GetTouch"));
}

std::vector<std::string> seen;

class BackKeyWatcher : public Behaviour {
 protected:
  void Update() override {
    if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back("back@" + std::to_string(Time::frameCount()));
  }
};

TEST_F(InputTest, BackKeyIsDownForOneFrameEvenWhilePaused) {
  seen.clear();
  GameObject::Create("Watcher")->AddComponent<BackKeyWatcher>();
  Time::SetTimeScale(0);
  Engine::Step();
  Input::PressBackKey();
  Engine::Run(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"back@2"}));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

// --- pointer hooks ---

class PointerRecorder : public Behaviour {
 protected:
  void OnPointerDown() override { seen.push_back(name() + " down"); }
  void OnPointerDrag() override { seen.push_back(name() + " drag"); }
  void OnPointerUp() override { seen.push_back(name() + " up"); }
};

class PointerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    seen.clear();
    Screen::SetResolution(1280, 720);
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);  // 72 pixels per world unit, centre at (640, 360)
  }

  GameObject& MakeTarget(const std::string& name, Vector3 position, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->layer = layer;
    object->transform().SetPosition(position);
    object->AddComponent<BoxCollider>();
    object->AddComponent<PointerRecorder>();
    return *object;
  }

  Camera* camera = nullptr;
};

TEST_F(PointerTest, ThePressedObjectKeepsThePointerUntilItLifts) {
  MakeTarget("Knob", {0, 0, 10});
  MakeTarget("Other", {3, 0, 10});
  Input::FeedTouch(0, TouchPhase::Began, {640, 360});
  Engine::Step();
  Input::FeedTouch(0, TouchPhase::Moved, {640 + 3 * 72, 360});  // onto Other
  Engine::Step();
  Engine::Step();  // resting: no drag
  Input::FeedTouch(0, TouchPhase::Ended, {640 + 3 * 72, 360});
  Engine::Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"Knob down", "Knob drag", "Knob up"}));
}

TEST_F(PointerTest, APointerThatGoesDownOnNothingSendsNothing) {
  MakeTarget("Knob", {0, 0, 10});
  Input::FeedTouch(0, TouchPhase::Began, {10, 10});
  Engine::Step();
  Input::FeedTouch(0, TouchPhase::Moved, {640, 360});
  Engine::Step();
  Input::FeedTouch(0, TouchPhase::Ended, {640, 360});
  Engine::Step();
  EXPECT_TRUE(seen.empty());
}

TEST_F(PointerTest, CamerasAreAskedByDepthAndRespectTheirEventMask) {
  MakeTarget("World", {0, 0, 10});
  MakeTarget("Hud", {0, 0, 10}, 5);
  // Both cameras see both objects at the screen centre; the HUD camera only cares about the UI layer.
  Camera* hud = GameObject::Create("HudCamera")->AddComponent<Camera>();
  hud->SetOrthographic(true);
  hud->SetDepth(1);
  hud->SetEventMask(1 << 5);
  camera->SetEventMask(1 << 0);
  auto tap = [] {
    Input::FeedTouch(0, TouchPhase::Began, {640, 360});
    Engine::Step();
    Input::FeedTouch(0, TouchPhase::Ended, {640, 360});
    Engine::Step();
  };
  tap();
  hud->SetEventMask(0);
  tap();
  camera->SetEventMask(0);
  tap();
  EXPECT_EQ(seen, (std::vector<std::string>{"Hud down", "Hud up", "World down", "World up"}));
}

TEST_F(PointerTest, DestroyedTargetGetsNoFurtherHooks) {
  GameObject& knob = MakeTarget("Knob", {0, 0, 10});
  Input::FeedTouch(0, TouchPhase::Began, {640, 360});
  Engine::Step();
  Destroy(knob);
  Input::FeedTouch(0, TouchPhase::Moved, {650, 360});
  Engine::Step();
  Input::FeedTouch(0, TouchPhase::Ended, {650, 360});
  Engine::Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"Knob down"}));
  EXPECT_EQ(PointerEvents::heldObject(), nullptr);
}

}  // namespace
