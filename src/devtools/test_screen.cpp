/*
 * Sets up and runs the developer scene "Test" without camera, touch dispatcher or stat bars. The
 * registered builder creates one object per tool, and the Test component drives the rest: Awake
 * and Start bring up the managers, Update works out the boss fields from step, and OnGUI draws the
 * buttons and the slider.
 */
#include "devtools/test_screen.h"

#include <cstdio>

#include "content/game_data.h"
#include "core/global.h"
#include "core/helper.h"
#include "core/pseudo_stack.h"
#include "devtools/debug_enabler.h"
#include "devtools/factory_water_debug.h"
#include "devtools/fps_displays.h"
#include "devtools/gui_grid.h"
#include "devtools/raw_manager.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/input/gui.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"

namespace {

constexpr std::string_view kTag = "[Test] ";
constexpr std::string_view kSkullPath = "punding_skull 1";

}  // namespace

void Test::RegisterScene() {
  engine::SceneManager::RegisterScene(std::string(kSceneName), [] {
    engine::GameObject::Create("Test")->AddComponent<Test>();
    engine::GameObject::Create("HUDFPS")->AddComponent<HUDFPS>();
    engine::GameObject::Create("DebugEnabler")->AddComponent<DebugEnabler>();
    engine::GameObject* water = engine::GameObject::Create("Water");
    engine::GameObject::Create("FactoryWaterDebug")->AddComponent<FactoryWaterDebug>()->water = water;
  });
}

void Test::Awake() { Global::Init(); }

// LateInit needs its own step after Init, and Start comes after Awake on the same component.
void Test::Start() { Global::LateInit(); }

void Test::Update() {
  boss = 0;
  for (int32_t k = 1; k < static_cast<int32_t>(bossStepThresholds.size()); ++k)
    if (step >= bossStepThresholds[static_cast<size_t>(k - 1)]) boss = k;
  // Steps are counted from the boss's own first step: at step 7 the boss is 3, which began at 6,
  // so bossStep is 1 of the 3 in bossSteps. Before the first threshold, boss 0 has no entry to
  // subtract and step is used as it is.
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
  // The garage's stat bars are not part of this scene.
  if (GUIGrid::Button(4, 0, "testbar")) engine::Log::Info(std::string(kTag) + "no stat bars in this scene");
  GUIGrid::Button(5, 0, "upgrade count test");
  if (GUIGrid::Button(6, 0, "rawwr")) engine::Resources::LoadTemplate(kSkullPath);

  // RawManager draws its buttons on this screen's grid through the callback, whose result tells it
  // whether one was pressed.
  RawManager::DrawDebugButtons(0, 4, [](int32_t column, int32_t row, std::string_view label) {
    return GUIGrid::Button(column, row, label);
  });

  // The returned value must be stored, since it is the slider's only memory between calls.
  sliderValue = engine::GUI::HorizontalSlider(kSliderRect, sliderValue, 1000, 5000);
  char text[96];
  std::snprintf(text, sizeof text, "%.2f\n%.2f",
                static_cast<double>(Helper::GetInwardTaperedValue(sliderValue, 2000, 3500, 3700, 4000, 0.3f)),
                static_cast<double>(sliderValue));
  engine::GUI::Box(kTaperBoxRect, text);
}
