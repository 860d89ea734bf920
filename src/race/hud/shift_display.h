#pragma once
// The banner that sweeps across the HUD after every shift: it arrives from
// the right, drifts, and leaves to the left (three seconds with the
// defaults). A new shift cuts the running banner off. It keeps which banner
// plays and how many of each have played, so a race can be watched grading
// its shifts.

#include <cstdint>

#include "engine/animation/tween_sequence.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class ShiftDisplay : public engine::Behaviour {
 public:
  enum class Banner { None, Early, Perfect, Late };

  // The banner motion, in the banner's local X.
  struct TweenParams {
    float startX = 1000;
    float initialMoveTargetX = 100;
    float initialMoveTime = 1;
    float slowMoveTargetX = -100;
    float slowMoveTime = 1;
    float endMoveTime = 1;
  };

  struct ShiftDisplayData {
    engine::Ref<engine::Transform> group;
    engine::SequencePtr seq;
    engine::Vector3 initialScale{1, 1, 1};
  };

  void PlayEarly() { Play(Banner::Early); }
  void PlayPerfect() { Play(Banner::Perfect); }
  void PlayLate() { Play(Banner::Late); }

  TweenParams tweenParams;
  ShiftDisplayData early;
  ShiftDisplayData perfect;
  ShiftDisplayData late;

  Banner playing = Banner::None;
  int32_t earlyCount = 0;
  int32_t perfectCount = 0;
  int32_t lateCount = 0;

 protected:
  void Start() override;

 private:
  void Play(Banner banner);
  // Each banner's rest scale taken and the banner reset, once.
  void SetUp();
  void Reset(ShiftDisplayData& data);
  void Sweep(ShiftDisplayData& data);
  ShiftDisplayData* DataOf(Banner banner);
  bool setUp = false;
};
