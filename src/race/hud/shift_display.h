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
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace engine {
class ParticleSystem;
class SpriteDisplay;
}  // namespace engine

class ShiftDisplay : public engine::Behaviour {
 public:
  CALLABLE_METHODS(ShiftDisplay, engine::Behaviour, DisableParticles)

  enum class Banner { None, Early, Perfect, Late };

  // The banner motion, in the banner's local X.
  struct TweenParams {
    float startX = 1000;
    float initialMoveTargetX = 100;
    float initialMoveTime = 1;
    float initialMoveBlurDelay = 0.1f;
    float slowMoveTargetX = -100;
    float slowMoveTime = 1;
    float endMoveTime = 1;
  };

  // One banner: its sharp and its motion-blurred face, crossfaded by the blur.
  struct ShiftDisplayData {
    engine::Ref<engine::Transform> group;
    engine::Ref<engine::SpriteDisplay> normalSprite;
    engine::Ref<engine::SpriteDisplay> blurredSprite;
    // The window draws no shaders: the highlight that "_Progress" sweeps
    // across the sharp face is this child, moved from -shineReach to
    // shineReach in the banner's local X and shown while it sweeps.
    engine::Ref<engine::Transform> shine;
    float shineReach = 0;
    engine::SequencePtr seq;
    engine::Vector3 initialScale{1, 1, 1};
    TweenParams tweenParams;
    float blur = 0;
    float shineProgress = 0;
  };

  static constexpr const char* kProgress = "_Progress";

  void PlayEarly() { Play(Banner::Early); }
  void PlayPerfect() { Play(Banner::Perfect); }
  void PlayLate() { Play(Banner::Late); }
  // Stops the burst; its particles live out their time.
  void DisableParticles();

  // A blur of v shows the blurred face at alpha v and the sharp one at 1 - v.
  static void SetBlur(ShiftDisplayData& data, float v);
  static void SetShine(ShiftDisplayData& data, float progress);

  TweenParams tweenParams;
  ShiftDisplayData early;
  ShiftDisplayData perfect;
  ShiftDisplayData late;
  // Played with every banner and stopped after particleTime seconds.
  engine::Ref<engine::ParticleSystem> particles;
  float particleTime = 0.6f;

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
