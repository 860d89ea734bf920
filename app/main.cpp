// dragstrip: starts the engine, loads the boot scene and runs frames until the
// game quits or the requested number of frames has run.

#include <chrono>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "app/boot_scene.h"
#include "engine/engine.h"
#include "engine/assets/data_folder_lock.h"
#include "engine/assets/scene_manager.h"
#include "map/race_loader.h"
#include "race/game_carrier_scene.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) { interrupted = 1; }

void PrintHelp() {
  std::puts(
      "usage: dragstrip [options]\n"
      "  --frames N      run N frames of 1/60 s as fast as possible, then quit\n"
      "                  (default: run in real time until the game quits or is interrupted)\n"
      "  --data-dir DIR  keep the game's files (preferences, exports) in DIR\n"
      "                  (default: $DRAGSTRIP_DATA_DIR, else $XDG_DATA_HOME/dragstrip,\n"
      "                  else ~/.local/share/dragstrip)\n"
      "  --help          show this text");
}

}  // namespace

int main(int argc, char** argv) {
  long frames = -1;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    }
    if (arg == "--frames" && i + 1 < argc) {
      std::string_view value = argv[++i];
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (ec != std::errc() || ptr != value.data() + value.size() || frames < 0) {
        std::fprintf(stderr, "dragstrip: --frames wants a whole number, not '%s'\n", argv[i]);
        return 2;
      }
      continue;
    }
    if (arg == "--data-dir") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fputs("dragstrip: --data-dir wants a folder\n", stderr);
        return 2;
      }
      engine::Application::SetPersistentDataPath(argv[++i]);
      continue;
    }
    std::fprintf(stderr, "dragstrip: unknown option '%s' (see --help)\n", argv[i]);
    return 2;
  }

  // Held until the process ends: a second game on this folder would lose
  // one of the two games' progress.
  engine::DataFolderLock folderLock;
  std::string why;
  if (!folderLock.Acquire(engine::Application::persistentDataPath(), why)) {
    std::fprintf(stderr, "dragstrip: %s\n", why.c_str());
    return 3;
  }

  // The boot scene is built at the end of the first frame, like every load.
  RegisterBootScene();
  RegisterGameCarrierScene();
  RaceLoader::Install();
  engine::SceneManager::LoadScene(kBootSceneName);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Without a frame count the loop keeps real time, so an idle game does not spin a core.
  const bool realTime = frames < 0;
  const auto frameLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(engine::Engine::kFixedStep));
  auto nextFrame = std::chrono::steady_clock::now();
  for (long frame = 0; (frames < 0 || frame < frames) && !engine::Engine::HasQuit(); ++frame) {
    if (interrupted) engine::Engine::RequestQuit();
    engine::Engine::Step(engine::Engine::kFixedStep);
    if (realTime) {
      nextFrame += frameLength;
      std::this_thread::sleep_until(nextFrame);
    }
  }
  engine::Engine::Quit();
  return 0;
}
