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
#include "services/download_obb_example.h"
#include "services/permission_check_manager.h"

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
  // Kept through the loading scene until the start-up it runs is done.
  if (!RaceAskedFor()) engine::DontDestroyOnLoad(&gameObject());
}

void BootController::Update() {
  if (reported) return;
  if (RaceAskedFor()) {
    const DownloadObbExample* check = fileCheck.Get();
    if (check && !check->fileOpened) return;
    Global::LateInit();
  }
  if (!Global::lateInitDone()) return;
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
  BootController* controller = boot->AddComponent<BootController>();
  // The frames before the first scene loads are a plain dark screen, not
  // the window's "no camera" notice.
  engine::Camera* camera = boot->AddComponent<engine::Camera>();
  camera->SetClearMode(engine::CameraClear::SolidColor);
  camera->SetBackgroundColor(engine::Color::Black());
  camera->SetCullingMask(0);
  // The boot object outlives its scene into the loader's; it draws first, so
  // every scene camera draws over it.
  camera->SetDepth(-1000);

  // The checks, in the order they run: the permission plug-in answers the
  // object it is named after, and the file check waits for that answer.
  engine::GameObject* permissions = engine::GameObject::Create(std::string(PermissionCheckManager::kObjectName));
  permissions->AddComponent<PermissionCheckManager>();
  DownloadObbExample* check = engine::GameObject::Create("ExpansionFileCheck")->AddComponent<DownloadObbExample>();
  // A race goes on from the boot scene itself once the file is open.
  check->nextSceneName = RaceAskedFor() ? std::string() : std::string(kLoaderSceneName);
  controller->fileCheck = check;
}

void RegisterBootScene() { engine::SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene); }
