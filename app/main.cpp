// dragstrip: starts the engine, loads the boot scene (which runs the game's
// start-up and reports what it loaded) and runs frames until the game quits,
// the requested number of frames has run, or the game is told to stop
// (SIGINT, SIGTERM, SIGHUP), which quits as the game does: saving first.

#include <chrono>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "engine/engine.h"
#include "engine/assets/data_folder_lock.h"
#include "engine/assets/scene_manager.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) { interrupted = 1; }

// One-shot: a second signal while the game saves and quits ends it at once.
void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  // A closed terminal sends SIGHUP: the player's progress must not go with it.
  for (int stop : {SIGINT, SIGTERM, SIGHUP}) sigaction(stop, &action, nullptr);
  // Output to a reader that went away must not end the game before it saves.
  std::signal(SIGPIPE, SIG_IGN);
}

void PrintHelp() {
  std::puts(
      "usage: dragstrip [options]\n"
      "  --frames N      run N frames of 1/60 s as fast as possible, then quit\n"
      "                  (default: run in real time until the game quits or is interrupted)\n"
      "  --data-dir DIR  keep the game's files (the save, preferences, exports) in DIR\n"
      "                  (default: $DRAGSTRIP_DATA_DIR, else $XDG_DATA_HOME/dragstrip,\n"
      "                  else ~/.local/share/dragstrip)\n"
      "  --race          open the race scene once started, both cars driven by the AI\n"
      "  --help          show this text");
}

}  // namespace

int main(int argc, char** argv) {
  CatchStopSignals();
  long frames = -1;
  bool race = false;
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
    if (arg == "--race") {
      race = true;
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

  // Without a frame count the loop keeps real time, so an idle game does not spin a core.
  const bool realTime = frames < 0;
  PrepareGame({.report = true, .realTime = realTime, .race = race});
  if (race && !RaceSceneAvailable()) {
    OpenRace();
    return 4;
  }
  // The boot scene is built at the end of the first frame, like every load.
  engine::SceneManager::LoadScene(kBootSceneName);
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
