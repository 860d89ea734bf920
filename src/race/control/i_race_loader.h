#pragma once
// What the race scene asks of the race loading screen. The loading screen
// belongs to the race map (map/race_loader.h implements this and installs its
// way of loading a race); the race only needs these operations, so it does
// not depend on the map.
//
// A loading screen survives the scene loads it covers; the race scene tells
// it when the race is loaded, and it raises LoaderHidden once it has hidden
// (its object is gone by then).

#include <functional>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"

class IRaceLoader : public engine::Behaviour {
 public:
  // Raised when the race loading screen hides.
  static engine::Event<>& LoaderHidden();
  // The loading screen of the current scene load; null when there is none.
  static IRaceLoader* Instance() { return CurrentRef().Get(); }

  // Spawns the loading screen that loads the race of Race::current (again).
  // Without a loader installed the race scene is loaded straight away,
  // logged, so a race is never left without a way on.
  static void LoadMap();
  // The map folder's way of loading a race; kept across resets, like the
  // scenes a program registers.
  static void InstallLoadMap(std::function<void()> loadMap);

  // After `delay` seconds the loading screen completes and hides.
  virtual void GameLoadedAfterDelay(float delay) = 0;
  // Destroys the loading screen and raises LoaderHidden.
  virtual void Hide() = 0;

  // The race scene has said it is loaded while the loading screen is up.
  bool isLoaded = false;

 protected:
  static engine::Ref<IRaceLoader>& CurrentRef();
};
