/*
 * Fills a pool by instantiating templates in turn and hands its items out through the base Pool.
 * Both Init forms refresh the template count, which CreateItem uses to wrap its turn. The getters
 * make an item only when the pool is empty, then leave the taking to Pool.
 */
#include "core/instance_pool.h"

#include <algorithm>
#include <string>

#include "core/debug.h"
#include "core/pool_item.h"
#include "engine/world/game_object.h"

void InstancePool::Init(int size) {
  if (!itemHolder) itemHolder = &transform();
  poolItems.reserve(static_cast<size_t>(std::max(size, 0)));
  // Must be set before the first CreateItem: with 3 templates the turn after 2 goes back to 0,
  // while a count of 0 would hold it at 0.
  templateCount = static_cast<int>(templates.size());
  DropDeadItems();
  // Stops at the first failure, since a pool that cannot grow would keep this loop running
  // forever.
  while (Size() < size)
    if (!CreateItem()) break;
  for (size_t i = 0; i < poolItems.size(); ++i)
    if (PoolItem* item = poolItems[i].Get()) item->Init(*this);
}

void InstancePool::Init() {
  templateCount = static_cast<int>(templates.size());
  Pool::Init();
}

PoolItem* InstancePool::GetItem(int index) {
  DropDeadItems();
  if (poolItems.empty()) CreateItem();
  if (index >= Size()) index = 0;
  return TakeAt(index);
}

PoolItem* InstancePool::GetRandomItem() {
  DropDeadItems();
  if (poolItems.empty()) CreateItem();
  return Pool::GetRandomItem();
}

PoolItem* InstancePool::CreateItem() {
  const int index = nextTemplateIndex;
  // The turn passes even when this template fails, so one broken template
  // does not stop the pool from making the others.
  nextTemplateIndex = nextTemplateIndex + 1 >= templateCount ? 0 : nextTemplateIndex + 1;
  if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[static_cast<size_t>(index)]) {
    Debug::LogError("InstancePool '" + name() + "': no template " + std::to_string(index));
    return nullptr;
  }
  engine::GameObject* object = engine::Resources::Instantiate(*templates[static_cast<size_t>(index)]);
  if (!object) return nullptr;
  PoolItem* item = object->GetComponent<PoolItem>();
  if (!item) {
    Debug::LogError("InstancePool '" + name() + "': template '" + templates[static_cast<size_t>(index)]->path +
                    "' has no PoolItem");
    // The instance already exists here, so it is destroyed rather than left behind outside the
    // pool.
    engine::Destroy(object);
    return nullptr;
  }
  item->Init(*this);
  poolItems.emplace_back(item);
  item->transform().SetParent(itemHolder.Get());
  return item;
}
