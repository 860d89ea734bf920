#pragma once
// The start-up loader of the scene "Loader". So far a bare loader that
// registers while it exists and remembers the menu load online play starts
// through it; the loading itself comes with the start-up screen.

#include "core/i_startup_loader.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class Loader : public engine::Behaviour, public IStartupLoader {
 public:
  // The loader of the loading scene, while it exists.
  static inline engine::Ref<Loader> instance;

  // The first call in the process counts; later ones start nothing.
  void LoadManualStart() override;

  // LoadManualStart has run in this process.
  static bool manualLoadStarted();
  // Calls of LoadManualStart on this loader, the ignored ones included.
  int manualStartCalls = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
