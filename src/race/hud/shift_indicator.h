#pragma once
// A coloured marker for a shift grade, spawned at a point in the world from
// its object template; the template's clip removes it again.

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "race/physics/car_gear.h"

namespace engine {
class SpriteDisplay;
}  // namespace engine

class ShiftIndicator : public engine::Behaviour {
 public:
  CALLABLE_METHODS(ShiftIndicator, engine::Behaviour, AutoDestroy)

  static constexpr std::string_view kTemplatePath = "Prefabs/ShiftIndicator";
  // How long the template's marker stays before its clip removes it.
  static constexpr float kLifetime = 1;

  // The marker for the grade at the world position; null without a template.
  static ShiftIndicator* Create(ShiftType grade, const engine::Vector3& position);
  // The template, unless one of that path exists.
  static void RegisterTemplate();
  // The colour a grade paints the marker; false for a grade that keeps the template's.
  static bool ColorOf(ShiftType grade, engine::Color& color);

  // Removes the marker's object.
  void AutoDestroy();

  engine::Ref<engine::SpriteDisplay> sprite;
};
