#pragma once
// The pitch and bob of a racing car's body: it leans back while the engine is
// revved at the line and settles when the revs drop, kicks at the launch, at
// every gear change and when nitro fires, and bobs for the rest of the race.
// Every effect writes an additive pitch of its own; their clamped sum goes
// to the model's body group after each frame's updates. The curves and
// amplitudes are tuned in the template "Prefabs/ModelAnimData".

#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/tween.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class CarModel;

class CarModelAnimation : public engine::Behaviour {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/ModelAnimData";

  // One tuned effect: a curve over 0..1, played over `time` seconds, scaled
  // by `amplitude` (degrees of pitch, or units of height for the bobbing).
  struct DataGroup {
    engine::AnimationCurve curve;
    float time = 0;
    float amplitude = 0;
    float ValueAt(float t) const { return curve.Evaluate(t) * amplitude; }
  };

  engine::Ref<CarModel> carModel;
  // Evaluated at the engine-speed fraction; its time is also the settle
  // after the launch.
  DataGroup rev;
  // The settle when the revs drop: its time, and its curve as the ease.
  DataGroup revInteria;
  engine::TweenPtr revDownTween;
  DataGroup start;
  DataGroup shift;
  DataGroup nitro;
  // One cycle of the body's height.
  DataGroup bodyBobbing;
  bool bobbingEnabled = false;
  engine::Vector3 baseEulers;
  engine::Vector3 currentEulers;
  float baseBodyY = 0;
  float tiltMax = 0;
  // Entry 0 is the revving lean; every kick appends one of its own.
  std::vector<float> tiltValues;
  bool isRevving = false;

  void Init(CarModel& model);
  // Fraction: engine speed over the maximum, 0..1; every frame of revving.
  void SetForRevUp(float fraction);
  void SetForRevDown(float fraction);
  void SetForStart();
  void SetForShift();
  void SetForNitro();
  void EnableBobbing();
  // The sum of the contributions, within plus and minus tiltMax.
  float TotalVal() const;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void StopSettle();
  void Kick(const DataGroup& group);
};
