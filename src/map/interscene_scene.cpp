/*
 * Registers a scene whose builder makes one object with an IntersceneLoader on it; a scene already
 * registered under that name is kept.
 */
#include "map/interscene_scene.h"

#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "map/interscene_loader.h"
#include "race/career/race_scenes.h"

void RegisterIntersceneScene() {
  if (engine::SceneManager::HasScene(kIntersceneSceneName)) return;
  engine::SceneManager::RegisterScene(std::string(kIntersceneSceneName), [] {
    engine::GameObject::Create(std::string(IntersceneLoader::typeName))->AddComponent<IntersceneLoader>();
  });
}
