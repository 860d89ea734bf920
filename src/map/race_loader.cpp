#include "map/race_loader.h"

#include <memory>
#include <string>

#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "engine/animation/tweens.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/time.h"
#include "map/interscene_scene.h"
#include "map/race_loader_templates.h"
#include "menu/control/menu_control.h"
#include "menu/pictures/menu_sprites.h"
#include "race/career/race.h"
#include "race/career/race_scenes.h"

void RaceLoader::Install() {
  IRaceLoader::InstallLoadMap([] { RaceLoader::LoadMap(); });
  race_loader_templates::Register();
  RegisterIntersceneScene();
}

RaceLoader* RaceLoader::instance() { return dynamic_cast<RaceLoader*>(IRaceLoader::Instance()); }

bool RaceLoader::LoadMap() {
  const bool boss = Race::current && Race::current->raceData && Race::current->Variant() == RaceVariant::Boss;
  RaceLoader* loader =
      CreationHelper::Spawn<RaceLoader>(boss ? kBossRaceLoaderPath : kRaceLoaderPath, engine::Vector3::Zero());
  if (!loader) {
    Debug::LogError(GetTag() + "no loading screen to load the race with");
    RaceNotLoaded();
    return false;
  }
  CurrentRef() = loader;
  engine::Transform& transform = loader->transform();
  engine::Vector3 position = transform.localPosition();
  position.y = kHeight;
  transform.SetLocalPosition(position);
  return true;
}

void RaceLoader::LoadMap(float delay) {
  engine::Tweens::NewSequence()->AppendInterval(delay)->AppendCallback([] { RaceLoader::LoadMap(); });
}

void RaceLoader::RaceNotLoaded() {
  if (engine::SceneManager::ActiveSceneName() != kMenuSceneName) {
    // A restart from the race: run it without a screen rather than strand
    // the player in a race that has ended.
    Debug::LogWarning(GetTag() + "loading the race scene without a loading screen");
    engine::SceneManager::LoadScene(kRaceSceneName);
    return;
  }
  // The race start held the menu's input: it comes back, and no race is
  // left current for the menu to book later.
  Race::current.reset();
  MenuControl::SetInputSuppressed(false);
  // A race start may hold the input only after asking for the screen: let
  // it go again on the next frame.
  engine::Tweens::NewSequence()->AppendInterval(0)->AppendCallback([] { MenuControl::SetInputSuppressed(false); });
}

// --- The screen's life -----------------------------------------------------------

void RaceLoader::Start() {
  watchdog = DebugLoaderWatchdog::Spawn();
  Setup();
  engine::DontDestroyOnLoad(&gameObject());
  engine::Application::SetBackgroundLoadingPriority(engine::LoadingPriority::Low);
  StartRoutine(METHOD_NAME(RaceLoader, LoadInterscene));
  // An endless timer on real time, kept while the screen lives.
  keepAliveSequence = engine::Tweens::NewSequence();
  keepAliveSequence->AppendInterval(3)->AppendCallback([] {})->SetLoops(-1)->SetUnscaledTime(true)->SetOwner(*this);
}

engine::Routine RaceLoader::LoadInterscene() {
  co_await engine::NextFrame();
  engine::SceneManager::LoadScene(intersceneName);
}

void RaceLoader::LevelWasLoaded() {
  if (engine::SceneManager::ActiveSceneName() != intersceneName) return;
  MenuSprites::CleanUp();
  engine::SceneManager::FreeUnusedAssets();
  engine::SceneManager::CollectGarbage();
  ContinueLoad();
}

void RaceLoader::ContinueLoad() {
  continueStarted = true;
  engine::SceneManager::LoadSceneAsync(kRaceSceneName);
}

void RaceLoader::Update() {
  if (engine::SceneManager::ActiveSceneName() != intersceneName) return;
  intersceneTime += engine::Time::deltaTime();
  if (intersceneTime > kWatchdogSeconds && !continueStarted) {
    Debug::LogWarning(GetTag() + "no notice of \"" + intersceneName + "\"; loading the race on");
    ContinueLoad();
  }
}

void RaceLoader::OnEnable() {
  sceneLoadedSubscription = engine::SceneManager::sceneLoaded.Subscribe([this](const std::string&) { LevelWasLoaded(); });
}

void RaceLoader::OnDisable() { sceneLoadedSubscription.Reset(); }

void RaceLoader::OnDestroy() {
  if (DebugLoaderWatchdog* watch = watchdog.Get()) watch->Kill();
  if (keepAliveSequence) keepAliveSequence->Kill();
}

// --- Readiness and hiding -----------------------------------------------------------

void RaceLoader::GameLoadedAfterDelay(float delay) {
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(RaceLoader, GameLoaded), delay);
}

void RaceLoader::GameLoaded() { isLoaded = true; }

void RaceLoader::HideAction() { Hide(); }

void RaceLoader::Hide() {
  if (!IsAlive()) return;
  engine::Destroy(gameObject());
  if (keepAliveSequence) keepAliveSequence->Kill();
  // Raised with the loading screen already gone, so a listener that asks
  // for it finds none.
  if (LoaderHidden().HasSubscribers()) LoaderHidden().Fire();
}
