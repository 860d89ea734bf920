#include "online/multiplayer_controller.h"

#include <string>

#include "core/behaviour_extensions.h"
#include "core/persistent_anchor.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"

namespace {

struct State {
  engine::Ref<MultiplayerController> instance;
  bool inMultiplayerRace = false;
};

State& S() { return engine::ResettableStatic<MultiplayerController, State>(); }

}  // namespace

void MultiplayerController::Init() {
  if (S().instance) return;
  engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
  if (!object) return;
  object->transform().SetParent(&PersistentAnchor::Get());
  MultiplayerController* controller = object->AddComponent<MultiplayerController>();
  if (!controller) return;
  S().instance = controller;
  BehaviourExtensions::StartRoutine(*controller, METHOD_NAME(MultiplayerController, InitInternalCor));
}

MultiplayerController* MultiplayerController::instance() { return S().instance.Get(); }

bool MultiplayerController::CanUseMultiplayer() { return IsInMultiplayerRace(); }

bool MultiplayerController::IsInMultiplayerRace() { return S().inMultiplayerRace; }

engine::Routine MultiplayerController::InitInternalCor() {
  co_await engine::NextFrame();
  initialised = true;
}

void MultiplayerController::Awake() { IOnlinePlay::SetCurrent(&onlinePlay); }

void MultiplayerController::OnDestroy() { IOnlinePlay::ClearCurrent(&onlinePlay); }
