/*
 * Runs ranking play from one behaviour object: Init creates it, and its start-up routine
 * subscribes to the score answers and asks for the first boards. Update then watches for requests
 * that stay unanswered. Nearly all shared values live in the state behind S() rather than in the
 * object, so the static accessors also work while no instance exists. CanUseMultiplayer is the
 * gate that combines network, sign-in, tutorial and switch.
 */
#include "online/multiplayer_controller.h"

#include <algorithm>
#include <string>

#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/game_object.h"
#include "engine/world/random.h"
#include "engine/world/resettable_static.h"
#include "engine/world/time.h"
#include "online/game_service_event_relay.h"
#include "online/game_services.h"
#include "online/multiplayer_data_refresher.h"
#include "online/multiplayer_player_data.h"
#include "online/multiplayer_state.h"
#include "player/i_tutorial.h"
#include "race/career/race_manager.h"
#include "race/career/race_scenes.h"
#include "services/connectivity.h"

namespace multiplayer_state {

State& S() { return engine::ResettableStatic<MultiplayerController, State>(); }

void LogLine(const std::string& message) { Debug::LogWarning("[MultiplayerController] " + message); }

}  // namespace multiplayer_state

using multiplayer_state::S;

void MultiplayerController::Init() {
  if (S().instance) return;
  // multiplayerEnabled is an optional, and this asks whether it has been set, not whether it is
  // true. A false given through SetMultiplayerEnabled before Init is therefore not replaced by the
  // stored switch.
  if (!S().multiplayerEnabled) S().multiplayerEnabled = engine::Preferences::GetInt(kSwitchKey, 0) == 1;
  engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
  if (!object) return;
  object->transform().SetParent(&PersistentAnchor::Get());
  MultiplayerController* controller = object->AddComponent<MultiplayerController>();
  if (!controller) return;
  // Set only once object and component exist, so a call that failed earlier can be repeated, while
  // a repeat after success returns at the top.
  S().instance = controller;
  BehaviourExtensions::StartRoutine(*controller, METHOD_NAME(MultiplayerController, InitInternalCor));
}

MultiplayerController* MultiplayerController::instance() { return S().instance.Get(); }

bool MultiplayerController::CanUseMultiplayer() {
  const ITutorial* tutorial = ITutorial::Current();
  const bool usable = Connectivity::IsInternetConnected() && GameServices::IsPlayerAuthenticated() &&
                      !S().lostConnection && (!tutorial || tutorial->IsDone()) && multiplayerEnabled();
  // A race already under way overrides every other condition: losing the network or the sign-in in
  // the middle of it does not turn the answer to false.
  return usable || S().inMultiplayerRace;
}

bool MultiplayerController::multiplayerEnabled() { return S().multiplayerEnabled.value_or(false); }

void MultiplayerController::SetMultiplayerEnabled(bool enabled) { S().multiplayerEnabled = enabled; }

bool MultiplayerController::CanUseMultiplayer(RaceVariant variant) {
  return IOnlinePlay::IsOnlineRaceKind(variant) && CanUseMultiplayer();
}

std::string MultiplayerController::GetLeaderboardIdForTier(int32_t tier, bool halfMile) {
  return LeaderboardName(GetLeaderboardForTier(tier, halfMile));
}

LeaderboardID MultiplayerController::GetLeaderboardForTier(int32_t tier, bool halfMile) {
  // An unknown tier falls back to tier 1's quarter-mile board whatever halfMile says, so the
  // result is always a real tier board. In range, tier 2 over the half mile gives 4 + 4 + 1 = 9.
  if (tier < 1 || tier > MultiplayerPlayerData::kTierCount) return LeaderboardID::Tier_1_BestTimeQuarterMile;
  return static_cast<LeaderboardID>(4 + 2 * tier + (halfMile ? 1 : 0));
}

engine::Routine MultiplayerController::InitInternalCor() {
  // Awaited first because ContinueLoad reads the switch as it stands afterwards. initialised
  // becomes true a frame later even when the switch is off and nothing was loaded.
  co_await StartRoutine(GetMultiplayerSetverStatus());
  ContinueLoad();
  co_await engine::NextFrame();
  initialised = true;
}

void MultiplayerController::ContinueLoad() {
  if (!multiplayerEnabled()) return;
  // The handlers are in place before GetAllDataForTier makes the first requests, so no answer can
  // arrive unheard.
  subscriptions.push_back(
      GameServiceEventRelay::loadScoresSucceeded.Subscribe([](const Page& page) { ScoresLoaded(page); }));
  subscriptions.push_back(GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreSucceeded.Subscribe(
      [](const Entry& entry) { PlayerScoreLoaded(entry); }));
  subscriptions.push_back(GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Subscribe(
      [](const std::string& id, const std::string& status) { PlayerScoreLoadFailed(id, status); }));
  subscriptions.push_back(Connectivity::networkStateChange.Subscribe([](bool connected) { ConnectionState(connected); }));
  // One entry more than there are tiers, so a 1-based tier can be the index: 5 tiers give 6 zeros.
  // A negative count is treated as 0 and leaves one entry.
  S().startPos.assign(static_cast<size_t>(std::max(RaceManager::Instance().TierCount(), 0) + 1), 0);
  InitTimeSource();
  MultiplayerPlayerData::Init();
  // Creates the empty list of waiting boards before the first load; until here
  // pendingLeaderboards() hands out its static empty list.
  S().pendingLeaderboards.emplace();
  GetAllDataForTier(false, false);
  MultiplayerDataRefresher::Init();
  if (MultiplayerDataRefresher* refresher = MultiplayerDataRefresher::instance()) {
    refresher->StartRefreshCheck();
    refresher->RankingRefresh();
  }
}

