#pragma once
// A HUD text given by its text id: the label takes the id's text when it is
// created (the race controller, made first, has loaded the texts by then) and
// again whenever it is told to refresh.

#include <string>

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class TextLabel;
}  // namespace engine

class HudText : public engine::Behaviour {
 public:
  void Refresh();

  std::string id;
  engine::Ref<engine::TextLabel> label;

 protected:
  void Awake() override { Refresh(); }
};
