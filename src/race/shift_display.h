#pragma once
// The banner that sweeps across the HUD after every shift. Headless it keeps
// which banner plays and how many of each have played, so a race can be
// watched grading its shifts; the sweep itself joins it with the banner art.

#include <cstdint>

#include "engine/world/component.h"

class ShiftDisplay : public engine::Behaviour {
 public:
  enum class Banner { None, Early, Perfect, Late };

  void PlayEarly() { Play(Banner::Early); }
  void PlayPerfect() { Play(Banner::Perfect); }
  void PlayLate() { Play(Banner::Late); }

  // A new banner cuts the running one off.
  Banner playing = Banner::None;
  int32_t earlyCount = 0;
  int32_t perfectCount = 0;
  int32_t lateCount = 0;

 private:
  void Play(Banner banner);
};
