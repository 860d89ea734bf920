/*
 * Turns frame times into a readout. Update adds each frame's rate to a running sum, the FPS
 * routine calls Publish once per period, and Publish makes text and colour from the average, calls
 * Show and starts the sums over. TextFPS overrides Show to fill its label, while HUDFPS reads the
 * stored text and colour whenever its window is drawn.
 */
#include "devtools/test_scene/fps_displays.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/screen.h"
#include "engine/render/text_label.h"
#include "engine/world/time.h"

// Like a traffic light: the worst rates are red and yellow warns between.
engine::Color FrameRateDisplay::ColorForRate(float rate) {
  if (rate >= 30) return engine::Color::Green();
  if (rate > 10) return engine::Color::Yellow();
  return engine::Color::Red();
}

void FrameRateDisplay::Start() { StartRoutine(FPS()); }

void FrameRateDisplay::Update() {
  const float frameTime = engine::Time::deltaTime();
  // Written as a negation so that NaN is skipped along with zero.
  if (!(frameTime > 0)) return;
  // The time scale cancels out of the game time: at half speed 0.5 / 0.01 s gives 50 frames a
  // second.
  accumulatedRate += engine::Time::timeScale() / frameTime;
  ++frameCount;
}

engine::Routine FrameRateDisplay::FPS() {
  for (;;) {
    Publish();
    co_await engine::WaitSeconds(frequency);
  }
}

void FrameRateDisplay::Publish() {
  if (frameCount > 0) {
    const float rate = accumulatedRate / static_cast<float>(frameCount);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(nbDecimal, 0, 10), static_cast<double>(rate));
    rateText = text;
    rateColor = ColorForRate(rate);
    Show();
  }
  accumulatedRate = 0;
  frameCount = 0;
}

void HUDFPS::OnGUI() {
  if (!labelStyle) {
    // A copy of the theme's label style, so the changes below leave the theme alone.
    labelStyle = engine::GUI::theme().label;
    labelStyle->textColor = engine::Color::White();
    labelStyle->alignment = engine::TextPivot::Center;
  }
  // The tint is for this window only, not for the overlays drawn after it.
  const engine::Color before = engine::GUI::color();
  engine::GUI::SetColor(updateColor ? rateColor : engine::Color::White());
  startRect = engine::GUI::Window(
      0, startRect,
      [this](int) {
        engine::GUI::Label({0, 0, startRect.width, startRect.height}, rateText + " FPS", *labelStyle);
        if (allowDrag)
          engine::GUI::DragWindow(
              {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
      },
      "");
  engine::GUI::SetColor(before);
}

void TextFPS::Show() {
  if (!display) return;
  display->SetText(rateText + " FPS");
  display->SetColor(rateColor);
}
