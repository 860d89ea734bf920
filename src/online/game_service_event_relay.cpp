/*
 * Carries the service client's callbacks over to the relay's own static events. Create builds one
 * component on an object under the persistent anchor and hands the same one back while it lives.
 * Enabling the component fills its list of subscriptions, and disabling it empties the list. The
 * static events belong to the class and not to the component, so their listeners outlast a
 * disabled relay and are cleared by a reset handler instead.
 */
#include "online/game_service_event_relay.h"

#include "core/persistent_anchor.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"

namespace {

using Client = platform::GameServiceClient;
using Relay = GameServiceEventRelay;

// The listener keeps a reference to the target event, so the target must outlive the subscription;
// the targets used here are static members. An argument type that is a reference, such as the
// saved game's, stays a reference on its way through, while strings are passed by value.
template <class... Args>
engine::Subscription Forward(engine::Event<Args...>& from, engine::Event<Args...>& to) {
  return from.Subscribe([&to](Args... args) { to.Fire(args...); });
}

template <class... Args>
engine::Subscription Drop(engine::Event<Args...>& from) {
  return from.Subscribe([](Args...) {});
}

// The static flag is initialised on the first call only, so the reset handler is registered once
// however often Create runs. The handler names each static event by hand: an event added to the
// class needs its own line here, or its listeners survive a reset.
engine::Ref<GameServiceEventRelay>& Made() {
  static const bool resetRegistered = (engine::Lifecycle::AddResetHandler([] {
                                         Relay::authenticationSucceeded.Clear();
                                         Relay::authenticationFailed.Clear();
                                         Relay::saveSnapshotSucceeded.Clear();
                                         Relay::saveSnapshotFailed.Clear();
                                         Relay::loadSnapshotSucceeded.Clear();
                                         Relay::loadSnapshotFailed.Clear();
                                         Relay::submitScoreSucceeded.Clear();
                                         Relay::submitScoreFailed.Clear();
                                         Relay::unlockAchievementSucceeded.Clear();
                                         Relay::unlockAchievementFailed.Clear();
                                         Relay::profileImageLoadedAtPath.Clear();
                                         Relay::loadScoresSucceeded.Clear();
                                         Relay::loadCurrentPlayerLeaderboardScoreSucceeded.Clear();
                                         Relay::loadCurrentPlayerLeaderboardScoreFailed.Clear();
                                       }),
                                       true);
  (void)resetRegistered;
  return engine::ResettableStatic<GameServiceEventRelay, engine::Ref<GameServiceEventRelay>>();
}

}  // namespace

GameServiceEventRelay& GameServiceEventRelay::Create() {
  engine::Ref<GameServiceEventRelay>& made = Made();
  // An empty reference means there is no relay, so a new object is built below.
  if (GameServiceEventRelay* relay = made.Get()) return *relay;
  engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
  object->transform().SetParent(&PersistentAnchor::Get());
  made = object->AddComponent<GameServiceEventRelay>();
  return *made.Get();
}

void GameServiceEventRelay::OnEnable() {
  // Starting from an empty list keeps a second enabling from doubling the subscriptions, which
  // would raise each answer twice.
  subscriptions.clear();
  subscriptions.push_back(Forward(Client::SignInSucceeded, authenticationSucceeded));
  subscriptions.push_back(Forward(Client::SignInFailed, authenticationFailed));
  subscriptions.push_back(Forward(Client::SavedGameWritten, saveSnapshotSucceeded));
  subscriptions.push_back(Forward(Client::SavedGameWriteFailed, saveSnapshotFailed));
  subscriptions.push_back(Forward(Client::SavedGameLoaded, loadSnapshotSucceeded));
  subscriptions.push_back(Forward(Client::SavedGameLoadFailed, loadSnapshotFailed));
  subscriptions.push_back(Forward(Client::ScoreSubmitted, submitScoreSucceeded));
  subscriptions.push_back(Forward(Client::ScoreSubmitFailed, submitScoreFailed));
  subscriptions.push_back(Forward(Client::AchievementUnlocked, unlockAchievementSucceeded));
  subscriptions.push_back(Forward(Client::AchievementUnlockFailed, unlockAchievementFailed));
  subscriptions.push_back(Forward(Client::ProfileImageLoaded, profileImageLoadedAtPath));
  subscriptions.push_back(Forward(Client::ScoresLoaded, loadScoresSucceeded));
  subscriptions.push_back(Forward(Client::PlayerScoreLoaded, loadCurrentPlayerLeaderboardScoreSucceeded));
  subscriptions.push_back(Forward(Client::PlayerScoreLoadFailed, loadCurrentPlayerLeaderboardScoreFailed));
  // Heard and dropped: nothing in the game waits for them.
  subscriptions.push_back(Drop(Client::SignedOut));
  subscriptions.push_back(Drop(Client::AchievementIncremented));
  subscriptions.push_back(Drop(Client::SharingFinished));
  subscriptions.push_back(Drop(Client::ScoresLoadFailed));
}

// The subscriptions end with the list that owns them; OnEnable makes them anew.
void GameServiceEventRelay::OnDisable() { subscriptions.clear(); }
