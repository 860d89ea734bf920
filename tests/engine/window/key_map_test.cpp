/*
 * Checks how a key finds the screen point it presses: the named object's collider, seen through a
 * camera that takes touches on its layer. The fixture builds one such button and HUD camera, and
 * the failure cases each spoil one condition and look for the matching reason. The last test
 * compares the help text with the default bindings.
 */
#include "engine/window/key_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/box_collider.h"
#include "support/engine_fixture.h"
#include "window_test_scene.h"

using namespace engine;
using namespace window_test;

namespace {

constexpr int kHudLayer = 5;

// The members are public because the lambdas in the case table reach them through a KeyMapTest&,
// which protected access from a derived test class would not allow.
class KeyMapTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    hud = MakeCamera("Hud", {0, 0, -10}, true, 1, Color::Black(), CameraClear::DepthOnly);
    hud->SetCullingMask(1 << kHudLayer);
    hud->SetEventMask(1 << kHudLayer);
    button = GameObject::Create("GearUpButton");
    button->layer = kHudLayer;
    button->transform().SetPosition({2, 1, 0});
    collider = button->AddComponent<BoxCollider>();
    // The offset moves the collider's centre to (2.5, 1), away from the object's own position, so
    // the test can tell which of the two is used.
    collider->SetCenter({0.5f, 0, 0});
  }
  void TearDown() override { EngineTest::TearDown(); }

  Camera* hud = nullptr;
  GameObject* button = nullptr;
  BoxCollider* collider = nullptr;
};

TEST_F(KeyMapTest, AKeyPressesTheCentreOfItsTargetsCollider) {
  // Orthographic size 5 over 720 pixels: 72 pixels to the unit, from the centre.
  Vector2 point;
  std::string why;
  ASSERT_TRUE(KeyMap::TouchPoint("GearUpButton", point, why)) << why;
  EXPECT_NEAR(point.x, 640 + 2.5f * 72, 0.01f);
  // This y counts up from the bottom: one unit above the middle is 432.
  EXPECT_NEAR(point.y, 360 + 1 * 72, 0.01f);
}

TEST_F(KeyMapTest, WithoutATargetToTouchItSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(KeyMapTest&)> spoil;
    const char* why;
  };
  const Case cases[] = {
      {"no object", [](KeyMapTest& t) { t.button->name = "Elsewhere"; }, "no active object"},
      {"hidden", [](KeyMapTest& t) { t.button->SetActive(false); }, "no active object"},
      {"collider off", [](KeyMapTest& t) { t.collider->SetEnabled(false); }, "no enabled collider"},
      {"camera takes no touches there", [](KeyMapTest& t) { t.hud->SetEventMask(0); }, "no camera"},
      {"off the camera's rect", [](KeyMapTest& t) { t.button->transform().SetPosition({50, 0, 0}); }, "no camera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh scene. GoogleTest also calls SetUp before the test and TearDown after
    // it, so both must bear being called twice in a row.
    SetUp();
    c.spoil(*this);
    Vector2 point;
    std::string why;
    EXPECT_FALSE(KeyMap::TouchPoint("GearUpButton", point, why));
    // Only a part of the message is compared, so the rest of its wording may change.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    TearDown();
  }
}

TEST(KeyMapHelpTest, TheHelpListsEveryKeyAndTheButtonItPresses) {
  const std::string help = KeyMap::HelpText(KeyMap::Default());
  for (const KeyBinding& binding : KeyMap::Default()) {
    // The spaces around the name keep a short key from matching inside a longer word.
    EXPECT_NE(help.find("  " + binding.key + " "), std::string::npos) << binding.key;
    EXPECT_NE(help.find("\"" + binding.objectName + "\""), std::string::npos) << binding.objectName;
  }
  EXPECT_NE(help.find("Escape"), std::string::npos);
}

}  // namespace
