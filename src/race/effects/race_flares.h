#pragma once
// One switch for every light flare and lens flare of the scene; scene
// bindings call it, nothing in the code does.

#include <vector>

#include "engine/render/light.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class RaceFlares : public engine::Behaviour {
 public:
  // Lights that have a flare, are enabled and whose object is active; every
  // lens flare of the scene, active or not.
  void FindEverything();
  // Enables or disables them all.
  void ToggleEverything(bool value);

  std::vector<engine::Ref<engine::Light>> lights;
  std::vector<engine::Ref<engine::FlareSource>> lensFlares;
  bool on = false;

 protected:
  void Awake() override;
};
