#pragma once
// The first scene of the process. Its two checks run first: the permission
// step, then the expansion-file check, which opens the main file and loads
// the loading scene asynchronously; that scene runs the game-wide start-up
// and loads the menu. The boot object stays through the load and, once the
// start-up has run, tells the player what was loaded (when asked to). A race
// asked for on the command line opens in place of the menu: then the boot
// scene runs the start-up itself, the first pass when it is created, the
// second once the checks have opened the file, and opens the race.

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/object.h"

class DownloadObbExample;

inline constexpr std::string_view kBootSceneName = "Boot";

class BootController : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = "Boot";

  // The scene's expansion-file check.
  engine::Ref<DownloadObbExample> fileCheck;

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
