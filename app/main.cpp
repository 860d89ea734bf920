// dragstrip: starts the engine, loads the boot scene (which hands on to the
// loading scene, where the game starts up and loads the menu, and reports
// what it loaded) and runs frames until the game quits,
// the requested number of frames has run, or the game is told to stop
// (SIGINT, SIGTERM, SIGHUP), which quits as the game does: saving first. In a
// window when there is a display, else headless.

#include <chrono>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/boot_scene.h"
#include "app/game_boot.h"
#include "content/game_data.h"
#include "engine/engine.h"
#include "engine/assets/resources.h"
#include "engine/assets/data_folder_lock.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/screen.h"
#include "engine/window/desktop_window.h"
#include "engine/window/png_writer.h"
#include "engine/window/scene_painter.h"
#include "engine/window/text_drawer.h"
#include "platform/network/curl_fetch.h"
#include "platform/desktop_language.h"
#include "platform/stand_in_device_facts.h"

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
      "  --window        show the game in a window (default when DISPLAY or WAYLAND_DISPLAY is set;\n"
      "                  without a display it says so and runs headless)\n"
      "  --headless      run without a window, sound or picture (default without a display)\n"
      "  --frames N      run N frames of 1/60 s as fast as possible, then quit\n"
      "                  (default: run in real time until the game quits or is interrupted)\n"
      "  --screenshot FILE.png\n"
      "                  write the last of the --frames N frames as a PNG picture (headless,\n"
      "                  the same picture is drawn off screen)\n"
      "  --size WxH      window and screen size in pixels (default 1280x720, at most 7680x4320)\n"
      "  --data-dir DIR  keep the game's files (the save, preferences, exports) in DIR\n"
      "                  (default: $DRAGSTRIP_DATA_DIR, else $XDG_DATA_HOME/dragstrip,\n"
      "                  else ~/.local/share/dragstrip)\n"
      "  --race          open the race scene once started, both cars driven by the AI\n"
      "  --downloads     download https addresses with a real HTTP client (default: off, the game\n"
      "                  runs as a phone without network and every download fails)\n"
      "  --help          show this text\n"
      "\n"
      "The texts are in the locale's language (LC_ALL, LC_MESSAGES or LANG, such as LANG=de_DE.UTF-8)\n"
      "when the game has it, else in English; the options screen switches between it and English.\n"
      "\n"
      "In the window the mouse is a finger on the screen, and these keys press the race's buttons:");
  std::fputs(engine::KeyMap::HelpText(engine::KeyMap::Default()).c_str(), stdout);
}

bool ParseWhole(std::string_view value, long& out) {
  auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
  return ec == std::errc() && ptr == value.data() + value.size();
}

// The largest screen the game draws for; a picture of it is about 130 MB.
constexpr long kMaxWidth = 7680;
constexpr long kMaxHeight = 4320;

