#pragma once
// The race's requirement badge; its picture and car name stay as they were
// made.

#include <string>

#include "engine/world/component.h"

class RaceRequirementDisplay : public engine::Behaviour {
 public:
  void SetActive(bool active);
  void ShowBrand(const std::string& /*text*/) {}
  void ShowTier(const std::string& /*text*/) {}
  void ShowCar(const std::string& /*text*/) {}
};
