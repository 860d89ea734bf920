#pragma once
// The desktop front end: a window that shows what the engine's presentation
// state shows (ScenePainter), turns the mouse, touches and keys into the
// engine's input (WindowInput) and plays the engine sound (SoundOutput).
// The frame loop calls PollEvents before each Engine::Step and Present after
// it. The screen's size follows the window's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/window/image.h"
#include "engine/window/key_map.h"
#include "engine/window/text_drawer.h"

struct SDL_Window;

namespace engine {

class ScenePainter;
class SoundOutput;
class WindowInput;

struct WindowSettings {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  std::string title = "dragstrip";
  std::vector<KeyBinding> keys = KeyMap::Default();
  bool sound = true;
  std::string fontFolder = TextDrawer::kFontFolder;
};

class DesktopWindow {
 public:
  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // A display to open a window on: DISPLAY or WAYLAND_DISPLAY is set.
  static bool DisplayAvailable();

  // False, with the reason in why, when no window opens, or only one of
  // SDL's invisible drivers would (no display reached) unless SDL_VIDEODRIVER
  // asks for it.
  bool Open(const WindowSettings& settings, std::string& why);
  void Close();
  bool isOpen() const { return window != nullptr; }

  // Before each step: the window's events into the engine's input.
  void PollEvents();
  // After each step: draws the frame into the window and feeds the sound.
  void Present();
  // What the window shows now, read back from it.
  bool Screenshot(Image& out) const;

  uint32_t windowId() const;
  ScenePainter& painter() { return *scene; }
  bool soundOn() const;

 private:
  SDL_Window* window = nullptr;
  std::unique_ptr<TextDrawer> text;
  std::unique_ptr<ScenePainter> scene;
  std::unique_ptr<WindowInput> input;
  std::unique_ptr<SoundOutput> sound;
};

}  // namespace engine
