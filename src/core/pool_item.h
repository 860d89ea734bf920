#pragma once
// The behaviour on every pooled object; derived items restore their idle state
// in ResetItem.

#include "engine/world/component.h"
#include "engine/world/object.h"

class Pool;

class PoolItem : public engine::Behaviour {
 public:
  engine::Ref<Pool> ownerPool;

  virtual void Init(Pool& pool);
  // Drops every pending timed call of this behaviour, then goes back to its pool.
  virtual void Remove();
  virtual void ResetItem() {}
};
