#include "app/boot_scene.h"

#include <string>

#include "engine/game_object.h"
#include "engine/scene_manager.h"

void BuildBootScene() { engine::GameObject::Create("Boot"); }

void RegisterBootScene() { engine::SceneManager::RegisterScene(std::string(kBootSceneName), BuildBootScene); }
