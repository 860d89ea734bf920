#include "services/hide_navigation_bar.h"

#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"

namespace {

engine::Ref<HideNavigationBar>& Slot() {
  return engine::ResettableStatic<HideNavigationBar, engine::Ref<HideNavigationBar>>();
}

}  // namespace

void HideNavigationBar::Init() {
  if (Slot()) return;
  Slot() = CreationHelper::SpawnScriptInstance<HideNavigationBar>(&PersistentAnchor::Get());
}

HideNavigationBar* HideNavigationBar::instance() { return Slot().Get(); }
