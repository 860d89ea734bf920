/*
 * Keeps a label on the current language's font, with Refresh initialising on demand so callers may
 * use either entry first.
 */
#include "text/font_label.h"

#include "engine/world/game_object.h"
#include "text/string_manager.h"

void FontLabel::Init() {
  if (initialised) return;
  if (!display) display = GetComponent<engine::TextLabel>();
  initialised = true;
}

void FontLabel::Refresh() {
  if (!initialised) Init();
  if (engine::TextLabel* label = display.Get(); label && label->font() != StringManager::CurrentFont()) {
    // With the second font set, an override of 40 gives 40 and -1 gives the base size.
    label->SetFontSize(StringManager::usesMainFont() || altFontSizeOverride == -1 ? StringManager::baseFontSize()
                                                                                  : altFontSizeOverride);
    label->SetFont(StringManager::CurrentFont());
  }
  refreshed = true;
}

void FontLabel::AutoInit() {
  if (initialised) return;
  Init();
  if (!refreshed) Refresh();
}
