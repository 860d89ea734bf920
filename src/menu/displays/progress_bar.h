#pragma once
// A bar that grows from its left end: the main bar's x scale is its
// initial one times the fraction shown (not clamped).

#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class ProgressBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> mainBar;
  bool initialised = false;
  engine::Vector3 initialScale;

  // Records the bar's scale once; owners that set the bar before its first
  // frame call it first.
  void Init();
  void Set(float fraction);
  void SetActive(bool active) { gameObject().SetActive(active); }

 protected:
  void Awake() override { Init(); }
};
