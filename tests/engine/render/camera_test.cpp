/*
 * Checks the camera's conversions between world, screen and rays, the choice of the primary
 * camera, and the pre-render callback. Expected values are worked out by hand for a 1000 x 500
 * screen set in SetUp, or derived from the camera's own matrices so that two separate routes must
 * agree. Cameras are components on game objects, so the selection tests vary the tag, enabled flag
 * and active state, and expect Cameras to reflect them without a step. Only the pre-render test
 * steps the engine, collecting object names in a shared list.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/cameras.h"
#include "engine/world/game_object.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

using namespace engine;

namespace {

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Gives an aspect of 2 for a full-screen camera, which the expected values below assume. It
    // follows the base SetUp so that the engine's own setup cannot override it.
    Screen::SetResolution(1000, 500);
  }

  // The camera is owned by the new object; the reference lasts only as long as that object and
  // component do.
  Camera& MakeCamera(const std::string& name = "Cam") {
    return *GameObject::Create(name)->AddComponent<Camera>();
  }
};

// The rect is in fractions of the screen, while screenPoint is in pixels counted from the
// lower-left corner.
struct RayCase {
  const char* what;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
  Rect rect;
  Vector3 screenPoint;
  Vector3 origin;
  Vector3 direction;
};

// Screen 1000 x 500; perspective: 90 degrees vertical, so tan(fov / 2) = 1;
// orthographic: size 5. Near plane 0.3 throughout.
const std::vector<RayCase> kRayCases = {
    {"perspective centre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {500, 250, 0}, {0, 0, 0.3f}, {0, 0, 1}},
    {"perspective top-right corner", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {1000, 500, 0},
     {0.6f, 0.3f, 0.3f}, Vector3{2, 1, 1}.Normalized()},
    {"perspective left edge", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {0, 250, 0}, {-0.6f, 0, 0.3f},
     Vector3{-2, 0, 1}.Normalized()},
    {"perspective moved and turned right", false, {5, 1, 0}, {0, 90, 0}, {0, 0, 1, 1}, {500, 250, 0},
     {5.3f, 1, 0}, {1, 0, 0}},
    {"perspective right half of the screen", false, {0, 0, 0}, {0, 0, 0}, {0.5f, 0, 0.5f, 1}, {1000, 500, 0},
     {0.3f, 0.3f, 0.3f}, Vector3{1, 1, 1}.Normalized()},
    {"orthographic centre", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, {500, 250, 0}, {0, 0, -9.7f}, {0, 0, 1}},
    {"orthographic top-right corner", true, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {1000, 500, 0}, {10, 5, 0.3f},
     {0, 0, 1}},
    {"orthographic lower-left quarter", true, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {250, 125, 0},
     {-5, -2.5f, 0.3f}, {0, 0, 1}},
    {"orthographic looking down", true, {0, 20, 0}, {90, 0, 0}, {0, 0, 1, 1}, {1000, 250, 0}, {10, 19.7f, 0},
     {0, -1, 0}},
};

TEST_F(CameraTest, RayThroughScreenPointGoesThroughKnownPoints) {
  for (const RayCase& c : kRayCases) {
    SCOPED_TRACE(c.what);
    // Cameras of earlier cases stay in the scene; that does not matter because each ray is
    // requested from its own camera.
    Camera& camera = MakeCamera();
    camera.SetOrthographic(c.orthographic);
    camera.SetFieldOfView(90);
    camera.SetOrthographicSize(5);
    camera.SetRect(c.rect);
    camera.transform().SetPosition(c.position);
    camera.transform().SetLocalEulerAngles(c.euler);
    const Ray ray = camera.RayThroughScreenPoint(c.screenPoint);
    ExpectNear(ray.origin, c.origin);
    ExpectNear(ray.direction, c.direction);
  }
}

TEST_F(CameraTest, ProjectionsRoundTripAndAgreeWithTheMatrices) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Camera& camera = MakeCamera();
    camera.SetOrthographic(orthographic);
    // An off-centre rect, so that an error in the pixel offset shows up. On this screen it covers
    // 600 x 350 pixels starting at (100, 100).
    camera.SetRect({0.1f, 0.2f, 0.6f, 0.7f});
    camera.transform().SetPosition({3, -2, 7});
    camera.transform().SetLocalEulerAngles({10, 200, 5});
    // The right-hand matrix applies first: world to camera space, then projection.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const Rect pixels = camera.pixelRect();
    // With a yaw of 200 degrees the camera at z = 7 looks mostly towards negative z, so these
    // three points are in front of it.
    for (Vector3 world : {Vector3{3, -2, 2}, Vector3{-1, 0.5f, -4}, Vector3{2.5f, -1, -8}}) {
      const Vector3 screen = camera.WorldToScreen(world);
      ExpectNear(camera.ScreenToWorld(screen), world, 1e-3f);
      // The matrices and the direct formulas must describe the same camera.
      const Vector3 ndc = viewProjection.ProjectPoint(world);
      // Normalised coordinates run from -1 to 1, so (ndc + 1) / 2 is the fraction across the pixel
      // rect: 0 falls on its middle. The tolerance is wider than for world positions because it is
      // in pixels and the rounding error grows with the rect.
      EXPECT_NEAR(screen.x, pixels.x + (ndc.x + 1) * 0.5f * pixels.width, 1e-2f);
      EXPECT_NEAR(screen.y, pixels.y + (ndc.y + 1) * 0.5f * pixels.height, 1e-2f);
      // A ray through the screen point passes through the world point.
      const Ray ray = camera.RayThroughScreenPoint(screen);
      const Vector3 toPoint = world - ray.origin;
      // A zero cross product means the point lies on the ray's line; the positive dot product
      // below rules out that it lies behind the origin.
      ExpectNear(Vector3::Cross(ray.direction, toPoint), Vector3::Zero(), 1e-3f);
      EXPECT_GT(Vector3::Dot(ray.direction, toPoint), 0);
    }
  }
}

TEST_F(CameraTest, PixelRectFollowsTheScreenAndIsClampedToIt) {
  Camera& camera = MakeCamera();
  // Asks for x from 0.5 to 1.5 and y from -0.5 to 0.5. Cut to the screen, that leaves the right
  // half in x and the lower half in y, so 500 x 250 pixels starting at (500, 0).
  camera.SetRect({0.5f, -0.5f, 1, 1});
  EXPECT_EQ(camera.pixelRect(), (Rect{500, 0, 500, 250}));
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  Screen::SetResolution(2000, 1000);
  // The rect is kept as fractions, so doubling the screen doubles the pixels without setting it
  // again.
  EXPECT_EQ(camera.pixelRect(), (Rect{1000, 0, 1000, 500}));
  // Pixels are turned back into fractions of the current screen: 500 / 2000 = 0.25 and 1000 / 1000
  // = 1.
  camera.SetPixelRect({0, 0, 500, 1000});
  EXPECT_EQ(camera.rect(), (Rect{0, 0, 0.25f, 1}));
  EXPECT_EQ(camera.pixelWidth(), 500);
  // An empty rect must not divide by zero.
  camera.SetRect({0.3f, 0.3f, 0, 0});
  // With no area to divide, the aspect falls back to 1, and the ray below must still hold finite
  // numbers.
  EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
  const Ray ray = camera.RayThroughScreenPoint({10, 10, 0});
  EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.origin.x));
}

struct CameraSetup {
  const char* tag;
  bool enabled;
  bool active;
};

struct MainCase {
  const char* what;
  std::vector<CameraSetup> cameras;
  int expected;  // index into cameras, -1 for none
};

// Creation order decides between equal candidates. The tag, the component's enabled flag and the
// object's active state are varied separately, as failing one of them is enough to be passed over.
TEST_F(CameraTest, PrimaryIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
  const std::vector<MainCase> cases = {
      {"no cameras", {}, -1},
      {"only untagged", {{"Untagged", true, true}}, -1},
      {"first tagged one wins", {{"Untagged", true, true}, {"MainCamera", true, true}, {"MainCamera", true, true}}, 1},
      {"disabled one is skipped", {{"MainCamera", false, true}, {"MainCamera", true, true}}, 1},
      {"inactive object is skipped", {{"MainCamera", true, false}, {"MainCamera", true, true}}, 1},
      {"all tagged ones unusable", {{"MainCamera", false, true}, {"MainCamera", true, false}}, -1},
  };
  for (const MainCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed because a tagged camera left from an earlier case would come first and win.
    Engine::Reset();
    std::vector<Camera*> made;
    for (const CameraSetup& setup : c.cameras) {
      Camera& camera = MakeCamera();
      camera.gameObject().tag = setup.tag;
      camera.SetEnabled(setup.enabled);
      camera.gameObject().SetActive(setup.active);
      made.push_back(&camera);
    }
    // Compares addresses, so it must be that very camera and not merely one with equal settings.
    EXPECT_EQ(Cameras::Primary(), c.expected < 0 ? nullptr : made[static_cast<size_t>(c.expected)]);
  }
}

TEST_F(CameraTest, PrimaryChangesWhenTheCameraIsDestroyed) {
  Camera& first = MakeCamera("First");
  Camera& second = MakeCamera("Second");
  first.gameObject().tag = second.gameObject().tag = "MainCamera";
  EXPECT_EQ(Cameras::Primary(), &first);
  // No step follows, so a destroyed camera has to leave both the lookup and the count at once,
  // even though it was the first choice.
  Destroy(first.gameObject());
  EXPECT_EQ(Cameras::Primary(), &second);
  EXPECT_EQ(Cameras::Count(), 1);
}

// The copy reaches beyond the component: the layer belongs to the game object and the pose to its
// transform, and both must follow the source.
TEST_F(CameraTest, CopyFromTakesSettingsAndPose) {
  Camera& source = MakeCamera("Source");
  source.SetFieldOfView(42);
  source.SetDepth(3);
  source.SetEventMask(0);
  source.gameObject().layer = 5;
  source.transform().SetPosition({1, 2, 3});
  source.transform().SetLocalEulerAngles({0, 30, 0});
  Camera& copy = MakeCamera("Copy");
  copy.CopyFrom(source);
  EXPECT_EQ(copy.fieldOfView(), 42);
  EXPECT_EQ(copy.depth(), 3);
  EXPECT_EQ(copy.eventMask(), 0);
  EXPECT_EQ(copy.gameObject().layer, 5);
  ExpectNear(copy.transform().position(), {1, 2, 3});
  ExpectNear(copy.transform().forward(), source.transform().forward());
}

// Shared by all recorders and kept between tests, so the test that uses it clears it first.
std::vector<std::string> preRenders;

class PreRenderRecorder : public Behaviour {
 protected:
  void OnPreRender() override { preRenders.push_back(gameObject().name); }
};

// Front is created before Back but has the higher depth, 5 against -1, so creation order would
// give the wrong list. The other two objects have a recorder but no camera, or only a disabled
// one, and must stay silent.
TEST_F(CameraTest, PreRenderReachesOnlyObjectsWithAnEnabledCameraInDepthOrder) {
  preRenders.clear();
  GameObject* front = GameObject::Create("Front");
  front->AddComponent<Camera>()->SetDepth(5);
  front->AddComponent<PreRenderRecorder>();
  GameObject* back = GameObject::Create("Back");
  back->AddComponent<Camera>()->SetDepth(-1);
  back->AddComponent<PreRenderRecorder>();
  GameObject::Create("NoCamera")->AddComponent<PreRenderRecorder>();
  GameObject* off = GameObject::Create("DisabledCamera");
  off->AddComponent<Camera>()->SetEnabled(false);
  off->AddComponent<PreRenderRecorder>();
  Engine::Step();
  EXPECT_EQ(preRenders, (std::vector<std::string>{"Back", "Front"}));
}

}  // namespace
