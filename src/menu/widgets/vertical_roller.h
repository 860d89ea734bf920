#pragma once
// A roller along its local y axis. A finger that travels the whole screen
// height moves the content by 2 × speedFactor × camScale local units.

#include "menu/widgets/roller.h"

class VerticalRoller : public Roller {
 public:
  float camScale = 1;

  void InternalInit() override;
  void CalcFactors() override;
  void Dragged(engine::Vector2 pointer) override;
  void ApplyMove() override;
};
