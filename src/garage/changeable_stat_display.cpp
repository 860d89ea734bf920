/*
 * Shows a stat with a previewed change: Set fills in the number, tint and arrow, then works out
 * the bar's shares for SetBarProgress to pass on.
 */
#include "garage/changeable_stat_display.h"

#include <cstdlib>
#include <string>

#include "menu/pictures/menu_sprites.h"
#include "text/format_helper.h"

void ChangeableStatDisplay::Set(int32_t value, int32_t change) {
  if (engine::TextLabel* number = valueDisplay.Get()) number->SetText(FormatHelper::FormatNumber(value));
  if (engine::GameObject* group = changeGroup.Get()) group->SetActive(change != 0);
  // Better depends on lowerIsBetter as well as the sign: a change of -5 where less is better shows
  // as 5 in betterColor with the up arrow.
  const bool better = lowerIsBetter ? change < 0 : change > 0;
  if (change != 0) {
    const engine::Color tint = better ? betterColor : worseColor;
    if (engine::TextLabel* amount = changeDisplay.Get()) {
      amount->SetText(std::to_string(std::abs(change)));
      amount->SetColor(tint);
    }
    if (engine::TextLabel* name = labelDisplay.Get()) name->SetColor(tint);
    if (engine::SpriteDisplay* arrow = changeArrowRenderer.Get()) {
      MenuSprites& sprites = MenuSprites::Instance();
      arrow->SetSprite(better ? sprites.arrowUp : sprites.arrowDown);
    }
  } else if (engine::TextLabel* name = labelDisplay.Get()) {
    // Takes off the tint an earlier preview may have left on the name.
    name->SetColor(engine::Color::White());
  }

  // The value is the figure before the change. With limits 0 and 200, value 120 and change 30, p
  // is 0.6 and w 0.15, so the bar gets 0.6 plus 0.15; a change of -30 gives 0.45 plus 0.15.
  const float range = static_cast<float>(maxValue - minValue);
  const float p = static_cast<float>(value - minValue) / range;
  const float w = static_cast<float>(std::abs(change)) / range;
  if (change > 0)
    lowerIsBetter ? SetBarProgress(p, 0, w) : SetBarProgress(p, w, 0);
  else if (change < 0)
    lowerIsBetter ? SetBarProgress(p - w, w, 0) : SetBarProgress(p - w, 0, w);
  else
    SetBarProgress(p, 0, 0);
}

void ChangeableStatDisplay::SetBarProgress(float main, float secondary, float tertiary) {
  if (ColoredBar* live = bar.Get()) live->Set(main, secondary, tertiary);
}
