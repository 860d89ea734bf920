#pragma once
// The first scene of the process. Its controller runs the game-wide start-up
// as every scene that can come first does: the first pass when it is
// created, the second when it starts; then it tells the player what was
// loaded (when asked to) and opens the race (when asked to).

#include <string_view>

#include "engine/world/component.h"

inline constexpr std::string_view kBootSceneName = "Boot";

class BootController : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = "Boot";

 protected:
  void Awake() override;
  void Start() override;
};

// Builds the boot scene's objects (run by the scene manager inside a builder).
void BuildBootScene();
// Registers the boot scene under kBootSceneName.
void RegisterBootScene();
