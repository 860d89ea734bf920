/*
 * Takes an item's place in the list as its rank when enabling or lighting it, but picks the sprite
 * by the item's own rank field, so the items must stand in rank order.
 */
#include "map/pages/rank_chooser.h"

#include "engine/world/game_object.h"

namespace {

std::shared_ptr<engine::Sprite> SpriteOf(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, ZoneRank rank) {
  const auto index = static_cast<size_t>(rank);
  // A rank beyond the list gives no sprite instead of reading past the end.
  return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

void RankChooser::SetMaxRank(ZoneRank rank) {
  for (size_t i = 0; i < items.size(); ++i)
    if (RankChooseItem* item = items[i].Get()) item->SetEnabled(static_cast<int32_t>(i) <= static_cast<int32_t>(rank));
}

void RankChooser::SetRank(ZoneRank rank) {
  for (size_t i = 0; i < items.size(); ++i) {
    RankChooseItem* item = items[i].Get();
    if (!item) continue;
    const bool chosen = static_cast<int32_t>(i) == static_cast<int32_t>(rank);
    item->Set(SpriteOf(chosen ? spritesOn : spritesOff, item->rank), engine::Color::White());
  }
}

void RankChooser::RankPicked(ZoneRank rank) {
  // Lit before the report, so the pane's handler already finds the new choice shown.
  SetRank(rank);
  if (IMapPaneEvents* pane = control.Get()) pane->ZoneRankChosen(static_cast<int32_t>(rank));
}

void RankChooser::SetActive(bool active) { gameObject().SetActive(active); }
