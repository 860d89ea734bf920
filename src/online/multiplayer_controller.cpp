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
  bool raceWasRestarted = false;
  bool declinedMultiplayer = false;
  bool lostConnection = false;
  int32_t loadedLeaderboards = 0;
  std::shared_ptr<Opponent> nextUsedOpponent;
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

bool MultiplayerController::CanUseMultiplayer(RaceVariant variant) {
  switch (variant) {
    case RaceVariant::Influence:
    case RaceVariant::Zone:
    case RaceVariant::Modified:
    case RaceVariant::Limited:
    case RaceVariant::Master:
      return CanUseMultiplayer();
    default:
      return false;
  }
}

void MultiplayerController::SetIsInMultiplayerRace(bool inRace) { S().inMultiplayerRace = inRace; }

bool MultiplayerController::GoRaceMultiplayer(const RaceData& /*race*/) {
  // Online play is never usable in this build, so no race goes online.
  return false;
}

bool MultiplayerController::RaceWasRestarted() { return S().raceWasRestarted; }
void MultiplayerController::SetRaceWasRestarted(bool restarted) { S().raceWasRestarted = restarted; }
bool MultiplayerController::DeclinedMultiplayer() { return S().declinedMultiplayer; }
void MultiplayerController::SetDeclinedMultiplayer(bool declined) { S().declinedMultiplayer = declined; }
bool MultiplayerController::lostConnectionInThisSession() { return S().lostConnection; }
void MultiplayerController::SetLostConnectionInThisSession(bool lost) { S().lostConnection = lost; }
int32_t MultiplayerController::loadedLeaderboards() { return S().loadedLeaderboards; }
void MultiplayerController::SetLoadedLeaderboards(int32_t tiers) { S().loadedLeaderboards = tiers; }

std::shared_ptr<Opponent>& MultiplayerController::nextUsedOpponent() { return S().nextUsedOpponent; }
