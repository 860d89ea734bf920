#pragma once
// Developer button that shows or hides the factory scene's water, drawn only
// while the developer GUI is on.

#include "devtools/development_build.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

class FactoryWaterDebug : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> water;

 private:
  void OnGUI() override;
};
