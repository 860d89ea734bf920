#include "map/race_loader.h"

#include <memory>
#include <string>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "map/interscene_scene.h"
#include "race/scene/game_carrier_scene.h"
#include "race/career/race.h"

namespace {

constexpr const char* kTag = "[RaceLoader] ";

void RegisterStandIn(std::string_view path, const char* objectName) {
  if (engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(std::string(path), [objectName] {
    engine::GameObject* object = engine::GameObject::Create(objectName);
    if (object) object->AddComponent<RaceLoader>();
    return object;
  });
}

}  // namespace

void RaceLoader::Install() {
  IRaceLoader::InstallLoadMap(&RaceLoader::LoadMap);
  RegisterStandIn(kRaceLoaderPath, "RaceLoader");
  RegisterStandIn(kBossRaceLoaderPath, "BossRaceLoader");
  RegisterIntersceneScene();
}

void RaceLoader::LoadMap() {
  const bool boss = Race::current && Race::current->raceData && Race::current->Variant() == RaceVariant::Boss;
  RaceLoader* loader =
      CreationHelper::Spawn<RaceLoader>(boss ? kBossRaceLoaderPath : kRaceLoaderPath, engine::Vector3::Zero());
  if (!loader) {
    Debug::LogError(std::string(kTag) + "no loading screen to load the race with");
    return;
  }
  CurrentRef() = loader;
  engine::Transform& transform = loader->transform();
  engine::Vector3 position = transform.localPosition();
  position.y = kHeight;
  transform.SetLocalPosition(position);
  engine::DontDestroyOnLoad(&loader->gameObject());
}

void RaceLoader::Start() { StartRoutine(METHOD_NAME(RaceLoader, LoadRace)); }

engine::Routine RaceLoader::LoadRace() {
  std::shared_ptr<engine::SceneLoad> interscene = engine::SceneManager::LoadSceneAsync(kIntersceneSceneName);
  co_await interscene;
  std::shared_ptr<engine::SceneLoad> raceScene = engine::SceneManager::LoadSceneAsync(kRaceSceneName);
  co_await raceScene;
}

void RaceLoader::GameLoadedAfterDelay(float delay) {
  isLoaded = true;
  Invoke(METHOD_NAME(RaceLoader, Completed), delay);
}

void RaceLoader::Completed() { Hide(); }

void RaceLoader::Hide() {
  if (!IsAlive()) return;
  engine::Destroy(gameObject());
  // Raised with the loading screen already gone, so a listener that asks
  // for it finds none.
  LoaderHidden().Fire();
}
