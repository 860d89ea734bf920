#pragma once
// The scene's three material settings that car models copy into their
// materials: two floats and a colour, each under a property name. The holder
// itself sets nothing anywhere; without one, car materials stay as they are.

#include <string>

#include "engine/assets/material.h"
#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class ShaderGlobalAttributes : public engine::Behaviour {
 public:
  // The live holder of the scene, if any.
  static engine::Ref<ShaderGlobalAttributes>& instance();

  void SetValue(float v) { attribute1 = attribute2 = v; }
  void Refresh() {}

  // Sets on the material each of the holder's properties that the material
  // has; nothing without a live holder.
  static void ApplyTo(engine::Material& material);

  std::string SceneMatteBrightness = "_SceneMatteBrightness";
  float attribute1 = 1;  // 1..2
  std::string FakeAO = "_FakeAO";
  float attribute2 = 0;  // -105..1
  std::string RimColor = "_RimColor";
  engine::Color color1 = engine::Color::White();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
