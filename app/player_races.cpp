/*
 * Opens the race scene on creation and again each time the menu scene is found active.
 */
#include "app/player_races.h"

#include <string>

#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "race/scene/game_carrier_scene.h"

PlayerRaces* PlayerRaces::Create() {
  engine::GameObject* object = engine::GameObject::Create(std::string(typeName));
  if (!object) return nullptr;
  engine::DontDestroyOnLoad(object);
  PlayerRaces* races = object->AddComponent<PlayerRaces>();
  races->racesOpened = 1;
  engine::SceneManager::LoadScene(kRaceSceneName);
  return races;
}

void PlayerRaces::Update() {
  // The menu can still be active while the requested race loads; without this check, each such
  // frame would count another race.
  if (engine::SceneManager::IsLoadPending()) return;
  if (engine::SceneManager::ActiveSceneName() != kMenuSceneName) return;
  ++racesOpened;
  engine::SceneManager::LoadScene(kRaceSceneName);
}
