#pragma once
// The online game service's answers as the game hears them. The relay sits on
// the persistent object "GPGSEventListener" (made by GameServices::Init),
// subscribed to every callback of the service's client while it is enabled,
// and raises each kept one again as its own static event with the same
// arguments; the others (sharing finished, signed out, achievement increments,
// failed page loads) are heard and dropped. Managers and screens subscribe
// here, never to the client.

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "platform/services/game_service_client.h"

class GameServiceEventRelay : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "GameServiceEventRelay";
  static constexpr std::string_view objectName = "GPGSEventListener";

  // The sign-in's parameter (the player's display name) / the error.
  static inline engine::Event<std::string> authenticationSucceeded;
  static inline engine::Event<std::string> authenticationFailed;
  static inline engine::Event<> saveSnapshotSucceeded;
  static inline engine::Event<std::string> saveSnapshotFailed;
  static inline engine::Event<const platform::SavedGame&> loadSnapshotSucceeded;
  static inline engine::Event<std::string> loadSnapshotFailed;
  // The board's service id with the report / the error.
  static inline engine::Event<std::string, const platform::ScoreReport&> submitScoreSucceeded;
  static inline engine::Event<std::string, std::string> submitScoreFailed;
  // The achievement's service id with whether it is newly unlocked / the error.
  static inline engine::Event<std::string, bool> unlockAchievementSucceeded;
  static inline engine::Event<std::string, std::string> unlockAchievementFailed;
  // The local file the picture was stored in.
  static inline engine::Event<std::string> profileImageLoadedAtPath;
  // One page of a board's entries, in rank order.
  static inline engine::Event<const std::vector<platform::LeaderboardScore>&> loadScoresSucceeded;
  static inline engine::Event<const platform::LeaderboardScore&> loadCurrentPlayerLeaderboardScoreSucceeded;
  static inline engine::Event<std::string, std::string> loadCurrentPlayerLeaderboardScoreFailed;

  // The relay's object under the persistent anchor; made once, kept for the run.
  static GameServiceEventRelay& Create();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> subscriptions;
};
