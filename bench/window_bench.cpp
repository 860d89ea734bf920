// Time to draw one frame of a race-sized scene at 1280x720: a chase camera
// over a road with two cars, start and finish lines and scenery, and a HUD
// camera with a tachometer of sprites, a turning needle, text labels, a
// rich-text label and a particle system. BM_WindowFrame is what the game's
// loop does in a window (events, engine step, picture, copy to the window);
// it needs a display (run it under xvfb-run). BM_PaintOffScreen is the
// picture alone.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_label.h"
#include "engine/window/desktop_window.h"
#include "engine/window/png_writer.h"
#include "engine/window/scene_painter.h"
#include "engine/window/text_drawer.h"
#include "engine/world/time.h"
#include "engine/window/window_test_scene.h"

namespace {

using namespace engine;
using namespace window_test;

// The chase camera masks this layer out and the HUD camera draws nothing else, so an object given
// it shows in one picture only. A new HUD object must have its layer set, as the labels below do.
constexpr int kHudLayer = 5;

class Drive : public Behaviour {
 protected:
  // Scaling by the frame's time makes the speed 20 units a second at whatever frame rate. Both
  // cars carry this, so they stay level while they draw away from the chase camera, which nothing
  // here moves.
  void Update() override { transform().Translate({0, 0, 20 * Time::deltaTime()}); }
};

class Needle : public Behaviour {
 protected:
  void Update() override {
    // The remainder runs from 0 up to 2 seconds and is halved to a fraction, so the needle sweeps
    // from 120 towards -120 degrees and then jumps back. At 0.5 s the fraction is 0.25 and the
    // angle 60.
    transform().SetLocalEulerAngles({0, 0, 120 - 240 * static_cast<float>(std::fmod(Time::time(), 2.0) / 2)});
  }
};

// Starts from a reset engine, so nothing of an earlier run stays in the scene, and leaves the
// final reset to the caller.
void BuildRace() {
  Engine::Reset();
  Screen::SetResolution(1280, 720);
  Camera* chase = MakeCamera("Chase", {0, 2.5f, -9}, false, 0, {0.45f, 0.65f, 0.9f, 1});
  chase->SetCullingMask(~(1 << kHudLayer));
  // Must reach past the last building, at z = 59 * 7 = 413, seen from z = -9.
  chase->SetFarClipPlane(600);
  MakeBox("Road", {0, 0, 200}, {14, 0.2f, 420}, Color::Gray());
  MakeBox("Start", {0, 0.11f, 0}, {14, 0.02f, 1}, Color::White());
  MakeBox("Finish", {0, 0.11f, 402}, {14, 0.02f, 1}, Color::White());
  MakeBox("Player", {-2.5f, 0.8f, 0}, {2, 1.2f, 4.4f}, Color::Red())->gameObject().AddComponent<Drive>();
  MakeBox("Opponent", {2.5f, 0.8f, 0}, {2, 1.2f, 4.4f}, Color::Blue())->gameObject().AddComponent<Drive>();
  // Odd numbers stand on the right, even on the left, with differing offsets, heights and shades.
  // Number 7 stands at x = 14 + 2 * 3 = 20, z = 49, and is 8 + 1 * 4 = 12 high.
  for (int i = 0; i < 60; ++i) {
    const float side = i % 2 ? 1.0f : -1.0f;
    MakeBox("Building", {side * (14 + (i % 5) * 3.0f), 4, static_cast<float>(i) * 7}, {5, 8 + (i % 3) * 4.0f, 5},
            {0.5f + (i % 4) * 0.1f, 0.45f, 0.4f, 1});
  }

  // Clearing depth alone keeps the chase camera's colours, so the HUD lies over the road.
  Camera* hud = MakeCamera("Hud", {0, 0, -10}, true, 1, Color::Black(), CameraClear::DepthOnly);
  hud->SetCullingMask(1 << kHudLayer);
  hud->SetEventMask(1 << kHudLayer);
  for (int i = 0; i < 24; ++i) {
    // Ticks go clockwise in steps of 10 degrees, from 210 for the first to -20 for the last; the
    // last five, 19 to 23, are red.
    const float angle = (210 - i * 10.0f) * 3.14159265f / 180;
    MakeSprite("Tick", {4.5f + 1.6f * std::cos(angle), -2.2f + 1.6f * std::sin(angle), 0}, {0.12f, 0.3f},
               i > 18 ? Color::Red() : Color::White(), nullptr, kHudLayer);
  }
  // The HUD camera looks from z = -10, so the dial at 0.1 lies behind the ticks at 0 and the
  // needle at -0.1 in front.
  MakeSprite("Dial", {4.5f, -2.2f, 0.1f}, {3.6f, 3.6f}, {0, 0, 0, 0.6f}, nullptr, kHudLayer);
  MakeSprite("Needle", {4.5f, -2.2f, -0.1f}, {0.08f, 1.5f}, Color::Yellow(), nullptr, kHudLayer)
      ->gameObject()
      .AddComponent<Needle>();
  // The first letter of the name picks the place: T at -7, G at 7.5, anything else at -4.5.
  for (const char* name : {"ThrottleButton", "GearUpButton", "NitroButton"})
    MakeSprite(name, {name[0] == 'T' ? -7.0f : name[0] == 'G' ? 7.5f : -4.5f, -3.8f, 0}, {1.8f, 1.2f},
               {0.2f, 0.8f, 0.3f, 0.9f}, nullptr, kHudLayer);
  const char* texts[] = {"12.345", "2nd", "MPH 88", "PERFECT", "NITRO", "1/4 mile"};
  for (int i = 0; i < 6; ++i) {
    GameObject* object = GameObject::Create("Label");
    object->layer = kHudLayer;
    object->transform().SetPosition({-8 + i * 3.0f, 4.2f, 0});
    auto* label = object->AddComponent<TextLabel>();
    label->SetText(texts[i]);
    label->SetFontSize(5);
    label->SetAnchor(TextPivot::Center);
  }
  GameObject* cash = GameObject::Create("Cash");
  cash->layer = kHudLayer;
  cash->transform().SetPosition({0, 3, 0});
  // Brings the 400 by 50 text rectangle down to 8 by 1 world units.
  cash->transform().SetLocalScale({0.02f, 0.02f, 0.02f});
  auto* rich = cash->AddComponent<RichTextLabel>();
  rich->SetText("<color=#FFD000>$</color> 12,500");
  rich->SetRectSize({400, 50});
  rich->SetAlignment(TextAlignment::Center);
  GameObject* smoke = GameObject::Create("Smoke");
  smoke->transform().SetPosition({-2.5f, 0.3f, -2});
  auto* system = smoke->AddComponent<ParticleSystem>();
  // With a lifetime of 1, this rate settles at about 200 live particles, which sets the smoke's
  // share of the cost.
  system->emission().ratePerSecond = 200;
  system->settings().startLifetime = 1;
  system->settings().startSize = 0.3f;
  system->settings().startColor = {0.8f, 0.8f, 0.8f, 0.5f};
  // Runs the scene ahead of any timing, so the smoke is already there in the first measured frame.
  Engine::Run(60);
}

void BM_WindowFrame(benchmark::State& state) {
  if (!DesktopWindow::DisplayAvailable()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  BuildRace();
  DesktopWindow window;
  WindowSettings settings;
  settings.sound = false;
  std::string why;
  if (!window.Open(settings, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    window.PollEvents();
    Engine::Step();
    window.Present();
  }
  window.Close();
  Engine::Reset();
}
// With no fixed iteration count the library may call the function several times while it picks
// one; each call builds the race again.
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

void BM_PaintOffScreen(benchmark::State& state) {
  BuildRace();
  TextDrawer text;
  ScenePainter painter(&text);
  // The engine is not stepped here, so each pass paints the same moment. DoNotOptimize keeps the
  // compiler from dropping a result nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(painter.Paint().pixels.data());
  // A look at what was measured.
  if (const char* folder = std::getenv("DRAGSTRIP_SHOTS"))
    PngWriter::Write(std::string(folder) + "/window_bench.png", painter.picture());
  Engine::Reset();
}
BENCHMARK(BM_PaintOffScreen)->Unit(benchmark::kMillisecond);

}  // namespace
