/*
 * Awake keeps the object across scene loads, sets up the ad manager and gives the base its entry
 * settings; Start then runs the base's StartLoading by name, so the settings are in place before
 * loading begins.
 */
#include "devtools/test_scene/loader_example.h"

#include <string>

#include "devtools/test_scene/ad_manager_example.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"

void LoaderExample::Awake() {
  engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  engine::DontDestroyOnLoad(&gameObject());
  AdManagerExample::Instance().Init();
  // The action outlives the loader in the library's settings.
  SetEntryParameters(
      [self = engine::Ref<LoaderExample>(this)] {
        // Once the loader is gone the reference yields null and a late call does nothing.
        if (LoaderExample* loader = self.Get()) loader->Autodestroy();
      },
      entryAdTimeout, std::string(kMenuScene), autoShowEntryInterstitial);
}

void LoaderExample::Start() { StartRoutine(METHOD_NAME(LoaderBase, StartLoading)); }

void LoaderExample::Autodestroy() { engine::Destroy(&gameObject()); }
