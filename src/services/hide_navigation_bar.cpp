/*
 * Holds one component in a static slot and turns its engine callbacks into calls to the
 * navigation-bar plug-in, so nothing is hidden automatically until Init has run.
 */
#include "services/hide_navigation_bar.h"

#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "platform/navigation_bar_plugin.h"

namespace {

engine::Ref<HideNavigationBar>& Slot() {
  return engine::ResettableStatic<HideNavigationBar, engine::Ref<HideNavigationBar>>();
}

}  // namespace

void HideNavigationBar::Init() {
  // The reference tests false again once the component is destroyed, so a later Init makes a new
  // one.
  if (Slot()) return;
  Slot() = CreationHelper::SpawnScriptInstance<HideNavigationBar>(&PersistentAnchor::Get());
}

HideNavigationBar* HideNavigationBar::instance() { return Slot().Get(); }

void HideNavigationBar::Hide() { platform::NavigationBarPlugin::Current().HideNavigationBar(); }

int32_t HideNavigationBar::GetDeviceApiLevel() {
  // Without the component the answer is -1 and the plug-in isn't asked.
  if (!instance()) return -1;
  return platform::NavigationBarPlugin::Current().GetDeviceApiLevel();
}

void HideNavigationBar::Start() { Hide(); }

void HideNavigationBar::OnApplicationFocus(bool focused) {
  if (!focused) Hide();
}

void HideNavigationBar::OnApplicationPause(bool paused) {
  if (!paused) Hide();
}
