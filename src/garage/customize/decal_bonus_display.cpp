/*
 * Formats a cash bonus into its label and shows or hides the whole object the display sits on.
 */
#include "garage/customize/decal_bonus_display.h"

#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "text/format_helper.h"

void DecalBonusDisplay::SetActive(bool active) { gameObject().SetActive(active); }

void DecalBonusDisplay::SetBonus(int64_t amount) {
  if (engine::TextLabel* label = bonusDisplay.Get()) label->SetText(FormatHelper::FormatNumber(amount));
}
