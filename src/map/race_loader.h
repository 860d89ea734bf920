#pragma once
// The race loading screen: shown over the way from the menu into the race
// scene, it survives the scene loads it covers, loads "IntersceneLoader" one
// frame after it starts (where the menu's pictures and unused assets are
// freed), then the race scene in the background, and hides once the race
// scene says it is ready. A boss race has a screen of its own
// (BossRaceLoader), every other race the normal one (NormalRaceLoader).
//
// Should the scene-loaded notice of "IntersceneLoader" never come, the
// screen's own watch starts the race scene's load after 10 s there, once.

#include <string>
#include <string_view>

#include "core/debug_loader_watchdog.h"
#include "engine/animation/tween_sequence.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "race/control/i_race_loader.h"

class RaceLoader : public IRaceLoader {
 public:
  CALLABLE_METHODS(RaceLoader, IRaceLoader, GameLoaded, HideAction, LoadInterscene)

  static constexpr std::string_view kRaceLoaderPath = "Prefabs/RaceLoaders/RaceLoader";
  static constexpr std::string_view kBossRaceLoaderPath = "Prefabs/RaceLoaders/BossRaceLoader";
  // Where the loading screen stands, out of the way of the race scene.
  static constexpr float kHeight = 2000;
  // Seconds in "IntersceneLoader" after which the screen goes on by itself.
  static constexpr float kWatchdogSeconds = 10;
  // The render layer of what the screens show.
  static constexpr std::string_view kLayerName = "RaceLoader";
  static constexpr int kLayer = 9;

  // The loading screen for Race::current spawned and on its way to the race
  // scene; true when it came. Without its template it logs, a menu that held
  // its input for the race gets it back and no race stays current; what the
  // race start spent is the starter's to give back (false tells it).
  static bool LoadMap();
  // LoadMap after `delay` seconds of game time.
  static void LoadMap(float delay);
  // Makes IRaceLoader::LoadMap reach LoadMap, and registers the screens'
  // templates and the intermediate scene unless registered.
  static void Install();
  // The live screen; null when there is none.
  static RaceLoader* instance();
  static std::string GetTag() { return "[RaceLoader] "; }

  // A timed GameLoaded after `delay`, replacing a pending one.
  void GameLoadedAfterDelay(float delay) override;
  virtual void GameLoaded();
  void Hide() override;
  // The boss screen's race button.
  void HideAction();
  // Fills the screen for Race::current on its first frame.
  virtual void Setup() {}

  float intersceneTime = 0;
  bool continueStarted = false;
  engine::SequencePtr keepAliveSequence;
  engine::Ref<DebugLoaderWatchdog> watchdog;
  std::string intersceneName = "IntersceneLoader";

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadInterscene();
  void LevelWasLoaded();
  void ContinueLoad();
  // Gives the menu back its input when no screen came.
  static void RaceNotLoaded();

  engine::Subscription sceneLoadedSubscription;
};
