/*
 * Fills a scroll list with colour swatches and keeps one of them marked as chosen. LoadColors
 * gives each swatch its index and this picker; a tap comes back through ElementPressed, which
 * marks the swatch and then tells onColorChosen. Update keeps the swatches' colliders in step with
 * the scrolling.
 */
#include "garage/customize/color_picker.h"

#include <string>

#include "core/debug.h"
#include "engine/physics/collider.h"
#include "engine/render/clip_area.h"
#include "engine/world/game_object.h"
#include "garage/customize/color_picker_element.h"
#include "menu/widgets/horizontal_scroll_list.h"
#include "menu/widgets/roller_button.h"

void ColorPicker::Init() {
  if (HorizontalScrollList* list = scrollList.Get()) list->Init();
}

void ColorPicker::SetActive(bool active) { gameObject().SetActive(active); }

void ColorPicker::LoadColors(const std::vector<engine::Color>& colors, int currentIndex) {
  HorizontalScrollList* list = scrollList.Get();
  if (!list) {
    Debug::LogError(std::string(GetTag()) + "no scroll list for the swatches");
    return;
  }
  list->Clear();
  elements.clear();
  for (size_t i = 0; i < colors.size(); ++i) {
    ColorPickerElement* element = ColorPickerElement::Create(colors[i]);
    // Creation fails when the template is missing. Stopping here keeps each index equal to the
    // swatch's place in elements.
    if (!element) break;
    element->picker = this;
    element->index = static_cast<int>(i);
    // A drag that starts on a swatch scrolls the row.
    if (RollerButton* tap = element->gameObject().GetComponent<RollerButton>()) tap->roller = list;
    list->AddElement(element->transform());
    elements.emplace_back(element);
  }
  list->RefreshEnd();
  list->MoveBoundsBack();
  list->FocusElement(currentIndex);
  list->ForceCurrentElement(currentIndex, false);
  // The marks wait until the whole row exists. An index outside the row, such as -1, leaves every
  // swatch at its plain size.
  for (auto& element : elements)
    if (ColorPickerElement* live = element.Get()) live->SetChosen(live->index == currentIndex);
  list->SetEnabled(true);
}

// Does not call onColorChosen, so a caller that has already changed the colour gets no echo of it.
void ColorPicker::ShowChosen(int index) {
  for (auto& element : elements)
    if (ColorPickerElement* live = element.Get()) live->SetChosen(live->index == index);
  if (HorizontalScrollList* list = scrollList.Get()) list->ForceCurrentElement(index, true);
}

void ColorPicker::ElementPressed(int index) {
  if (index < 0 || index >= static_cast<int>(elements.size())) return;
  ShowChosen(index);
  if (onColorChosen) onColorChosen(index);
}

void ColorPicker::Update() {
  const engine::ClipArea* area = frame.Get();
  if (!area) return;
  for (auto& element : elements) {
    ColorPickerElement* live = element.Get();
    if (!live) continue;
    // Judged by the swatch's position alone: one cut by the frame's edge takes taps while that
    // point is inside. Without a frame the colliders are left as they are.
    const bool inside = area->Contains(live->transform().position());
    for (engine::Collider* collider : live->gameObject().GetComponents<engine::Collider>()) collider->SetEnabled(inside);
  }
}
