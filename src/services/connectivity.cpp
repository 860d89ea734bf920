#include "services/connectivity.h"

#include "core/creation_helper.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"

namespace {

engine::Ref<Connectivity>& Slot() { return engine::ResettableStatic<Connectivity, engine::Ref<Connectivity>>(); }

}  // namespace

bool Connectivity::IsInternetConnected() {
  Connectivity* connectivity = Instance();
  return connectivity && connectivity->IsConnected();
}

Connectivity* Connectivity::Instance() {
  if (!Slot()) Create();
  return Slot().Get();
}

void Connectivity::Create() {
  Connectivity* connectivity = CreationHelper::SpawnScriptInstance<Connectivity>(nullptr);
  if (!connectivity) return;
  Slot() = connectivity;
  // Here rather than in Awake, which a scene's builder holds back: the
  // first question must find the plug-in started.
  connectivity->StartUp();
}

void Connectivity::NetworkStateChanged(bool connected) { networkStateChange.Fire(connected); }
