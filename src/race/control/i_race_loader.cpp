/*
 * Sends a race load to the function installed last, or straight to the race scene, and holds the
 * event and loader reference behind the static calls.
 */
#include "race/control/i_race_loader.h"

#include <string>
#include <utility>

#include "core/debug.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"
#include "race/career/race_scenes.h"

namespace {

// Built on first call, so installing from another file's static initialiser works.
std::function<void()>& InstalledLoadMap() {
  static std::function<void()> loadMap;
  return loadMap;
}

}  // namespace

engine::Event<>& IRaceLoader::LoaderHidden() {
  static engine::Event<> event;
  // The static initialiser runs once, so repeated calls still register a single reset handler.
  static const bool resetRegistered = (engine::Lifecycle::AddResetHandler([] { event.Clear(); }), true);
  (void)resetRegistered;
  return event;
}

engine::Ref<IRaceLoader>& IRaceLoader::CurrentRef() {
  return engine::ResettableStatic<IRaceLoader, engine::Ref<IRaceLoader>>();
}

void IRaceLoader::LoadMap() {
  // An empty function tests false; calling it would throw std::bad_function_call.
  if (const std::function<void()>& loadMap = InstalledLoadMap()) {
    loadMap();
    return;
  }
  Debug::LogWarning("[RaceLoader] no race loading screen installed; loading '" + std::string(kRaceSceneName) +
                    "' directly");
  engine::SceneManager::LoadScene(kRaceSceneName);
}

void IRaceLoader::InstallLoadMap(std::function<void()> loadMap) { InstalledLoadMap() = std::move(loadMap); }