void MultiplayerController::Awake() { IOnlinePlay::SetCurrent(&onlinePlay); }

void MultiplayerController::OnDestroy() { IOnlinePlay::ClearCurrent(&onlinePlay); }

void MultiplayerController::Update() {
  // Stands before the early return so that it runs every frame, also when no board is being
  // loaded.
  GiveUpLateServicePicture();
  // The service sends nothing for a page it could not load: a request that
  // waits too long is given up so the rest of the boards still load.
  if (!S().isLoadingLeaderboard) return;
  // Unscaled time keeps the timeout running while the game's time is slowed or stopped.
  if (engine::Time::unscaledTime() - S().requestStartedAt < kRequestTimeoutSeconds) return;
  multiplayer_state::LogLine("No answer for " + LeaderboardName(S().currentLoadingLeaderboardId) + " in " +
                             std::to_string(static_cast<int>(kRequestTimeoutSeconds)) + " s: the next board");
  UpdatePendingLeaderboardsList();
}

void MultiplayerController::OnApplicationPause(bool paused) {
  // Acts only on the return from a pause, and leaves a player who declined ranking play alone.
  if (!paused && !S().declinedMultiplayer && CanUseMultiplayer()) SwitchBackToMultiplayer();
}

int32_t MultiplayerController::GetRandomNumberTest() {
  if (!usedRandomPositions) usedRandomPositions.emplace();
  return GetRandomNumber(10, &*usedRandomPositions);
}

// Draws a number that is not yet in the list and adds it, so the caller's list is the memory
// between calls; with a null list nothing is remembered. A count of 0 or less returns 0 and leaves
// the list untouched.
int32_t MultiplayerController::GetRandomNumber(int32_t count, std::vector<int32_t>* list) {
  if (count <= 0) return 0;
  std::vector<int32_t> fresh;
  if (!list) list = &fresh;
  // A full list is emptied first, or the loop below could search forever for an unused number.
  // With count 3, {2, 0, 1} is cleared, while with {2, 0} the draw repeats until it gives neither
  // of those.
  if (list->size() >= static_cast<size_t>(count)) list->clear();
  int32_t number = 0;
  do {
    number = engine::Random::Range(0, count);
  } while (std::find(list->begin(), list->end(), number) != list->end());
  list->push_back(number);
  return number;
}

bool MultiplayerController::IsInMenu() { return engine::SceneManager::ActiveSceneName() == kMenuSceneName; }

bool MultiplayerController::IsInMultiplayerRace() { return S().inMultiplayerRace; }
void MultiplayerController::SetIsInMultiplayerRace(bool inRace) { S().inMultiplayerRace = inRace; }

bool MultiplayerController::RaceWasRestarted() { return S().raceWasRestarted; }
void MultiplayerController::SetRaceWasRestarted(bool restarted) { S().raceWasRestarted = restarted; }
bool MultiplayerController::DeclinedMultiplayer() { return S().declinedMultiplayer; }
void MultiplayerController::SetDeclinedMultiplayer(bool declined) { S().declinedMultiplayer = declined; }
bool MultiplayerController::lostConnectionInThisSession() { return S().lostConnection; }
// While this is true CanUseMultiplayer refuses new online play even if the network is back; it has
// to be set to false again to lift that.
void MultiplayerController::SetLostConnectionInThisSession(bool lost) { S().lostConnection = lost; }
int32_t MultiplayerController::loadedLeaderboards() { return S().loadedLeaderboards; }
void MultiplayerController::SetLoadedLeaderboards(int32_t tiers) { S().loadedLeaderboards = tiers; }
int32_t MultiplayerController::LoadScoresInterations() { return S().loadScoresIterations; }
void MultiplayerController::SetLoadScoresInterations(int32_t rounds) {
  // Limited from above only: a larger value is stored as kMaxLoadRounds, a negative one as given.
  S().loadScoresIterations = std::min(rounds, kMaxLoadRounds);
}
LeaderboardID MultiplayerController::currentLoadingLeaderboardId() { return S().currentLoadingLeaderboardId; }
void MultiplayerController::SetCurrentLoadingLeaderboardId(LeaderboardID board) {
  S().currentLoadingLeaderboardId = board;
}
bool MultiplayerController::isLoadingLeaderboard() { return S().isLoadingLeaderboard; }
bool MultiplayerController::forcedReload() { return S().forcedReload; }
const std::vector<LeaderboardID>& MultiplayerController::pendingLeaderboards() {
  // The function returns a reference, so the case without a list needs an object that outlives the
  // call.
  static const std::vector<LeaderboardID> none;
  return S().pendingLeaderboards ? *S().pendingLeaderboards : none;
}
const std::optional<MultiplayerController::Entry>& MultiplayerController::playerScore() { return S().playerScore; }
void MultiplayerController::SetPlayerScore(std::optional<Entry> entry) { S().playerScore = std::move(entry); }
const std::vector<int32_t>& MultiplayerController::startPos() { return S().startPos; }
// Returned as a mutable reference: callers change the shared state directly through it, as they do
// with nextUsedOpponent.
std::string& MultiplayerController::debugMpOpponentAvatarUrl() { return S().debugMpOpponentAvatarUrl; }
int32_t MultiplayerController::rankingTargetTime() { return S().rankingTargetTime; }
std::shared_ptr<Opponent>& MultiplayerController::nextUsedOpponent() { return S().nextUsedOpponent; }
