#pragma once
// A touch target laid over a strip: hands the finger's press, drags and
// release to its roller, with no input gate.

#include "core/touchable.h"
#include "engine/world/object.h"
#include "menu/widgets/roller.h"

class RollerControl : public Touchable {
 public:
  engine::Ref<Roller> roller;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
};
