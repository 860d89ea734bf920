#pragma once
// Hides its object in this build, which runs on Android.

#include "engine/world/component.h"

class DisableOnAndroid : public engine::Behaviour {
 protected:
  void Awake() override;
};
