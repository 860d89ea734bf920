#pragma once
// A loading graphic: on its first frame it turns once about its own vertical
// axis, steadily, in a second, and then hides itself.

#include "engine/world/component.h"

class GFXLoader : public engine::Behaviour {
 public:
  static constexpr float kTurnSeconds = 1;
  // Degrees turned so far.
  float turned() const { return degrees; }

 protected:
  void Update() override;

 private:
  float degrees = 0;
};

// The loading scene's marker: a component without behaviour.
class MainLoader : public engine::Behaviour {};
