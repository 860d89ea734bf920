// Time to run one frame of the real race at 1280x720: the game booted over
// its packaged content, the race scene "Game_Carrier" loaded and both cars
// launched by the AI, then the first ten seconds of the drive. BM_RaceFrame is
// one turn of the game's loop in the window (window events, the game's step,
// the picture and its copy to the window); it needs a display (run it under
// xvfb-run). BM_RaceStepAndPicture is the step and the picture drawn off
// screen, BM_RaceStep the game's step alone, both headless.
// Run from the repository, where the packaged content is found.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/race_window_driver.h"
#include "engine/engine.h"
#include "engine/window/desktop_window.h"
#include "engine/window/png_writer.h"
#include "engine/window/scene_painter.h"
#include "engine/window/text_drawer.h"
#include "support/temp_data_dir.h"

namespace {

using engine::DesktopWindow;
using engine::Engine;
using race_window::RaceDriver;

// Ten seconds of racing: the launch, the shifts and the chase, short of the line.
constexpr int kRaceFrames = 600;

// A new player's game on a folder of its own, in the race; false when it
// does not get there.
bool IntoTheRace(RaceDriver& driver, TempDataDir& folder, benchmark::State& state) {
  Engine::Reset();
  // The window's size; a reset leaves the screen at it too.
  engine::Screen::SetResolution(1280, 720);
  setenv("DRAGSTRIP_DATA_DIR", folder.path().c_str(), 1);
  engine::Application::SetPersistentDataPath(folder.path());
  std::string why;
  if (!driver.BootIntoRace(why)) {
    state.SkipWithError(why.c_str());
    return false;
  }
  RaceDriver::StartWithAI();
  return true;
}

void BM_RaceFrame(benchmark::State& state) {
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
  RaceDriver driver(&window);
  if (IntoTheRace(driver, folder, state)) {
    for (auto _ : state) driver.Frame();
    // A look at what was measured.
    engine::Image shot;
    if (const char* shots = std::getenv("DRAGSTRIP_SHOTS"); shots && window.Screenshot(shot))
      engine::PngWriter::Write(std::string(shots) + "/race_bench.png", shot);
  }
  window.Close();
  Engine::Reset();
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->Iterations(kRaceFrames);

void BM_RaceStepAndPicture(benchmark::State& state) {
  TempDataDir folder;
  RaceDriver driver;
  if (IntoTheRace(driver, folder, state)) {
    engine::TextDrawer text;
    engine::ScenePainter painter(&text);
    for (auto _ : state) {
      driver.Frame();
      benchmark::DoNotOptimize(painter.Paint().pixels.data());
    }
  }
  Engine::Reset();
}
BENCHMARK(BM_RaceStepAndPicture)->Unit(benchmark::kMillisecond)->Iterations(kRaceFrames);

void BM_RaceStep(benchmark::State& state) {
  TempDataDir folder;
  RaceDriver driver;
  if (IntoTheRace(driver, folder, state))
    for (auto _ : state) driver.Frame();
  Engine::Reset();
}
BENCHMARK(BM_RaceStep)->Unit(benchmark::kMillisecond)->Iterations(kRaceFrames);

}  // namespace
