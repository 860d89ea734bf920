#pragma once
// Keeps its object on the player's car: the object tagged "Player" unless a
// root is set.

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class FollowPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> playerRoot;

 protected:
  void Start() override;

 private:
  void Update() override;
};
