#include "engine/window/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/render/rich_text_label.h"
#include "engine/window/scene_painter.h"
#include "engine/window/sound_output.h"
#include "engine/window/window_input.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"

#if defined(__SANITIZE_ADDRESS__)
// The desktop's message bus library keeps a buffer for the life of the
// process; that is not ours to free.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" __attribute__((used)) const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine {
namespace {

constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Copies the picture's rows to a surface whose pixels are 32-bit words with
// red in bits 16..23 (what X11 windows mostly have), swapping red and blue a
// word at a time; SDL's general converter takes several times as long.
// False when the surface is some other format.
bool CopyAsWords(const Image& picture, int w, int h, SDL_Surface* surface) {
  const uint32_t format = surface->format->format;
  if (SDL_BYTEORDER != SDL_LIL_ENDIAN || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888))
    return false;
  static_assert(sizeof(ByteColor) == sizeof(uint32_t));
  for (int y = 0; y < h; ++y) {
    const ByteColor* from = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < w; ++x) {
      uint32_t word;  // bytes r, g, b, a: 0xAABBGGRR
      std::memcpy(&word, from + x, sizeof word);
      to[x] = (word & 0xFF00FF00u) | ((word & 0xFFu) << 16) | ((word >> 16) & 0xFFu);
    }
  }
  return true;
}

}  // namespace

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

bool DesktopWindow::Open(const WindowSettings& settings, std::string& why) {
  if (window) return true;
  // Touches arrive as fingers; a mouse made of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The picture is drawn in memory and copied to the window: no GPU context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The game handles its own interrupt signals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    why = SDL_GetError();
    return false;
  }
  // Without a display SDL falls back on drivers whose windows no one sees.
  // Asked for by name (SDL_VIDEODRIVER), they are what was wanted.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked || std::strstr(asked, driver) == nullptr) {
      why = std::string("no display was found (SDL offers only its invisible \"") + driver + "\" driver)";
      SDL_QuitSubSystem(kSubsystems);
      return false;
    }
  }
  window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::max(settings.width, 1), std::max(settings.height, 1), SDL_WINDOW_RESIZABLE);
  if (!window || !SDL_GetWindowSurface(window)) {
    why = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(kSubsystems);
    return false;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  Screen::SetResolution(w, h);
  text = std::make_unique<TextDrawer>(settings.fontFolder);
  scene = std::make_unique<ScenePainter>(text.get());
  // Rich text is laid out in the face that draws it.
  if (text->available())
    RichTextLabel::SetAdvanceMeasure(
        [drawer = text.get()](char32_t c, bool bold, bool italic) { return drawer->Advance(c, bold, italic); });
  input = std::make_unique<WindowInput>(settings.keys);
  sound = std::make_unique<SoundOutput>();
  if (settings.sound) sound->Open();
  // The game's keyboard takes what is typed while it is open.
  SDL_StartTextInput();
  // A desktop has no task switcher to hand the game to (and a display
  // without a window manager cannot even minimise): a game that sends itself
  // to the background ends, saving, as closing its window does.
  Lifecycle::SetBackgroundHandler([this] {
    if (window) Lifecycle::RequestQuit();
  });
  return true;
}

void DesktopWindow::Close() {
  if (!window) return;
  Lifecycle::SetBackgroundHandler(nullptr);
  RichTextLabel::SetAdvanceMeasure(nullptr);
  SDL_StopTextInput();
  sound.reset();
  input.reset();
  scene.reset();
  text.reset();
  SDL_DestroyWindow(window);
  window = nullptr;
  SDL_QuitSubSystem(kSubsystems);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void DesktopWindow::PollEvents() {
  if (!window) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      Screen::SetResolution(event.window.data1, event.window.data2);
    input->Handle(event);
  }
}

void DesktopWindow::Present() {
  if (!window) return;
  const Image& picture = scene->Paint();
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface) {
    const int w = std::min(surface->w, picture.width);
    const int h = std::min(surface->h, picture.height);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (!CopyAsWords(picture, w, h, surface))
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4,
                        surface->format->format, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
  }
  sound->Feed();
}

bool DesktopWindow::Screenshot(Image& out) const {
  if (!window) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  out = Image(surface->w, surface->h);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const int result = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                       surface->pitch, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // The window surface has no alpha of its own: the picture is opaque.
  for (ByteColor& c : out.pixels) c.a = 255;
  return result == 0;
}

uint32_t DesktopWindow::windowId() const { return window ? SDL_GetWindowID(window) : 0; }

bool DesktopWindow::soundOn() const { return sound && sound->isOpen(); }

}  // namespace engine
