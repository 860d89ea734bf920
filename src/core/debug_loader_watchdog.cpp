/*
 * Makes a named object that carries the watchdog across scene loads, adds up frames and game time
 * on each update, and destroys that object on Kill.
 */
#include "core/debug_loader_watchdog.h"

#include <sstream>

#include "engine/world/game_object.h"
#include "engine/world/time.h"

DebugLoaderWatchdog* DebugLoaderWatchdog::Spawn() {
  std::ostringstream name;
  name << "WD" << engine::Time::time();
  return engine::GameObject::Create(name.str())->AddComponent<DebugLoaderWatchdog>();
}

void DebugLoaderWatchdog::Kill() { engine::Destroy(&gameObject()); }

void DebugLoaderWatchdog::Awake() { engine::DontDestroyOnLoad(&gameObject()); }

void DebugLoaderWatchdog::Update() {
  elapsed += engine::Time::deltaTime();
  ++frames;
}
