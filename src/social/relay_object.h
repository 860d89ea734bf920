#pragma once
// The one object of a relay component under the persistent anchor, made on
// the first ask and kept for the run; every reset forgets it.

#include <string>

#include "core/persistent_anchor.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"

template <class Relay>
Relay& MakeRelayObject() {
  engine::Ref<Relay>& made = engine::ResettableStatic<Relay, engine::Ref<Relay>>();
  if (Relay* relay = made.Get()) return *relay;
  engine::GameObject* object = engine::GameObject::Create(std::string(Relay::objectName));
  object->transform().SetParent(&PersistentAnchor::Get());
  made = object->AddComponent<Relay>();
  return *made.Get();
}
