#pragma once
// One swatch of a colour picker: a sprite in its colour that a tap chooses.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"

namespace engine {
class SpriteDisplay;
}
class ColorPicker;

class ColorPickerElement : public engine::Behaviour {
  CALLABLE_METHODS(ColorPickerElement, engine::Behaviour, PressedAction)

 public:
  static constexpr const char* kTemplate = "Prefabs/ColorPickerElement";
  // The chosen swatch stands out by this much.
  static constexpr float kChosenScale = 1.3f;

  engine::Ref<engine::SpriteDisplay> sprite;
  // Set by the picker that holds it.
  engine::Ref<ColorPicker> picker;
  int index = 0;

  // A new swatch of the template at the origin in that colour; null when the
  // template is missing.
  static ColorPickerElement* Create(engine::Color color);
  void SetColor(engine::Color color);
  void SetChosen(bool chosen);
  // The swatch's tap (its roller button calls it by name).
  void PressedAction();

 protected:
  void Awake() override;

 private:
  engine::Vector3 baseScale{1, 1, 1};
};
