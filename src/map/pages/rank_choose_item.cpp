/*
 * Reports a press to the chooser under the item's own rank, and keeps the press flag, fade and
 * padlock in step through SetEnabled. The flag starts false, so presses are ignored until
 * SetEnabled(true) has run.
 */
#include "map/pages/rank_choose_item.h"

#include "core/device/renderer_extensions.h"
#include "core/device/text_label_extensions.h"
#include "engine/world/game_object.h"
#include "map/pages/rank_chooser.h"

void RankChooseItem::ButtonAction() {
  // The fade and the padlock are only looks; this check is what turns the press away.
  if (!isEnabled) return;
  if (RankChooser* chooser = control.Get()) chooser->RankPicked(rank);
}

void RankChooseItem::Set(std::shared_ptr<engine::Sprite> sprite, engine::Color /*color*/) {
  if (engine::SpriteDisplay* picture = pic.Get()) picture->SetSprite(std::move(sprite));
}

void RankChooseItem::SetEnabled(bool enabled) {
  isEnabled = enabled;
  const float alpha = enabled ? 1.0f : DisabledAlpha;
  if (engine::SpriteDisplay* picture = pic.Get()) RendererExtensions::SetSpriteAlpha(*picture, alpha);
  if (engine::TextLabel* label = labelDisplay.Get()) TextLabelExtensions::SetAlpha(*label, alpha);
  if (engine::GameObject* lock = lockMark.Get()) lock->SetActive(!enabled);
}
