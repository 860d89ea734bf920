/*
 * Creates a swatch from its template, colours and scales it, and passes its tap with its index to
 * the picker that holds it.
 */
#include "garage/customize/color_picker_element.h"

#include "core/creation_helper.h"
#include "engine/render/sprite_display.h"
#include "engine/world/transform.h"
#include "garage/customize/color_picker.h"

ColorPickerElement* ColorPickerElement::Create(engine::Color color) {
  ColorPickerElement* element = CreationHelper::Spawn<ColorPickerElement>(kTemplate, engine::Vector3::Zero());
  if (element) element->SetColor(color);
  return element;
}

void ColorPickerElement::Awake() { baseScale = transform().localScale(); }

void ColorPickerElement::SetColor(engine::Color color) {
  if (engine::SpriteDisplay* display = sprite.Get()) display->SetColor(color);
}

// Scales from the size kept in Awake, so choosing a swatch twice still gives 1.3 times and not
// 1.69.
void ColorPickerElement::SetChosen(bool chosen) {
  transform().SetLocalScale(chosen ? baseScale * kChosenScale : baseScale);
}

void ColorPickerElement::PressedAction() {
  if (ColorPicker* owner = picker.Get()) owner->ElementPressed(index);
}
