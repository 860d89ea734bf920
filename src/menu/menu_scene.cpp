/*
 * Checks the name first, so a second call, or one after another registration, changes nothing.
 */
#include "menu/menu_scene.h"

#include <string>

#include "engine/assets/scene_manager.h"
#include "race/scene/game_carrier_scene.h"

void RegisterMenuScene() {
  if (!engine::SceneManager::HasScene(kMenuSceneName))
    engine::SceneManager::RegisterScene(std::string(kMenuSceneName), [] {});
}
