// Time to run one frame of a menu screen at 1280x720: the game booted over
// its packaged content through the loading scene into the menu. BM_MenuFrame
// is the main screen under the top info bar, settled; BM_GarageFrame the
// garage with the player's car on the stage behind it, the heaviest picture
// of the menus. Each is one turn of the game's loop in the window (window
// events, the game's step, the picture and its copy to the window); they need
// a display (run them under xvfb-run). Run from the repository, where the
// packaged content is found.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/material.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/math/bounds.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/car_model.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/window/desktop_window.h"
#include "engine/window/png_writer.h"
#include "map/loader.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "support/temp_data_dir.h"

namespace {

using engine::DesktopWindow;
using engine::Engine;

constexpr int kMenuFrames = 600;
// The loader and the menu's first switch take well under 10 s.
constexpr int kBootFrameLimit = 600;

bool Settled() {
  const Pane* top = MenuControl::instance ? MenuControl::instance->paneStack.Peek().Get() : nullptr;
  return !Loader::instance && top && MenuControl::InputEnabled() && !top->IsInvoking(METHOD_NAME(Pane, ShowFinished));
}

// A car whose model is not packaged yet stands on the stage as a body and a
// cabin, as the screen tests draw it.
void StandInModel(const CarData& car) {
  const std::string path = "Prefabs/" + car.modelId;
  if (engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [] {
    engine::GameObject* root = engine::GameObject::Create("StandInCar");
    root->AddComponent<CarModel>()->length = 4.4f;
    const struct {
      const char* name;
      engine::Vector3 at, size;
      engine::Color color;
    } blocks[] = {{"Body_Main", {0, 0.55f, 0}, {1.9f, 0.7f, 4.4f}, {0.85f, 0.1f, 0.1f, 1}},
                  {"Cabin", {0, 1.15f, -0.2f}, {1.6f, 0.5f, 2}, {0.15f, 0.17f, 0.22f, 1}}};
    for (const auto& block : blocks) {
      engine::GameObject* object = engine::GameObject::Create(block.name);
      object->transform().SetParent(&root->transform(), false);
      object->transform().SetLocalPosition(block.at);
      engine::MeshRenderer* renderer = object->AddComponent<engine::MeshRenderer>();
      renderer->SetLocalBounds(engine::Bounds::FromSize(engine::Vector3::Zero(), block.size));
      auto material = std::make_shared<engine::Material>(block.name, "Scene/Lit");
      material->SetColor(block.color);
      renderer->SetSharedMaterial(std::move(material));
    }
    return root;
  });
}

// Boots the game in a window and, with `garage`, opens the garage on a
// bought car; then times frames.
void RunMenuFrames(benchmark::State& state, bool garage, const char* shotName) {
  if (!DesktopWindow::DisplayAvailable()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  TempDataDir folder;
  DesktopWindow window;
  engine::WindowSettings settings;
  settings.sound = false;
  std::string why;
  if (!window.Open(settings, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  Engine::Reset();
  engine::Screen::SetResolution(1280, 720);
  setenv("DRAGSTRIP_DATA_DIR", folder.path().c_str(), 1);
  engine::Application::SetPersistentDataPath(folder.path());
  PrepareGame({});
  engine::SceneManager::LoadScene(kBootSceneName);
  auto frame = [&window] {
    window.PollEvents();
    Engine::Step();
    window.Present();
  };
  for (int i = 0; i < kBootFrameLimit && !Settled(); ++i) frame();
  if (Settled() && garage) {
    const std::vector<const CarData*> cars = CarManager::Instance().GetCarsByTier("1", false);
    if (!cars.empty()) {
      StandInModel(*cars.front());
      CarManager::Instance().BuyCar(cars.front()->id, true, 0, true);
    }
    MenuControl::instance->ShowPane(PaneType::Garage, true);
    for (int i = 0; i < kBootFrameLimit && !(Settled() && MenuControl::instance->paneStack.Peek()->type == PaneType::Garage); ++i)
      frame();
  }
  if (!Settled()) {
    state.SkipWithError("the menu never settled");
  } else {
    for (auto _ : state) frame();
    engine::Image shot;
    if (const char* shots = std::getenv("DRAGSTRIP_SHOTS"); shots && window.Screenshot(shot))
      engine::PngWriter::Write(std::string(shots) + "/" + shotName, shot);
  }
  window.Close();
  Engine::Reset();
}

void BM_MenuFrame(benchmark::State& state) { RunMenuFrames(state, false, "menu_bench.png"); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Iterations(kMenuFrames);

void BM_GarageFrame(benchmark::State& state) { RunMenuFrames(state, true, "garage_bench.png"); }
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->Iterations(kMenuFrames);

}  // namespace
