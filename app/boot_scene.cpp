#include "app/boot_scene.h"

#include <cstdio>
#include <string>

#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/scene_manager.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"
#include "map/loader_scene.h"

namespace {

// A race asked for on the command line opens in place of the menu, so the
// boot scene runs the start-up itself; otherwise the loading scene does.
bool RaceAskedFor() {
  const BootOptions& options = CurrentBootOptions();
  return options.race;
}

}  // namespace

void BootController::Awake() {
  if (RaceAskedFor()) Global::Init();
}

void BootController::Start() {
  if (RaceAskedFor()) {
    Global::LateInit();
    StartedUp();
    return;
  }
  // Kept through the loading scene until the start-up it runs is done.
  engine::DontDestroyOnLoad(&gameObject());
  engine::SceneManager::LoadScene(kLoaderSceneName);
}

void BootController::Update() {
  if (reported || !Global::lateInitDone()) return;
  StartedUp();
}

void BootController::StartedUp() {
  reported = true;
  const BootOptions& options = CurrentBootOptions();
  if (options.report) {
    std::fputs(BootReport(options).c_str(), stdout);
    std::fflush(stdout);
  }
  if (CheckContentLoaded()) {
    if (options.race) OpenRace();
  }
  if (!RaceAskedFor()) engine::Destroy(&gameObject());
}

void BuildBootScene() {
  engine::GameObject* boot = engine::GameObject::Create(std::string(BootController::objectName));
  if (!boot) return;
  boot->AddComponent<BootController>();
  // The frames before the first scene loads are a plain dark screen, not
  // the window's "no camera" notice.
  engine::Camera* camera = boot->AddComponent<engine::Camera>();
  camera->SetClearMode(engine::CameraClear::SolidColor);
  camera->SetBackgroundColor(engine::Color::Black());
  camera->SetCullingMask(0);
  // The boot object outlives its scene into the loader's; it draws first, so
  // every scene camera draws over it.
  camera->SetDepth(-1000);
}

void RegisterBootScene() { engine::SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene); }
