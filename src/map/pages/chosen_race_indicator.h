#pragma once
// The marker over the selected race pin: it stands above the pin and its
// shadow breathes with a bob that starts afresh at every selection.

#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class ChosenRaceIndicator : public engine::Behaviour {
 public:
  static constexpr float BobSpeed = 3;
  static constexpr float ShadowTravel = 10;
  static constexpr float ShadowBreath = 0.25f;

  void Init();
  void SetItem(engine::Transform& pin);
  void RefreshPosition();

  engine::Vector3 baseScale{1, 1, 1};
  engine::Ref<engine::Transform> target;
  float targetScale = 1;
  engine::Vector3 offset{0, 50, 0};
  engine::Ref<engine::Transform> shadow;
  float shadowBaseY = 0;
  engine::Vector3 shadowBaseScale{1, 1, 1};
  engine::Ref<engine::Transform> cachedTransform;
  float selectTime = 0;
  bool initialised = false;

 protected:
  void Update() override;
};
