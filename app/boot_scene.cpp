#include "app/boot_scene.h"

#include <string>

#include "engine/world/game_object.h"
#include "engine/assets/scene_manager.h"

void BuildBootScene() { engine::GameObject::Create("Boot"); }

void RegisterBootScene() { engine::SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene); }