bool ParseSize(std::string_view value, int& width, int& height) {
  const size_t x = value.find('x');
  long w = 0, h = 0;
  if (x == std::string_view::npos || !ParseWhole(value.substr(0, x), w) || !ParseWhole(value.substr(x + 1), h))
    return false;
  if (w < 1 || h < 1 || w > kMaxWidth || h > kMaxHeight) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The value of an option that wants one: the next word, unless it is
// missing, empty or itself an option.
const char* ValueOf(int argc, char** argv, int i) {
  if (i + 1 >= argc) return nullptr;
  const char* value = argv[i + 1];
  if (value[0] == '\0' || std::string_view(value).starts_with("--")) return nullptr;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  CatchStopSignals();
  long frames = -1;
  bool race = false;
  bool downloads = false;
  enum class Mode { Default, Window, Headless } mode = Mode::Default;
  std::string screenshot;
  engine::WindowSettings settings;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    }
    if (arg == "--frames" && i + 1 < argc) {
      if (!ParseWhole(argv[++i], frames) || frames < 0) {
        std::fprintf(stderr, "dragstrip: --frames wants a whole number, not '%s'\n", argv[i]);
        return 2;
      }
      continue;
    }
    if (arg == "--window" || arg == "--headless") {
      mode = arg == "--window" ? Mode::Window : Mode::Headless;
      continue;
    }
    if (arg == "--screenshot") {
      const char* value = ValueOf(argc, argv, i);
      if (!value) {
        std::fputs("dragstrip: --screenshot wants a file name\n", stderr);
        return 2;
      }
      screenshot = value;
      ++i;
      continue;
    }
    if (arg == "--size") {
      if (i + 1 >= argc || !ParseSize(argv[i + 1], settings.width, settings.height)) {
        std::fputs("dragstrip: --size wants WIDTHxHEIGHT in pixels, such as 1280x720, at most 7680x4320\n", stderr);
        return 2;
      }
      ++i;
      continue;
    }
    if (arg == "--race") {
      race = true;
      continue;
    }
    if (arg == "--downloads") {
      downloads = true;
      continue;
    }
    if (arg == "--data-dir") {
      const char* value = ValueOf(argc, argv, i);
      if (!value) {
        std::fputs("dragstrip: --data-dir wants a folder\n", stderr);
        return 2;
      }
      engine::Application::SetPersistentDataPath(value);
      ++i;
      continue;
    }
    std::fprintf(stderr, "dragstrip: unknown option '%s' (see --help)\n", argv[i]);
    return 2;
  }
  if (!screenshot.empty() && frames < 1) {
    std::fputs("dragstrip: --screenshot needs --frames N (N at least 1)\n", stderr);
    return 2;
  }

  // Without its content the game would open an empty world with no race.
  if (const std::optional<std::string> missing =
          engine::Resources::MissingContent(GameData::InternalResourceDataFilePath)) {
    std::fprintf(stderr, "dragstrip: %s\n", missing->c_str());
    return 5;
  }

  // Held until the process ends: a second game on this folder would lose
  // one of the two games' progress.
  engine::DataFolderLock folderLock;
  std::string why;
  if (!folderLock.Acquire(engine::Application::persistentDataPath(), why)) {
    std::fprintf(stderr, "dragstrip: %s\n", why.c_str());
    return 3;
  }

  engine::DesktopWindow window;
  if (mode != Mode::Headless && !engine::DesktopWindow::DisplayAvailable()) {
    std::fputs(mode == Mode::Window
                   ? "dragstrip: --window, but no display was found (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "running headless\n"
                   : "dragstrip: no display (DISPLAY and WAYLAND_DISPLAY are not set); running headless\n",
               stderr);
    if (!race)
      std::fputs("dragstrip: to watch a race, add --race (its result is printed here), "
                 "or start the game on a desktop to see it in a window\n",
                 stderr);
  } else if (mode != Mode::Headless) {
    if (!window.Open(settings, why))
      std::fprintf(stderr, "dragstrip: no window opens (%s); running headless\n", why.c_str());
  }
  if (!window.isOpen()) engine::Screen::SetResolution(settings.width, settings.height);

  // The texts follow the desktop's language; the options can force English.
  platform::StandInDeviceFacts::Install().language = platform::DesktopLanguage();
  if (downloads) platform::ImageFetch::Install(std::make_unique<platform::CurlFetch>());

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
  engine::Image lastPicture;
  for (long frame = 0; (frames < 0 || frame < frames) && !engine::Engine::HasQuit(); ++frame) {
    if (interrupted) engine::Engine::RequestQuit();
    window.PollEvents();
    engine::Engine::Step(engine::Engine::kFixedStep);
    window.Present();
    if (!screenshot.empty() && frame == frames - 1 && !engine::Engine::HasQuit()) {
      if (window.isOpen()) {
        window.Screenshot(lastPicture);
      } else {
        engine::TextDrawer text;
        engine::ScenePainter offScreen(&text);
        lastPicture = offScreen.Paint();
      }
    }
    if (realTime) {
      nextFrame += frameLength;
      std::this_thread::sleep_until(nextFrame);
    }
  }
  // A quit from the window (or anywhere) has already run; this one is for the
  // frame count running out or an interrupt, and saves as every quit does.
  engine::Engine::Quit();
  window.Close();
  const bool unsaved = engine::Preferences::QuitLeftChangesUnsaved();
  if (unsaved)
    std::fputs("dragstrip: this session's changes were not saved (see the log above); they are lost\n", stderr);
  if (ContentMissing()) return 5;
  if (unsaved) return 6;
  if (!screenshot.empty()) {
    if (lastPicture.empty()) {
      std::fprintf(stderr, "dragstrip: the game quit before frame %ld; no screenshot\n", frames);
      return 4;
    }
    if (!engine::PngWriter::Write(screenshot, lastPicture)) return 4;
  }
  return 0;
}
