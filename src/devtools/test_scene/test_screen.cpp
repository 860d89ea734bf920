/*
 * Builds the developer scene "Test" in code and runs its screen. RegisterScene hands the scene
 * manager a builder that makes the camera first, because the touch dispatcher and the placing of
 * the switch both need it, and then the screen with its stat bars, the frame-rate window and the
 * water button. From then on Update derives the boss fields from step, while OnGUI draws the
 * buttons and acts on a press on the spot.
 */
#include "devtools/test_scene/test_screen.h"

#include <cstdio>

#include "content/game_data.h"
#include "core/global.h"
#include "core/helper.h"
#include "core/pseudo_stack.h"
#include "core/device/s_touch_s_cam_controller.h"
#include "devtools/test_scene/debug_enabler.h"
#include "devtools/test_scene/factory_water_debug.h"
#include "devtools/test_scene/fps_displays.h"
#include "devtools/test_scene/gui_grid.h"
#include "devtools/raw_manager.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/input/gui.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "startup/startup_sequence.h"

namespace {

constexpr std::string_view kTag = "[Test] ";

// The switch sits in the top right corner of whatever screen the scene opens
// on, clear of the frame-rate window (top left) and the buttons (row 0 from
// the left); it has no picture.
constexpr float kCameraHalfHeight = 5;
constexpr float kSwitchSize = 1.5f;
constexpr float kSwitchDepth = 10;

engine::Camera* MakeCamera() {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kCameraHalfHeight);
  return camera;
}

void MakeSwitch(const engine::Camera& camera) {
  engine::GameObject* object = engine::GameObject::Create("DebugEnabler");
  // Viewport (1, 1) follows the screen's shape. The switch's centre moves in from there by half
  // its size, 0.75 units on both axes, so its outer edges lie on the screen's edges.
  const engine::Vector3 corner = camera.ViewportToWorld({1, 1, kSwitchDepth});
  object->transform().SetPosition({corner.x - kSwitchSize / 2, corner.y - kSwitchSize / 2, kSwitchDepth});
  object->AddComponent<engine::BoxCollider>()->SetSize({kSwitchSize, kSwitchSize, 0.2f});
  object->AddComponent<DebugEnabler>();
}

ChangeableStatDisplay* MakeStatBar(const char* name, float y) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetPosition({0, y, kSwitchDepth});
  ChangeableStatDisplay* bar = object->AddComponent<ChangeableStatDisplay>();
  engine::GameObject* value = engine::GameObject::Create("Value");
  value->transform().SetParent(&object->transform(), false);
  bar->valueDisplay = value->AddComponent<engine::TextLabel>();
  engine::GameObject* change = engine::GameObject::Create("Change");
  change->transform().SetParent(&object->transform(), false);
  change->transform().SetLocalPosition({1, 0, 0});
  bar->changeDisplay = change->AddComponent<engine::TextLabel>();
  bar->changeGroup = change;
  // The change label stays hidden until changeGroup, which is this same object, is made active.
  change->SetActive(false);
  return bar;
}

}  // namespace

void Test::RegisterScene() {
  StartupSequence::Install();
  engine::SceneManager::RegisterScene(std::string(kSceneName), [] {
    engine::Camera* camera = MakeCamera();
    STouchSCamController* input = engine::GameObject::Create("TouchInput")->AddComponent<STouchSCamController>();
    // With every layer let through, the switch's collider can be hit whatever layer its object is
    // on.
    input->layerMask = engine::Physics::kAllLayers;
    input->cam = camera;
    MakeSwitch(*camera);

    Test* test = engine::GameObject::Create("Test")->AddComponent<Test>();
    test->statDisplay = MakeStatBar("StatDisplay", -2);
    test->statDisplay2 = MakeStatBar("StatDisplay2", -3);
    engine::GameObject::Create("HUDFPS")->AddComponent<HUDFPS>();
    engine::GameObject* water = engine::GameObject::Create("Water");
    engine::GameObject::Create("FactoryWaterDebug")->AddComponent<FactoryWaterDebug>()->water = water;
  });
}

// The managers start in two steps: Init runs in Awake, so it is done before Start calls LateInit.
void Test::Awake() { Global::Init(); }

void Test::Start() { Global::LateInit(); }

void Test::Update() {
  // Recomputed from step alone, so step may jump either way. Step 5 passes the thresholds 2 and 4
  // but not 6, giving boss 2, bossStep 5 - 4 = 1 and bossSteps 2. The loop ends at k = 3, which
  // keeps boss a valid index into both arrays.
  boss = 0;
  for (int32_t k = 1; k < static_cast<int32_t>(bossStepThresholds.size()); ++k)
    if (step >= bossStepThresholds[static_cast<size_t>(k - 1)]) boss = k;
  bossStep = boss > 0 ? step - bossStepThresholds[static_cast<size_t>(boss - 1)] : step;
  bossSteps = stepsPerBoss[static_cast<size_t>(boss)];
}

void Test::OnGUI() {
  if (GUIGrid::Button(0, 0, "Save")) RawManager::SaveToXML(false);
  if (GUIGrid::Button(1, 0, "Save\nexternal")) RawManager::SaveToXML(true);
  if (GUIGrid::Button(2, 0, "Load")) GameData::LoadFromXML();
  if (GUIGrid::Button(3, 0, "test")) {
    PseudoStack<int> stack;
    for (int i = 1; i <= 7; ++i) stack.push_back(i);
    stack.push_back(1);
    stack.RemoveFromEnd(1);
  }
  if (GUIGrid::Button(4, 0, "testbar")) {
    for (ChangeableStatDisplay* bar : {statDisplay.Get(), statDisplay2.Get()})
      if (bar) bar->Set(23, 5);
  }
  GUIGrid::Button(5, 0, "upgrade count test");
  if (GUIGrid::Button(6, 0, "rawwr")) {
    // The number found goes to the log, so a path that matches nothing shows up as 0.
    const size_t loaded = engine::Resources::LoadAll(kSkullPath).size();
    engine::Log::Info(std::string(kTag) + "loaded " + std::to_string(loaded) + " resources under \"" +
                      std::string(kSkullPath) + "\"");
  }

  RawManager::DrawDebugButtons(0, 4, [](int32_t column, int32_t row, std::string_view label) {
    return GUIGrid::Button(column, row, label);
  });

  // The slider keeps no value of its own: what it returns is stored and passed back in on the next
  // call.
  sliderValue = engine::GUI::HorizontalSlider(kSliderRect, sliderValue, 1000, 5000);
  // Room for two finite floats of any size: at most 43 characters each (sign, 39 digits, point,
  // two decimals), plus the line break and the terminator, makes 88.
  char text[96];
  std::snprintf(text, sizeof text, "%.2f\n%.2f",
                static_cast<double>(Helper::GetInwardTaperedValue(sliderValue, 2000, 3500, 3700, 4000, 0.3f)),
                static_cast<double>(sliderValue));
  engine::GUI::Box(kTaperBoxRect, text);
}
