/*
 * Points the item's live buttons at one roller, skipping dead references.
 */
#include "menu/widgets/scroll_list_item.h"

void ScrollListItem::InitButtons(Roller& roller) {
  for (const engine::Ref<RollerButton>& button : scrollListButtons)
    if (RollerButton* live = button.Get()) live->roller = &roller;
}
