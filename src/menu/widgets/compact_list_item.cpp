/*
 * Links an entry to its list, so that a press reports the stored id, and shows its on or off
 * state.
 */
#include "menu/widgets/compact_list_item.h"

#include "menu/widgets/compact_list.h"

void CompactListItem::Setup(CompactList& list, const std::string& id) {
  control = &list;
  itemId = id;
}

void CompactListItem::Toggle(bool on) {
  engine::SpriteDisplay* picture = pic.Get();
  if (!picture) return;
  // Only alpha is replaced, so the picture keeps its tint.
  engine::Color tint = picture->color();
  tint.a = on ? 1.0f : kOffAlpha;
  picture->SetColor(tint);
}

void CompactListItem::PressedAction() {
  if (CompactList* list = control.Get()) list->ItemPressed(itemId);
}
