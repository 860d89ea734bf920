#pragma once
// One entry of a compact list: its id, and a picture drawn whole when on
// and half see-through when off. Its button calls PressedAction by name.

#include <string>

#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

class CompactList;

class CompactListItem : public engine::Behaviour {
  CALLABLE_METHODS(CompactListItem, engine::Behaviour, PressedAction)

 public:
  static constexpr float kOffAlpha = 0.5f;

  engine::Ref<CompactList> control;
  std::string itemId;
  engine::Ref<engine::SpriteDisplay> pic;
  // The spacing of the row.
  float width = 50;

  void Setup(CompactList& list, const std::string& id);
  void Toggle(bool on);
  void PressedAction();
};
