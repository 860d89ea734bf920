/*
 * Builds small scenes of box colliders and checks what rays and trigger overlaps report about
 * them. The ray tests place boxes through MakeBox and cast at once, without stepping the engine,
 * so changes to transforms and flags have to show in the very next query. The trigger tests work
 * the other way round: they move or remove a collider, step the engine, and compare the callbacks
 * that TriggerRecorder has appended to the shared events list. That list outlives a single test,
 * so TriggerTest::SetUp empties it before building its scene.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

using namespace engine;

namespace {

// The object is created without a parent and its scale is left alone, so size is also the world
// size: the default unit box at z = 10 spans 9.5 to 10.5. The returned reference belongs to the
// new GameObject and dangles once that object or the component is destroyed.
BoxCollider& MakeBox(const std::string& name, Vector3 position, Vector3 size = Vector3::One(), int layer = 0) {
  GameObject* object = GameObject::Create(name);
  object->layer = layer;
  object->transform().SetPosition(position);
  BoxCollider* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  return *box;
}

class PhysicsTest : public EngineTest {};

// One box and one ray. When hits is false, distance and normal are never read, so the miss rows
// leave them at zero.
struct BoxRayCase {
  const char* what;
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
  Vector3 center;
  Vector3 size;
  Vector3 rayOrigin;
  Vector3 rayDirection;
  float maxDistance;
  bool hits;
  float distance;
  Vector3 normal;
};

// Expected distances run to the face the ray enters. Scaling depth by 4 makes the half depth 4, so
// 10 - 4 = 6. Turning the 4 x 1 x 1 box by 90 degrees puts half its long side, 2, along the ray:
// 10 - 2 = 8. At 45 degrees the front edge is sqrt(2) before the centre, and at x = 0.3 the
// slanted face lies 0.3 further back, which gives 10 - sqrt(2) + 0.3. The 8.5 limit falls short of
// the face at 9, and a ray that starts inside a box does not hit it.
TEST_F(PhysicsTest, CastRayAtABoxFollowsTheTransform) {
  const float inf = math::kInfinity;
  const std::vector<BoxRayCase> cases = {
      {"axis-aligned", {0, 0, 10}, {}, {1, 1, 1}, {}, {2, 2, 2}, {}, {0, 0, 1}, inf, true, 9, {0, 0, -1}},
      {"scaled along the ray", {0, 0, 10}, {}, {1, 1, 4}, {}, {2, 2, 2}, {}, {0, 0, 1}, inf, true, 6, {0, 0, -1}},
      {"turned 45 degrees", {0, 0, 10}, {0, 45, 0}, {1, 1, 1}, {}, {2, 2, 2}, {0.3f, 0, 0}, {0, 0, 1}, inf, true,
       10.3f - std::sqrt(2.0f), Vector3{1, 0, -1}.Normalized()},
      {"turned 90 degrees: long side along the ray", {0, 0, 10}, {0, 90, 0}, {1, 1, 1}, {}, {4, 1, 1}, {},
       {0, 0, 1}, inf, true, 8, {0, 0, -1}},
      {"offset centre", {0, 0, 10}, {}, {1, 1, 1}, {0, 0, 2}, {2, 2, 2}, {}, {0, 0, 1}, inf, true, 11, {0, 0, -1}},
      {"hit from the side", {0, 0, 10}, {}, {1, 1, 1}, {}, {2, 2, 2}, {-5, 0, 10}, {1, 0, 0}, inf, true, 4,
       {-1, 0, 0}},
      {"flat box", {0, 0, 10}, {}, {1, 1, 1}, {}, {2, 2, 0}, {}, {0, 0, 1}, inf, true, 10, {0, 0, -1}},
      {"beside the ray", {3, 0, 10}, {}, {1, 1, 1}, {}, {2, 2, 2}, {}, {0, 0, 1}, inf, false, 0, {}},
      {"behind the origin", {0, 0, -10}, {}, {1, 1, 1}, {}, {2, 2, 2}, {}, {0, 0, 1}, inf, false, 0, {}},
      {"beyond the max distance", {0, 0, 10}, {}, {1, 1, 1}, {}, {2, 2, 2}, {}, {0, 0, 1}, 8.5f, false, 0, {}},
      {"origin inside the box", {0, 0, 0}, {}, {1, 1, 1}, {}, {2, 2, 2}, {}, {0, 0, 1}, inf, false, 0, {}},
  };
  for (const BoxRayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the previous case's box would still stand in the scene and could be hit in
    // place of the new one.
    Engine::Reset();
    BoxCollider& box = MakeBox("Box", c.position, c.size);
    box.transform().SetLocalEulerAngles(c.euler);
    box.transform().SetLocalScale(c.scale);
    box.SetCenter(c.center);
    RayHit hit;
    ASSERT_EQ(Physics::CastRay(c.rayOrigin, c.rayDirection, hit, c.maxDistance), c.hits);
    // After a miss the contents of hit are not part of the contract, so none of its fields are
    // checked.
    if (!c.hits) continue;
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The direction is normalised because distance is measured in world units, not in multiples of
    // the vector passed in.
    ExpectNear(hit.point, c.rayOrigin + c.rayDirection.Normalized() * c.distance);
    ExpectNear(hit.normal, c.normal);
  }
}

// The parent doubles both offset and size: the local z of 5 becomes 10 and the unit box becomes 2
// wide, so its front face is at 10 - 1 = 9.
TEST_F(PhysicsTest, ParentScaleAndPositionCarryIntoTheBox) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalScale({2, 2, 2});
  BoxCollider& box = MakeBox("Child", {});
  // With false the child keeps its local values, so its scale of 1 is multiplied by the parent's
  // 2. Had the world size been preserved instead, the bounds checked below would still measure 1.
  box.transform().SetParent(&parent->transform(), false);
  box.transform().SetLocalPosition({0, 0, 5});
  RayHit hit;
  ASSERT_TRUE(Physics::CastRay({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-4f);
  EXPECT_EQ(box.bounds().size(), (Vector3{2, 2, 2}));
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything and
// reach the scene only through nearBox or static calls.
struct FilterCase {
  const char* what;
  void (*change)(BoxCollider& nearBox);
  int32_t mask;
  const char* expected;  // name of the object hit, or null
};

// Both boxes lie on the ray, with front faces at 4.5 and 9.5. A case that makes the near one
// unusable must therefore report the far one, not a miss. No step runs between the change and the
// cast, so even a destroyed object has to drop out immediately.
TEST_F(PhysicsTest, NearestUsableColliderOnTheMaskIsHit) {
  const std::vector<FilterCase> cases = {
      {"nearest wins", [](BoxCollider&) {}, Physics::kAllLayers, "Near"},
      {"layer outside the mask", [](BoxCollider& b) { b.gameObject().layer = 8; }, ~(1 << 8), "Far"},
      {"inactive object", [](BoxCollider& b) { b.gameObject().SetActive(false); }, Physics::kAllLayers, "Far"},
      {"disabled collider", [](BoxCollider& b) { b.SetEnabled(false); }, Physics::kAllLayers, "Far"},
      {"destroyed object", [](BoxCollider& b) { Destroy(b.gameObject()); }, Physics::kAllLayers, "Far"},
      {"trigger when queries skip triggers",
       [](BoxCollider& b) {
         b.SetIsTrigger(true);
         // This is a global setting, not one of the box. The next row expects triggers to be hit
         // again, so it depends on Engine::Reset restoring the default.
         Physics::SetRaysHitTriggers(false);
       },
       Physics::kAllLayers, "Far"},
      {"trigger is hit by default", [](BoxCollider& b) { b.SetIsTrigger(true); }, Physics::kAllLayers, "Near"},
      {"empty mask", [](BoxCollider&) {}, 0, nullptr},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    BoxCollider& nearBox = MakeBox("Near", {0, 0, 5});
    MakeBox("Far", {0, 0, 10});
    c.change(nearBox);
    RayHit hit;
    const bool hitSomething = Physics::CastRay({0, 0, 0}, {0, 0, 1}, hit, math::kInfinity, c.mask);
    // A null expected name stands for a miss. This has to be an ASSERT because hit.gameObject() is
    // dereferenced next.
    ASSERT_EQ(hitSomething, c.expected != nullptr);
    if (c.expected) {
      EXPECT_EQ(hit.gameObject()->name, c.expected);
    }
  }
}

// The boxes are created out of order so that creation order cannot pass for distance order. A and
// B are entered at 9.5 and 19.5. C starts at 29.5, past the limit of 25, and Aside covers x from
// 4.5 to 5.5, so the ray along x = 0 misses it.
TEST_F(PhysicsTest, RayHitsListsHitsNearestFirst) {
  MakeBox("C", {0, 0, 30});
  MakeBox("A", {0, 0, 10});
  MakeBox("B", {0, 0, 20});
  MakeBox("Aside", {5, 0, 15});
  std::vector<std::string> names;
  for (const RayHit& hit : Physics::RayHits(Vector3{0, 0, 0}, Vector3{0, 0, 1}, 25.0f))
    names.push_back(hit.gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PhysicsTest, CameraRayThroughAPopupStopsAtItsBackground) {
  Screen::SetResolution(1280, 720);
  GameObject* camObject = GameObject::Create("MenuCamera");
  Camera* camera = camObject->AddComponent<Camera>();
  BoxCollider& button = MakeBox("Button", {2, 1, 20}, {2, 1, 0.2f});
  // Projecting the button's centre gives a pixel that is certain to lie on it, so the test needs
  // no knowledge of the camera's field of view.
  const Vector3 buttonOnScreen = camera->WorldToScreen(button.transform().position());
  RayHit hit;
  ASSERT_TRUE(Physics::CastRay(camera->RayThroughScreenPoint(buttonOnScreen), hit));
  EXPECT_EQ(hit.collider, &button);

  // The popup sits in front of the menu and its background covers the screen.
  MakeBox("PopupBackground", {0, 0, 10}, {40, 30, 0.1f});
  // The same pixel is used again. On its way to (2, 1, 20) the ray crosses z = 10 at (1, 0.5),
  // well within the 40 x 30 background, so the nearer popup now hides the button from the query.
  ASSERT_TRUE(Physics::CastRay(camera->RayThroughScreenPoint(buttonOnScreen), hit));
  EXPECT_EQ(hit.gameObject()->name, "PopupBackground");
}

// The steps build on each other: names given early are used by the later mask checks, and layer 5
// is cleared only after the masks that need it.
TEST_F(PhysicsTest, LayerNamesAndMasks) {
  // Only layer 0 has a name until the game names its own.
  EXPECT_EQ(LayerMask::LayerIndex("Default"), 0);
  EXPECT_EQ(LayerMask::LayerName(0), "Default");
  for (int layer = 1; layer < LayerMask::kLayerCount; ++layer) {
    SCOPED_TRACE(layer);
    EXPECT_EQ(LayerMask::LayerName(layer), "");
  }
  EXPECT_EQ(LayerMask::LayerIndex(""), -1);  // unnamed layers are not found by an empty name
  EXPECT_EQ(LayerMask::LayerIndex("HUD"), -1);
  // Indices outside the range read as an empty name, the same answer as for a valid but unnamed
  // layer.
  EXPECT_EQ(LayerMask::LayerName(32), "");
  EXPECT_EQ(LayerMask::LayerName(-1), "");

  EXPECT_TRUE(LayerMask::SetLayerName(5, "Popup"));
  EXPECT_TRUE(LayerMask::SetLayerName(9, "HUD"));
  EXPECT_EQ(LayerMask::LayerIndex("Popup"), 5);
  EXPECT_EQ(LayerMask::LayerName(9), "HUD");
  // Each known name sets the bit of its layer, and an unknown one adds nothing: 512 + 32 = 544,
  // whatever the order of the arguments.
  EXPECT_EQ(LayerMask::Named("HUD", "Popup", "NoSuchLayer"), (1 << 9) | (1 << 5));
  EXPECT_EQ(LayerMask::Named("Default", "HUD"), (1 << 0) | (1 << 9));
  EXPECT_TRUE(LayerMask::SetLayerName(31, "Top"));
  // Layer 31 lands on the sign bit, so the mask is negative. The shift is done on an unsigned
  // value because 1 << 31 does not fit in a signed int.
  EXPECT_EQ(LayerMask::Named("Top"), static_cast<int32_t>(1u << 31));
  EXPECT_TRUE(LayerMask::SetLayerName(5, ""));  // cleared
  EXPECT_EQ(LayerMask::LayerIndex("Popup"), -1);
  {
    // An index out of range is refused with a false result and an error that names the function;
    // the capture lets the test look at that message.
    LogCapture capture;
    EXPECT_FALSE(LayerMask::SetLayerName(40, "Bad"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "SetLayerName"));
  }
  // Layer names are engine state: a reset forgets the ones the game gave and leaves layer 0 named.
  Engine::Reset();
  EXPECT_EQ(LayerMask::LayerIndex("HUD"), -1);
  EXPECT_EQ(LayerMask::LayerIndex("Default"), 0);
}

// --- triggers ---

std::vector<std::string> events;

// Writes lines such as "Zone enter Car", with the receiver first. Since all recorders share one
// list, comparing it also checks the order in which the two sides are told.
class TriggerRecorder : public Behaviour {
 protected:
  void OnTriggerEnter(Collider& other) override { events.push_back(name() + " enter " + other.name()); }
  void OnTriggerExit(Collider& other) override { events.push_back(name() + " exit " + other.name()); }
};

// Destroys its victim from OnGUI, which runs after the trigger pass of the same step. That leaves
// a pair the pass has just seen as touching but whose collider is gone before the frame ends.
class DestroyOtherInGUI : public Behaviour {
 public:
  Ref<GameObject> victim;

 protected:
  void OnGUI() override {
    // OnGUI runs again on later frames. By then the Ref reads as empty, so the victim is destroyed
    // only once.
    if (victim) Destroy(victim.Get());
  }
};

// Provides a 2 x 2 x 2 trigger at the origin, reaching 1 unit each way, and a unit box without the
// trigger flag parked at x = 10. Both carry a recorder, so a full contact yields two events.
class TriggerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
    zone = &MakeBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    zone->gameObject().AddComponent<TriggerRecorder>();
    car = &MakeBox("Car", {10, 0, 0});
    car->gameObject().AddComponent<TriggerRecorder>();
  }

  void MoveCarTo(Vector3 position) { car->transform().SetPosition(position); }

  // Non-owning pointers into the scene. They dangle once a test destroys the component or its
  // object, until SetUp assigns them again.
  BoxCollider* zone = nullptr;
  BoxCollider* car = nullptr;
};

TEST_F(TriggerTest, EnterOnceThenExitWhenApart) {
  Engine::Step();
  EXPECT_TRUE(events.empty());
  // The car's left face is now at 1.2 - 0.5 = 0.7, inside the zone's edge at 1.
  MoveCarTo({1.2f, 0, 0});
  Engine::Step();
  EXPECT_EQ(events, (std::vector<std::string>{"Zone enter Car", "Car enter Zone"}));
  // Three more steps in contact must add nothing, as enter is sent once per contact and not once
  // per frame.
  Engine::Run(3);
  EXPECT_EQ(events.size(), 2u);
  MoveCarTo({10, 0, 0});
  Engine::Step();
  EXPECT_EQ(events, (std::vector<std::string>{"Zone enter Car", "Car enter Zone", "Zone exit Car", "Car exit Zone"}));
  EXPECT_EQ(Physics::TriggerPairCount(), 0u);
}

// The expected list depends on whether the car's recorder can still listen. Losing just the
// collider leaves it active, so both sides report the exit; deactivating or destroying the object
// silences it and only the zone reports. Here undo may be null when reenters is false, because it
// is not called then.
struct LeaveCase {
  const char* what;
  void (*leave)(BoxCollider& car);
  std::vector<std::string> expected;
  bool reenters;  // undoing the change brings the enter back
  void (*undo)(BoxCollider& car);
};

TEST_F(TriggerTest, ExitWhenTheColliderStopsTakingPart) {
  const std::vector<LeaveCase> cases = {
      {"collider disabled", [](BoxCollider& c) { c.SetEnabled(false); }, {"Zone exit Car", "Car exit Zone"}, true,
       [](BoxCollider& c) { c.SetEnabled(true); }},
      {"object deactivated", [](BoxCollider& c) { c.gameObject().SetActive(false); }, {"Zone exit Car"}, true,
       [](BoxCollider& c) { c.gameObject().SetActive(true); }},
      {"object destroyed", [](BoxCollider& c) { Destroy(c.gameObject()); }, {"Zone exit Car"}, false, nullptr},
      {"collider destroyed on its own", [](BoxCollider& c) { Destroy(c); }, {"Zone exit Car", "Car exit Zone"},
       false, nullptr},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Called by hand on top of the fixture's own call, so that every case starts with a new scene
    // and with zone and car pointing at live colliders.
    SetUp();
    MoveCarTo({0.5f, 0, 0});
    Engine::Step();
    // Drops the enter events of the step above, leaving just what the change causes.
    events.clear();
    c.leave(*car);
    Engine::Step();
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(Physics::TriggerPairCount(), 0u);
    // In the cases without a way back the collider has been destroyed, so car must not be used
    // past this point.
    if (!c.reenters) continue;
    events.clear();
    c.undo(*car);
    Engine::Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Zone enter Car", "Car enter Zone"}));
  }
}

// The car still overlaps the zone when the trigger pass runs, and is destroyed later in the same
// step. The exit must arrive within that step too, and only at the zone, since the car's recorder
// went with its object.
TEST_F(TriggerTest, DestroyedAfterTheTriggerPassExitsAtTheEndOfTheFrame) {
  MoveCarTo({0.5f, 0, 0});
  Engine::Step();
  events.clear();
  GameObject::Create("Destroyer")->AddComponent<DestroyOtherInGUI>()->victim = Ref<GameObject>(car->gameObject());
  Engine::Step();
  EXPECT_EQ(events, (std::vector<std::string>{"Zone exit Car"}));
  EXPECT_EQ(Physics::TriggerPairCount(), 0u);
  Engine::Run(2);  // the freed collider is never touched again
  EXPECT_EQ(events.size(), 1u);
}

// Two rules are checked in turn: a pair needs at least one trigger, and two colliders on one
// object never form a pair.
TEST_F(TriggerTest, NoPairWithoutATriggerOrOnTheSameObject) {
  zone->SetIsTrigger(false);
  MoveCarTo({0.5f, 0, 0});
  Engine::Step();
  EXPECT_TRUE(events.empty());
  BoxCollider* inner = zone->gameObject().AddComponent<BoxCollider>();
  inner->SetIsTrigger(true);
  // The new trigger would rightly pair with the car at 0.5. Moving the car away first leaves only
  // the zone's own two boxes overlapping.
  MoveCarTo({10, 0, 0});
  Engine::Step();
  EXPECT_TRUE(events.empty());
}

// A unit box turned 45 degrees has bounds reaching 0.707 along x and y. With the car at (0.9, 0.9)
// the centres are 1.27 apart along the diagonal, more than the 1.0 at which the facing sides meet,
// so there is no contact. At (0.6, 0.6) the distance is 0.85 and they overlap.
TEST_F(TriggerTest, TurnedBoxesThatOnlyShareTheirBoundsDoNotTouch) {
  zone->SetSize({1, 1, 1});
  zone->transform().SetLocalEulerAngles({0, 0, 45});
  car->transform().SetLocalEulerAngles({0, 0, 45});
  // Diagonal neighbours: the world bounds overlap, the turned boxes do not.
  MoveCarTo({0.9f, 0.9f, 0});
  // Proves that the bounds do overlap here; otherwise the silence below could come from the bounds
  // alone and say nothing about the turned shapes.
  ASSERT_TRUE(zone->bounds().Contains({0.6f, 0.6f, 0}) && car->bounds().Contains({0.6f, 0.6f, 0}));
  Engine::Step();
  EXPECT_TRUE(events.empty());
  MoveCarTo({0.6f, 0.6f, 0});
  Engine::Step();
  EXPECT_EQ(events.size(), 2u);
}

}  // namespace
