#pragma once
// A small reuse pool of scene objects: idle items wait under itemHolder until
// someone takes one; a PoolItem hands itself back with Remove.

#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class PoolItem;

class Pool : public engine::Behaviour {
 public:
  // Parent of the idle items; the pool's own transform when unset at Init.
  engine::Ref<engine::Transform> itemHolder;
  // The idle items, in order. An item destroyed while idle drops out.
  std::vector<engine::Ref<PoolItem>> poolItems;

  // Reserves room for size items, then Init().
  virtual void Init(int size);
  // Defaults itemHolder and gives every idle item its owner, in list order.
  virtual void Init();

  int Size() const;

  // The idle item at index, left in place; null when index is not below Size().
  virtual PoolItem* PeekItem(int index);
  // Takes the idle item at index out of the pool; null (nothing taken) when
  // index is not below Size().
  virtual PoolItem* GetItem(int index);
  // Takes a uniformly random idle item; null when the pool is empty.
  virtual PoolItem* GetRandomItem();

  // The same, as the item type the caller wants (null when it is another).
  template <class T>
  T* PeekItem(int index) {
    return dynamic_cast<T*>(PeekItem(index));
  }
  template <class T>
  T* GetItem(int index) {
    return dynamic_cast<T*>(GetItem(index));
  }
  template <class T>
  T* GetRandomItem() {
    return dynamic_cast<T*>(GetRandomItem());
  }

  // Back into the idle list: appended, reset, parented under itemHolder.
  void PlaceItem(PoolItem& item);

 protected:
  void DropDeadItems();
  PoolItem* TakeAt(int index);
};
