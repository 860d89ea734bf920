/*
 * Holds two colours and names them once in Describe, so each visitor passed in meets the same
 * elements in the same order.
 */
#pragma once
// One paint preset: body paint and specular tint.

#include <string_view>

#include "content/xml_field.h"
#include "engine/math/color.h"

struct CarColorPreset {
  static constexpr std::string_view xmlTypeName = "CarColorPreset";

  CarColorPreset() = default;
  CarColorPreset(engine::Color bodyColor, engine::Color specColor)
      : bodyColor(bodyColor), specColor(specColor) {}

  // A default preset is transparent, unlike the white one CarCatalogue gives for unknown ids.
  engine::Color bodyColor = engine::Color::Transparent();
  engine::Color specColor = engine::Color::Transparent();

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("bodyColor", self.bodyColor);
    v.Element("specColor", self.specColor);
  }
};
