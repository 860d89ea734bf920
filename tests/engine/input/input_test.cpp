/*
 * Checks how raw touch feeds and key presses turn into per-frame input state, and how that state
 * drives the pointer hooks on scene objects. Feeds made between two steps are gathered into one
 * snapshot by the next Engine::Step, so the placing of feeds and steps decides which phase a test
 * sees. The pointer tests add an orthographic camera and objects with colliders, then compare the
 * order in which hooks fired. Watcher and recorder components report through one shared list of
 * strings.
 */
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
  // Indexed by the numeric value of the touch's phase, so the order here must match the order of
  // that enum.
  static const char* const kPhases[] = {"Down", "Moved", "Held", "Up", "Cancelled"};
  std::vector<std::string> out;
  for (const Touch& t : Input::touches())
    out.push_back(std::to_string(t.fingerNumber) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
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
      // Feeding comes before the step because the step takes the snapshot; the other way round,
      // each entry would show up one frame late.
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
      [] { Input::FeedTouch(0, TouchStage::Down, {10, 20}); },
      [] {},
      [] {
        // Two moves within one frame collapse into a single Moved at the last position, (30, 25).
        Input::FeedTouch(0, TouchStage::Moved, {15, 20});
        Input::FeedTouch(0, TouchStage::Moved, {30, 25});
        Input::FeedTouch(1, TouchStage::Down, {500, 300});
      },
      [] { Input::FeedTouch(0, TouchStage::Up, {31, 25}); },
      [] { Input::FeedTouch(1, TouchStage::Cancelled, {500, 300}); },
      [] {},
  };
  EXPECT_EQ(Play(feeds), (Frames{{"0:Down@10,20"},
                                 {"0:Held@10,20"},
                                 {"0:Moved@30,25", "1:Down@500,300"},
                                 {"0:Up@31,25", "1:Held@500,300"},
                                 {"1:Cancelled@500,300"},
                                 {}}));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeenWhole) {
  const std::vector<Feed> feeds = {
      [] {
        // A finger has one phase per frame, so Down is reported first and Up is put off to the
        // next frame. The move to (120, 100) has no frame of its own and shows only in the
        // position of Up.
        Input::FeedTouch(3, TouchStage::Down, {100, 100});
        Input::FeedTouch(3, TouchStage::Moved, {120, 100});
        Input::FeedTouch(3, TouchStage::Up, {120, 100});
      },
      [] {},
      [] {},
  };
  // Down where it landed, so a ray goes where the finger went down.
  EXPECT_EQ(Play(feeds), (Frames{{"3:Down@100,100"}, {"3:Up@120,100"}, {}}));
}

TEST_F(InputTest, DeltaPositionIsSinceTheLastSnapshot) {
  Input::FeedTouch(0, TouchStage::Down, {10, 10});
  Engine::Step();
  Input::FeedTouch(0, TouchStage::Moved, {14, 7});
  Engine::Step();
  // The change between the two snapshots is 14 - 10 = 4 and 7 - 10 = -3.
  EXPECT_EQ(Input::TouchAt(0).deltaPosition, (Vector2{4, -3}));
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  const std::vector<Feed> feeds = {
      [] { Input::FeedTouch(0, TouchStage::Down, {1, 1}); },
      [] { Input::FeedTouch(1, TouchStage::Down, {2, 2}); },
      [] { Input::FeedTouch(0, TouchStage::Up, {1, 1}); },
      [] { Input::FeedTouch(1, TouchStage::Moved, {3, 3}); },
      [] {
        Input::FeedTouch(1, TouchStage::Up, {3, 3});
        Input::FeedTouch(2, TouchStage::Down, {4, 4});
      },
  };
  // Finger 1 landed while finger 0 was down, so it stays ignored even after finger 0 lifts, and
  // its move gives an empty frame. Finger 2 lands after finger 1 has lifted and is reported.
  EXPECT_EQ(Play(feeds), (Frames{{"0:Down@1,1"}, {"0:Held@1,1"}, {"0:Up@1,1"}, {}, {"2:Down@4,4"}}));
}

TEST_F(InputTest, AFingerThatLandsAgainWithoutLiftingEndsItsOldTouch) {
  Input::FeedTouch(0, TouchStage::Down, {1, 1});
  Engine::Step();
  Input::FeedTouch(0, TouchStage::Down, {9, 9});
  Engine::Step();
  // Both touches share finger number 0 in one frame. The old one ends first, at its last known
  // position, so code that tracks the finger sees an end before the new start.
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"0:Cancelled@1,1", "0:Down@9,9"}));
}

TEST_F(InputTest, QueuedFramesAreTakenAsTheyAre) {
  // Each QueueTouches call supplies one whole frame. The phases are not derived from earlier
  // frames, so Held is accepted with no Down before it, and an empty list gives a frame without
  // touches.
  Input::QueueTouches({{7, TouchStage::Held, {5, 5}, {}}, {8, TouchStage::Moved, {6, 6}, {1, 1}}});
  Input::QueueTouches({});
  Engine::Step();
  EXPECT_EQ(Snapshot(), (std::vector<std::string>{"7:Held@5,5", "8:Moved@6,6"}));
  Engine::Step();
  EXPECT_TRUE(Snapshot().empty());
}

