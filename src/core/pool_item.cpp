/*
 * Links an item to its pool in Init so that Remove can hand it back there.
 */
#include "core/pool_item.h"

#include "core/debug.h"
#include "core/pool.h"

void PoolItem::Init(Pool& pool) { ownerPool = &pool; }

void PoolItem::Remove() {
  // Otherwise a pending call could still run on the idle or reused item.
  CancelInvoke();
  if (Pool* pool = ownerPool.Get()) {
    pool->PlaceItem(*this);
    return;
  }
  Debug::LogWarning("PoolItem '" + name() + "' has no pool to return to");
}
