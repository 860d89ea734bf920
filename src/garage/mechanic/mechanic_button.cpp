/*
 * Writes one offer's race count and cost into the button's labels. SetData and SetFree each set
 * the cost's text, its x and the icon's visibility, so a button can go from priced to free and
 * back in either order.
 */
#include "garage/mechanic/mechanic_button.h"

#include <string>

#include "core/transform_extensions.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "text/string_label.h"
#include "text/string_manager.h"

void MechanicButton::SetRaceCount(const MechanicHelpData& data) {
  if (StringLabel* label = raceCountDisplay.Get()) label->RefreshWithParams({std::to_string(data.raceCount)});
}

void MechanicButton::SetData(const MechanicHelpData& data) {
  SetRaceCount(data);
  if (engine::TextLabel* cost = costDisplay.Get()) {
    cost->SetText(std::to_string(data.premiumCost));
    // Set on each call, because SetFree moves the same label to 0.
    TransformExtensions::SetLocalPositionX(cost->transform(), pricedCostX);
  }
  if (engine::SpriteDisplay* currency = icon.Get()) currency->gameObject().SetActive(true);
}

void MechanicButton::SetFree(const MechanicHelpData& data) {
  SetRaceCount(data);
  if (engine::TextLabel* cost = costDisplay.Get()) {
    cost->SetText(StringManager::Get(kFreeTextId));
    TransformExtensions::SetLocalPositionX(cost->transform(), 0);
  }
  if (engine::SpriteDisplay* currency = icon.Get()) currency->gameObject().SetActive(false);
}
