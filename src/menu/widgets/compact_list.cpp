/*
 * Spawns one entry per id, lays them out in a row and passes their presses on. Each entry gets a
 * reference back to the list in Setup, and its press returns through ItemPressed to the stored
 * callback.
 */
#include "menu/widgets/compact_list.h"

#include <string>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "engine/world/game_object.h"
#include "menu/widgets/compact_list_item.h"

void CompactList::Create(const std::vector<std::string>& ids) {
  ClearExisting();
  const float count = static_cast<float>(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    engine::GameObject* spawned = CreationHelper::SpawnLocal(itemPrefab, &transform(), engine::Vector3::Zero());
    CompactListItem* item = spawned ? spawned->GetComponent<CompactListItem>() : nullptr;
    if (!item) {
      Debug::LogWarning(std::string(GetTag()) + "its entry template gives no entry; the row stops here");
      if (spawned) engine::Destroy(spawned);
      // Entries made before the failure stay in items and remain usable.
      return;
    }
    engine::Vector3 local = item->transform().localPosition();
    // Uses the entry's own width as the step: three entries of width 50 land at x = -75, -25 and
    // 25.
    local.x = -item->width * count / 2 + static_cast<float>(i) * item->width;
    item->transform().SetLocalPosition(local);
    item->Setup(*this, ids[i]);
    items.emplace_back(item);
  }
}

void CompactList::ClearExisting() {
  for (const engine::Ref<CompactListItem>& item : items)
    if (item) engine::Destroy(&item->gameObject());
  items.clear();
}

void CompactList::SetItemActive(const std::string& id) {
  // Every entry is visited, so the old choice goes off as the new one goes on; an unknown id turns
  // all off.
  for (const engine::Ref<CompactListItem>& item : items)
    if (item) item->Toggle(item->itemId == id);
}

void CompactList::SetActive(bool active) { gameObject().SetActive(active); }

void CompactList::ItemPressed(const std::string& id) {
  if (itemPressedAction) itemPressedAction(id);
}
