#include "map/interscene_scene.h"

#include <string>

#include "engine/assets/scene_manager.h"
#include "race/scene/game_carrier_scene.h"

void RegisterIntersceneScene() {
  if (!engine::SceneManager::HasScene(kIntersceneSceneName))
    engine::SceneManager::RegisterScene(std::string(kIntersceneSceneName), [] {});
}
