#pragma once
// An item of a scrolling strip, with the roller buttons that scroll it.

#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "menu/widgets/roller_button.h"

class ScrollListItem : public engine::Behaviour {
 public:
  std::vector<engine::Ref<RollerButton>> scrollListButtons;

  // Every roller button of the item drives that roller.
  void InitButtons(Roller& roller);
};
