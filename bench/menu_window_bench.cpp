// Time to run one frame of the main screen at 1280x720: the game booted over
// its packaged content through the loading scene into the menu, the main
// screen under the top info bar settled. BM_MenuFrame is one turn of the
// game's loop in the window (window events, the game's step, the picture and
// its copy to the window); it needs a display (run it under xvfb-run).
// Run from the repository, where the packaged content is found.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/assets/scene_manager.h"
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

void BM_MenuFrame(benchmark::State& state) {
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
  if (!Settled()) {
    state.SkipWithError("the menu never settled");
  } else {
    for (auto _ : state) frame();
    engine::Image shot;
    if (const char* shots = std::getenv("DRAGSTRIP_SHOTS"); shots && window.Screenshot(shot))
      engine::PngWriter::Write(std::string(shots) + "/menu_bench.png", shot);
  }
  window.Close();
  Engine::Reset();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Iterations(kMenuFrames);

}  // namespace
