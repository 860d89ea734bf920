/*
 * Fills a FontLabel's text from StringManager; the storing variants all end in the Refresh without
 * arguments, which runs the FontLabel refresh and then sets the text.
 */
#include "text/string_label.h"

#include "core/device/text_label_extensions.h"
#include "text/string_manager.h"

void StringLabel::Refresh() {
  FontLabel::Refresh();
  engine::TextLabel* label = display.Get();
  if (!label) return;
  // The empty id is handled here because a failed lookup would show the missing-text marker.
  label->SetText(id.empty() ? std::string()
                            : StringManager::Get(id, FormatArguments(parameters.begin(), parameters.end())));
}

void StringLabel::AutoInit() {
  // A label without an id stays uninitialised here, so a later AutoInit can still fill it once an
  // id is set.
  if (initialised || id.empty()) return;
  Init();
  if (!refreshed) Refresh();
}

void StringLabel::Refresh(std::string textId, std::vector<std::string> textParameters) {
  id = std::move(textId);
  parameters = std::move(textParameters);
  Refresh();
}

void StringLabel::RefreshWithId(std::string textId) {
  id = std::move(textId);
  Refresh();
}

void StringLabel::RefreshWithParams(std::vector<std::string> textParameters) {
  parameters = std::move(textParameters);
  Refresh();
}

float StringLabel::GetAlpha() {
  if (!initialised) Init();
  const engine::TextLabel* label = display.Get();
  // A missing label reads as alpha 0, the same as a fully transparent one.
  return label ? label->color().a : 0;
}

void StringLabel::SetAlpha(float alpha) {
  if (!initialised) Init();
  if (engine::TextLabel* label = display.Get()) TextLabelExtensions::SetAlpha(*label, alpha);
}
