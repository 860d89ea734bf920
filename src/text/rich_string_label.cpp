/*
 * Looks up a text id with its parameters in StringManager and hands the result to a
 * SpritableRichText. Refresh and SetText call Init first if needed and set refreshed, so a label
 * filled before its first frame is left alone when Start runs AutoInit.
 */
#include "text/rich_string_label.h"

#include "core/debug.h"
#include "engine/world/game_object.h"
#include "text/string_manager.h"

void RichStringLabel::Init() {
  if (initialised) return;
  if (!display) display = GetComponent<SpritableRichText>();
  initialised = true;
}

void RichStringLabel::Show(std::string text) {
  if (SpritableRichText* shown = display.Get())
    shown->SetText(std::move(text));
  else
    Debug::LogError("RichStringLabel: no display for \"" + text + "\"", this);
}

void RichStringLabel::Refresh() {
  if (!initialised) Init();
  Show(StringManager::Get(id, FormatArguments(parameters.begin(), parameters.end())));
  refreshed = true;
}

// Tests initialised first, so a label on which Init alone has run is not filled here and needs its
// own Refresh.
void RichStringLabel::AutoInit() {
  if (initialised) return;
  Init();
  if (!refreshed) Refresh();
}

void RichStringLabel::Refresh(std::string textId, std::vector<std::string> textParameters) {
  Set(std::move(textId), std::move(textParameters));
  Refresh();
}

void RichStringLabel::RefreshWithId(std::string textId) {
  id = std::move(textId);
  Refresh();
}

void RichStringLabel::RefreshWithParams(std::vector<std::string> textParameters) {
  parameters = std::move(textParameters);
  Refresh();
}

void RichStringLabel::Set(std::string textId, std::vector<std::string> textParameters) {
  id = std::move(textId);
  parameters = std::move(textParameters);
}

void RichStringLabel::SetText(std::string text) {
  if (!initialised) Init();
  refreshed = true;
  Show(std::move(text));
}

// Gives 0 when the display or its label is absent. Without forceUpdate the count comes from the
// layout as it last stood.
int RichStringLabel::LineCount(bool forceUpdate) {
  if (!initialised) Init();
  const SpritableRichText* shown = display.Get();
  engine::RichTextLabel* label = shown ? shown->richText.Get() : nullptr;
  if (!label) return 0;
  if (forceUpdate) label->RebuildLayout();
  return label->textInfo().lineCount;
}
