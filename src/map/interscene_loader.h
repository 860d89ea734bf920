#pragma once
// The component of the small scene "IntersceneLoader" between the menus and
// the race: on its first frame it frees what the scene before left unused.

#include <string_view>

#include "engine/world/component.h"

class IntersceneLoader : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "IntersceneLoader";

  int32_t cleanUps = 0;

 protected:
  void Start() override;
};
