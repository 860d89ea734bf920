/*
 * Spawns one dispatcher behaviour and passes the engine's pause, focus and quit callbacks on to
 * static delegates. Subscribers attach to the class rather than to the instance, so the delegates
 * outlive the object and have to be emptied on a lifecycle reset.
 */
#include "core/app_state_event_dispatcher.h"

#include "core/creation_helper.h"
#include "core/global.h"
#include "core/persistent_anchor.h"
#include "engine/world/lifecycle.h"

void AppStateEventDispatcher::Create() {
  // The static initialiser runs once, so repeated Create calls add a single reset handler.
  static const bool resetRegistered = [] {
    // Runs after the quit broadcast, so WillQuit has reached its subscribers.
    engine::Lifecycle::AddResetHandler([] {
      instance.Reset();
      WillPause.Clear();
      WillResume.Clear();
      WillLoseFocus.Clear();
      WillRegainFocus.Clear();
      WillQuit.Clear();
    });
    return true;
  }();
  (void)resetRegistered;
  if (instance) return;
  instance = CreationHelper::SpawnScriptInstance<AppStateEventDispatcher>(&PersistentAnchor::Get());
}

void AppStateEventDispatcher::OnApplicationPause(bool paused) {
  if (Global::PauseEventSuppressed()) return;
  EventExtensions::Fire(paused ? WillPause : WillResume);
}

void AppStateEventDispatcher::OnApplicationFocus(bool focused) {
  if (Global::PauseEventSuppressed()) return;
  EventExtensions::Fire(focused ? WillRegainFocus : WillLoseFocus);
}

void AppStateEventDispatcher::OnApplicationQuit() { EventExtensions::Fire(WillQuit); }
