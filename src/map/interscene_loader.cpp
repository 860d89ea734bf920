/*
 * Frees unused assets and collects garbage when its component starts.
 */
#include "map/interscene_loader.h"

#include "engine/assets/scene_manager.h"

void IntersceneLoader::Start() {
  engine::SceneManager::FreeUnusedAssets();
  engine::SceneManager::CollectGarbage();
  ++cleanUps;
}
