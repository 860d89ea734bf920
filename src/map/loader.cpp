#include "map/loader.h"

#include "engine/world/resettable_static.h"

namespace {
bool& ManualLoadStarted() { return engine::ResettableStatic<Loader, bool>(); }
}  // namespace

bool Loader::manualLoadStarted() { return ManualLoadStarted(); }

void Loader::LoadManualStart() {
  ++manualStartCalls;
  if (ManualLoadStarted()) return;
  ManualLoadStarted() = true;
}

void Loader::Awake() {
  instance = this;
  IStartupLoader::SetCurrent(this);
}

void Loader::OnDestroy() {
  IStartupLoader::ClearCurrent(this);
  if (instance.Get() == this) instance.Reset();
}
