#include "map/pages/rank_choose_item.h"

#include "core/device/renderer_extensions.h"
#include "map/pages/rank_chooser.h"

void RankChooseItem::ButtonAction() {
  if (!isEnabled) return;
  if (RankChooser* chooser = control.Get()) chooser->RankPicked(rank);
}

void RankChooseItem::Set(std::shared_ptr<engine::Sprite> sprite, engine::Color /*color*/) {
  if (engine::SpriteDisplay* picture = pic.Get()) picture->SetSprite(std::move(sprite));
}

void RankChooseItem::SetEnabled(bool enabled) {
  isEnabled = enabled;
  if (engine::SpriteDisplay* picture = pic.Get())
    RendererExtensions::SetSpriteAlpha(*picture, enabled ? 1.0f : DisabledAlpha);
}
