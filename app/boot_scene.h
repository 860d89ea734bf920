#pragma once
// The first scene of the process. It hands on to the loading scene, which
// runs the game-wide start-up and loads the menu; once the start-up has run
// it tells the player what was loaded (when asked to). A race asked for on
// the command line opens in place of the menu: then the boot scene runs the
// start-up itself, the first pass when it is created, the second when it
// starts, and opens the race.

#include <string_view>

#include "engine/world/component.h"

inline constexpr std::string_view kBootSceneName = "Boot";

class BootController : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = "Boot";

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartedUp();
  bool reported = false;
};

// Builds the boot scene's objects (run by the scene manager inside a builder).
void BuildBootScene();
// Registers the boot scene under kBootSceneName.
void RegisterBootScene();
