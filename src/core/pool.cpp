/*
 * Hands out idle items and takes them back, with poolItems as the single record of what is idle.
 * Init comes first, since it sets the holder and gives the listed items the owner they later
 * return to. Taking or peeking first prunes dead handles, so indexes count live items only.
 */
#include "core/pool.h"

#include <algorithm>

#include "core/pool_item.h"
#include "engine/world/random.h"

void Pool::Init(int size) {
  poolItems.reserve(static_cast<size_t>(std::max(size, 0)));
  Init();
}

void Pool::Init() {
  if (!itemHolder) itemHolder = &transform();
  DropDeadItems();
  for (size_t i = 0; i < poolItems.size(); ++i)
    if (PoolItem* item = poolItems[i].Get()) item->Init(*this);
}

int Pool::Size() const {
  // Counts live handles because a const method cannot prune the dead ones.
  return static_cast<int>(std::count_if(poolItems.begin(), poolItems.end(),
                                        [](const engine::Ref<PoolItem>& item) { return static_cast<bool>(item); }));
}

PoolItem* Pool::PeekItem(int index) {
  DropDeadItems();
  if (index < 0 || index >= Size()) return nullptr;
  return poolItems[static_cast<size_t>(index)].Get();
}

PoolItem* Pool::GetItem(int index) {
  DropDeadItems();
  return TakeAt(index);
}

PoolItem* Pool::GetRandomItem() {
  DropDeadItems();
  if (poolItems.empty()) return nullptr;
  return TakeAt(engine::Random::Range(0, Size()));
}

void Pool::PlaceItem(PoolItem& item) {
  poolItems.emplace_back(&item);
  item.ResetItem();
  item.transform().SetParent(itemHolder.Get());
}

void Pool::DropDeadItems() {
  std::erase_if(poolItems, [](const engine::Ref<PoolItem>& item) { return !item; });
}

PoolItem* Pool::TakeAt(int index) {
  if (index < 0 || index >= static_cast<int>(poolItems.size())) return nullptr;
  PoolItem* item = poolItems[static_cast<size_t>(index)].Get();
  // Later items move down: taking index 1 from A, B, C leaves C at index 1.
  poolItems.erase(poolItems.begin() + index);
  return item;
}
