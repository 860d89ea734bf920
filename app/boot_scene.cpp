#include "app/boot_scene.h"

#include <cstdio>
#include <string>

#include "app/game_boot.h"
#include "core/global.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"

void BootController::Awake() { Global::Init(); }

void BootController::Start() {
  Global::LateInit();
  const BootOptions& options = CurrentBootOptions();
  if (options.report) {
    std::fputs(BootReport(options.realTime).c_str(), stdout);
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
  if (boot) boot->AddComponent<BootController>();
}

void RegisterBootScene() { engine::SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene); }
