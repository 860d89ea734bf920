#include "app/boot_scene.h"

#include <cstdio>
#include <string>

#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/scene_manager.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/world/game_object.h"

void BootController::Awake() { Global::Init(); }

void BootController::Start() {
  Global::LateInit();
  const BootOptions& options = CurrentBootOptions();
  if (options.report) {
    std::fputs(BootReport(options).c_str(), stdout);
    std::fflush(stdout);
  }
  if (!CheckContentLoaded()) return;
  if (options.race) {
    OpenRace();
  } else if (options.play) {
    OpenPlayerRaces();
  }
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
}

void RegisterBootScene() { engine::SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene); }
