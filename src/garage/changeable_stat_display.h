#pragma once
// A stat bar of the car screens that previews an upgrade's change: the value,
// and the size of the change beside it, shown only when there is one. The
// bar and its colours come with the car screens.

#include <cstdint>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class ChangeableStatDisplay : public engine::Behaviour {
 public:
  engine::Ref<engine::TextLabel> valueDisplay;
  engine::Ref<engine::TextLabel> changeDisplay;

  void Set(int32_t value, int32_t change);
};
