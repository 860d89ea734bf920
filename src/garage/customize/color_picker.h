#pragma once
// A row of colour swatches on a horizontal scroll list, dragged sideways and
// tapped to choose. The chosen swatch is drawn larger. Swatches scrolled out
// of the picker's frame are cut at its edge (its clip area) and take no taps,
// so the buttons around the row stay where a finger expects them.

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

namespace engine {
class ClipArea;
}
class ColorPickerElement;
class HorizontalScrollList;

class ColorPicker : public engine::Behaviour {
 public:
  engine::Ref<HorizontalScrollList> scrollList;
  // The frame the swatches show in; optional.
  engine::Ref<engine::ClipArea> frame;
  std::vector<engine::Ref<ColorPickerElement>> elements;
  // Told the index of a tapped swatch.
  std::function<void(int)> onColorChosen;

  void Init();
  void SetActive(bool active);
  // The swatches anew, the current one chosen and brought to the middle.
  void LoadColors(const std::vector<engine::Color>& colors, int currentIndex);
  // Marks the swatch as chosen and brings it to the middle (the arrows' step).
  void ShowChosen(int index);
  void ElementPressed(int index);

  static constexpr const char* GetTag() { return "[ColorPicker] "; }

 protected:
  void Update() override;
};