TEST_F(InputTest, TouchAtOutsideTheFrameLogsAndReturnsADefault) {
  LogCapture capture;
  const Touch touch = Input::TouchAt(0);
  // The default touch has finger number 0, which is also a valid finger, so the number alone does
  // not tell a caller that the index was out of range.
  EXPECT_EQ(touch.fingerNumber, 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "TouchAt"));
}

// Lives for the whole test process, so each test that reads it must start by clearing it, or
// entries from an earlier test would remain.
std::vector<std::string> seen;

class BackKeyWatcher : public Behaviour {
 protected:
  void Update() override {
    if (Input::WasKeyPressed(KeyboardKey::Escape)) seen.push_back("back@" + std::to_string(Time::frameCount()));
  }
};

TEST_F(InputTest, BackKeyIsDownForOneFrameEvenWhilePaused) {
  seen.clear();
  GameObject::Create("Watcher")->AddComponent<BackKeyWatcher>();
  // With a time scale of 0 Update still runs, so a paused game can react to the back key.
  Time::SetTimeScale(0);
  Engine::Step();
  Input::PressBackKey();
  Engine::Run(3);
  // The press comes after the first step, so the second frame sees it. The two frames after that
  // must add nothing.
  EXPECT_EQ(seen, (std::vector<std::string>{"back@2"}));
  EXPECT_FALSE(Input::WasKeyPressed(KeyboardKey::Escape));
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
  // The base SetUp runs first because the screen, camera and object calls below rely on what the
  // fixture prepares.
  void SetUp() override {
    EngineTest::SetUp();
    seen.clear();
    Screen::SetResolution(1280, 720);
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height, so 720 pixels cover 10 units.
    camera->SetOrthographicSize(5);  // 72 pixels per world unit, centre at (640, 360)
  }

  // The collider lets the pointer find the object and the recorder writes down the hooks it gets,
  // each prefixed with the object's name.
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
  Input::FeedTouch(0, TouchStage::Down, {640, 360});
  Engine::Step();
  // Three units at 72 pixels each move the pointer 216 pixels to x = 856, the centre of Other.
  Input::FeedTouch(0, TouchStage::Moved, {640 + 3 * 72, 360});  // onto Other
  Engine::Step();
  Engine::Step();  // resting: no drag
  Input::FeedTouch(0, TouchStage::Up, {640 + 3 * 72, 360});
  Engine::Step();
  // Other receives nothing, although the pointer moves onto it and lifts there; the target is
  // chosen once, at Down.
  EXPECT_EQ(seen, (std::vector<std::string>{"Knob down", "Knob drag", "Knob up"}));
}

TEST_F(PointerTest, APointerThatGoesDownOnNothingSendsNothing) {
  MakeTarget("Knob", {0, 0, 10});
  // This is (10 - 640) / 72 = -8.75 units from the centre, well away from Knob. Moving onto Knob
  // later must not start a press.
  Input::FeedTouch(0, TouchStage::Down, {10, 10});
  Engine::Step();
  Input::FeedTouch(0, TouchStage::Moved, {640, 360});
  Engine::Step();
  Input::FeedTouch(0, TouchStage::Up, {640, 360});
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
  // The mask has one bit per layer; bit 5 matches the layer given to Hud.
  hud->SetEventMask(1 << 5);
  camera->SetEventMask(1 << 0);
  // Down and Up are stepped separately so that each has its own frame.
  auto tap = [] {
    Input::FeedTouch(0, TouchStage::Down, {640, 360});
    Engine::Step();
    Input::FeedTouch(0, TouchStage::Up, {640, 360});
    Engine::Step();
  };
  tap();
  hud->SetEventMask(0);
  tap();
  camera->SetEventMask(0);
  tap();
  // The HUD camera, with depth 1, answers the first tap. With its mask at 0 the second tap falls
  // through to the other camera, and with both masks at 0 the third reaches nobody.
  EXPECT_EQ(seen, (std::vector<std::string>{"Hud down", "Hud up", "World down", "World up"}));
}

TEST_F(PointerTest, DestroyedTargetGetsNoFurtherHooks) {
  GameObject& knob = MakeTarget("Knob", {0, 0, 10});
  Input::FeedTouch(0, TouchStage::Down, {640, 360});
  Engine::Step();
  Destroy(knob);
  Input::FeedTouch(0, TouchStage::Moved, {650, 360});
  Engine::Step();
  Input::FeedTouch(0, TouchStage::Up, {650, 360});
  Engine::Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"Knob down"}));
  // The held pointer must also be dropped, so that no later frame sends hooks to a destroyed
  // object.
  EXPECT_EQ(PointerEvents::heldObject(), nullptr);
}

}  // namespace
