#pragma once
// A bar of three parts laid end to end from the main bar's left end, each
// a fraction of the main bar's full length: the main part, then the
// secondary, then the tertiary.

#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class ColoredBar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> mainBar;
  engine::Ref<engine::Transform> secondaryBar;
  engine::Ref<engine::Transform> tertiaryBar;
  bool initialised = false;
  engine::Vector3 initialScale;
  engine::Vector3 initialLocalPosition;

  // Records the main bar's scale and place once.
  void Init();
  void Set(float a, float b, float c);
  void Set(float a) { Set(a, 0, 0); }

 protected:
  void Awake() override { Init(); }
};
