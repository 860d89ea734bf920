#pragma once
// The race loading screen: shown over the way from the menu into the race
// scene, it survives the scene loads it covers, loads "IntersceneLoader" to
// free the menu's memory and then the race scene, and hides once the race
// scene says it is loaded. A boss race has a loading screen of its own.
//
// For now the two loading screens are bare stand-in templates and the
// intermediate scene is empty unless the program registers its own; the
// looks, the watchdog and the back-key handling join it with the race map.

#include <string_view>

#include "engine/world/method_table.h"
#include "engine/world/routine.h"
#include "race/control/i_race_loader.h"

class RaceLoader : public IRaceLoader {
 public:
  CALLABLE_METHODS(RaceLoader, IRaceLoader, Completed, LoadRace)

  static constexpr std::string_view kRaceLoaderPath = "Prefabs/RaceLoaders/RaceLoader";
  static constexpr std::string_view kBossRaceLoaderPath = "Prefabs/RaceLoaders/BossRaceLoader";
  // Where the loading screen stands, out of the way of the race scene.
  static constexpr float kHeight = 2000;

  // The loading screen for Race::current spawned and on its way to the race
  // scene; nothing (logged) when its template is missing.
  static void LoadMap();
  // Makes IRaceLoader::LoadMap reach LoadMap, and registers the stand-in
  // templates and the intermediate scene that nothing else has registered.
  static void Install();

  void GameLoadedAfterDelay(float delay) override;
  void Hide() override;

 protected:
  void Start() override;
  // The loading screen's own completion, once the race is loaded; hides it.
  virtual void Completed();

 private:
  engine::Routine LoadRace();
};
