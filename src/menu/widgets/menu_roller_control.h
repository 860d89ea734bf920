#pragma once
// A roller control behind the menus' input gate: a touch that lands while
// menu input is off is ignored to its end, even if input comes back before
// the finger lifts.

#include "menu/widgets/roller_control.h"

class MenuRollerControl : public RollerControl {
 public:
  bool touchAccepted = false;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};
