#pragma once
// On a root kept through scene loads: its children show only while the menu
// scene is the active one (the race's cameras would see them too).

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"

class MenuSceneOnly : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "MenuSceneOnly";

 protected:
  void Awake() override;

 private:
  void Follow(const std::string& scene);
  engine::Subscription loaded;
};
