#include "app/boot_scene.h"

#include "engine/engine.h"
#include "engine/game_object.h"

void BuildBootScene() {
  engine::BuildScope scope;
  engine::GameObject::Create("Boot");
}
