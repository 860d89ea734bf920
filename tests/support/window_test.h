#pragma once
// The screen tests' window: a real desktop window that the test drives frame
// by frame, feeds with the mouse and keys a person would use, and
// photographs. DRAGSTRIP_SHOTS names a folder to keep the pictures in.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/window/image.h"
#include "engine/render/screen.h"
#include "engine/window/desktop_window.h"
#include "engine/window/key_map.h"
#include "engine/window/png_writer.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

class WindowTest : public EngineTest {
 protected:
  // Skips the test where there is no display; `shotPrefix` leads the names
  // of the pictures kept.
  void OpenWindow(std::string shotPrefix) {
    if (!engine::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display: run under xvfb-run";
    prefix = std::move(shotPrefix);
    engine::WindowSettings settings;
    settings.sound = false;
    std::string why;
    ASSERT_TRUE(window.Open(settings, why)) << why;
  }
  void TearDown() override {
    window.Close();
    EngineTest::TearDown();
  }

  // One turn of the game's loop: window events, a step, the picture.
  void Frame() {
    Step();
    Draw();
  }
  // The picture is a function of the state alone (each one drawn afresh), so
  // a run of frames draws only its last: the window then shows what it would
  // have shown had every frame been drawn, at a fraction of the cost.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
    if (count > 0) Draw();
  }
  template <class Condition>
  bool FramesUntil(Condition done, int limit) {
    int stepped = 0;
    for (; stepped < limit && !done(); ++stepped) Step();
    if (stepped > 0) Draw();
    return done();
  }

  // The picture of the state now: drawn first when frames went undrawn since
  // (a shot taken while frames run, say).
  engine::Image Shot(const char* name) {
    if (!drawn) Draw();
    engine::Image shot;
    EXPECT_TRUE(window.Screenshot(shot));
    if (const char* folder = std::getenv("DRAGSTRIP_SHOTS"))
      engine::PngWriter::Write(std::string(folder) + "/" + prefix + name + ".png", shot);
    return shot;
  }
  static engine::ByteColor At(const engine::Image& shot, int x, int y) {
    return shot.at(std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
  }
  static engine::ByteColor Centre(const engine::Image& shot) { return shot.at(shot.width / 2, shot.height / 2); }
  static bool Same(engine::ByteColor a, engine::ByteColor b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

  // The window pixel (from the top-left) a camera shows a world point at.
  static void PointOf(const engine::Camera& camera, engine::Vector3 world, int& x, int& y) {
    const engine::Vector3 screen = camera.WorldToScreen(world);
    x = static_cast<int>(screen.x);
    y = engine::Screen::height() - 1 - static_cast<int>(screen.y);
  }
  // The shot's pixel where the camera shows the named object, off its centre
  // by `offset` world units (clear of its label, say).
  static engine::ByteColor PixelOf(const engine::Image& shot, const engine::Camera& camera,
                                   const std::string& objectName, engine::Vector3 offset = {}) {
    const engine::GameObject* object = engine::GameObject::Find(objectName);
    EXPECT_TRUE(object) << objectName;
    if (!object) return {};
    int x = 0, y = 0;
    PointOf(camera, object->transform().position() + offset, x, y);
    return At(shot, x, y);
  }
  // The window pixel where the touch target of the named object is pressed.
  static void TouchPoint(const std::string& name, int& x, int& y) {
    engine::Vector2 screen;
    std::string why;
    ASSERT_TRUE(engine::KeyMap::TouchPoint(name, screen, why)) << why;
    x = static_cast<int>(screen.x);
    y = engine::Screen::height() - 1 - static_cast<int>(screen.y);
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Mouse(bool down, int x, int y) {
    SDL_Event click{};
    click.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    click.button.windowID = window.windowId();
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    click.button.clicks = 1;
    click.button.x = x;
    click.button.y = y;
    Push(click);
  }
  void MouseMove(int x, int y) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = window.windowId();
    motion.motion.state = SDL_BUTTON_LMASK;
    motion.motion.x = x;
    motion.motion.y = y;
    Push(motion);
  }
  // The left button pressed and released at a window pixel, two frames each.
  void Click(int x, int y) {
    for (bool down : {true, false}) {
      Mouse(down, x, y);
      Frames(2);
    }
  }
  // A click where the named object's touch target is.
  void ClickNamed(const std::string& name) {
    int x = 0, y = 0;
    TouchPoint(name, x, y);
    Click(x, y);
  }
  // A key pressed and released, and characters typed, as the desktop sends them.
  static void Key(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      Push(e);
    }
  }
  static void Type(const char* characters) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, characters, sizeof(e.text.text) - 1);
    Push(e);
  }
  // Escape down and up, with `framesAfter` frames after the release.
  void BackKey(int framesAfter = 1) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = window.windowId();
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    Frames(2);
    key.type = SDL_KEYUP;
    Push(key);
    Frames(framesAfter);
  }

  engine::DesktopWindow window;
  std::string prefix;

 protected:
  // A frame of the game's loop without its picture.
  void Step() {
    window.PollEvents();
    engine::Engine::Step();
    drawn = false;
  }
  void Draw() {
    window.Present();
    drawn = true;
  }

 private:
  bool drawn = true;
};
