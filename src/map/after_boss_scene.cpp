#include "map/after_boss_scene.h"

#include <string>

#include "engine/assets/scene_manager.h"
#include "race/scene/game_carrier_scene.h"

void RegisterAfterBossScene() {
  if (!engine::SceneManager::HasScene(kAfterBossSceneName))
    engine::SceneManager::RegisterScene(std::string(kAfterBossSceneName), [] {});
}
