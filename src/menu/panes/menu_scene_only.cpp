/*
 * Switches the root's direct children on when the menu scene loads and off when another does; the
 * root itself stays active, so it can hear the next load.
 */
#include "menu/panes/menu_scene_only.h"

#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/career/race_scenes.h"

void MenuSceneOnly::Awake() {
  loaded = engine::SceneManager::sceneLoaded.Subscribe([this](const std::string& scene) { Follow(scene); });
}

void MenuSceneOnly::Follow(const std::string& scene) {
  const bool menu = scene == kMenuSceneName;
  engine::Transform& root = transform();
  for (int i = 0; i < root.childCount(); ++i) root.GetChild(i)->gameObject().SetActive(menu);
}
