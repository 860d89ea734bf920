#pragma once
// Frame-rate readouts: the average rate over the last `frequency` seconds of
// game time, in fixed-point text and a colour (green from 30 frames a second,
// yellow above 10, red at 10 and below). A frame that takes no game time (the
// game paused) adds nothing to the average, and a period without frames keeps
// the last text, so no readout ever shows a rate it did not measure.

#include <optional>
#include <string>

#include "devtools/development_build.h"
#include "engine/input/gui.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"

namespace engine {
class TextLabel;
}

// What both readouts share: the per-frame sum and the periodic update.
class FrameRateDisplay : public engine::Behaviour {
 public:
  bool updateColor = true;
  float frequency = 0.5f;  // seconds of game time between updates
  int nbDecimal = 1;       // kept within 0..10 when shown
  float accumulatedRate = 0;
  int frameCount = 0;
  engine::Color rateColor = engine::Color::White();
  std::string rateText;

  static engine::Color ColorForRate(float rate);

 protected:
  void Start() override;
  // After each update of rateText and rateColor.
  virtual void Show() {}

 private:
  void Update() override;
  engine::Routine FPS();
  void Publish();
};

// In a draggable GUI window.
class HUDFPS : public FrameRateDisplay {
 public:
  engine::Rect startRect{10, 10, 75, 50};  // follows the window when it is dragged
  bool allowDrag = true;
  std::optional<engine::GUITextStyle> labelStyle;  // made on the first pass

 private:
  void OnGUI() override;
};

// In a 3D text label of the scene.
class TextFPS : public FrameRateDisplay {
 public:
  engine::Ref<engine::TextLabel> display;

 protected:
  void Show() override;
};
