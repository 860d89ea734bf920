#pragma once
// A pool that makes new items from its templates when it runs short; the
// templates take turns (0, 1, 2, 0, ...).

#include <vector>

#include "core/pool.h"
#include "engine/assets/resources.h"

class InstancePool : public Pool {
 public:
  std::vector<engine::TemplateRef> templates;
  int nextTemplateIndex = 0;
  int templateCount = 0;

  using Pool::GetItem;
  using Pool::GetRandomItem;
  using Pool::Init;

  // Fills the pool up to size items, then gives every idle item its owner.
  void Init(int size) override;
  void Init() override;
  // Makes one item first when the pool is empty; an index past the end means
  // the first item. Null only when no item can be made.
  PoolItem* GetItem(int index) override;
  PoolItem* GetRandomItem() override;

  // One new idle item from the next template; null (logged) when the template
  // is missing or carries no PoolItem.
  PoolItem* CreateItem();
};
