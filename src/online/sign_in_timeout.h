#pragma once
// Watches the start-up's wait for the online service: once the wait is over
// (the cloud copy dealt with, or the real seconds run out, when the start-up
// goes on without it) it tells the facade and goes.

#include <string_view>

#include "engine/world/component.h"

class SignInTimeout : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "SignInTimeout";

 protected:
  void Update() override;
};
