/*
 * Puts the current text of an id into its label.
 */
#include "race/hud/hud_text.h"

#include "engine/render/text_label.h"
#include "text/string_manager.h"

void HudText::Refresh() {
  if (engine::TextLabel* text = label.Get()) text->SetText(StringManager::Get(id));
}
