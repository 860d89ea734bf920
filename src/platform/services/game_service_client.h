#pragma once
// The online game service's client as the game uses it: the player's sign-in,
// leaderboard scores and pages, achievements, the service's own screens, the
// share dialog and the saved games the service keeps for that player.
//
// Calls return nothing; every answer comes later, on the main thread, as one
// of the client's callbacks below, never inside the call. The game hears them
// only through its event relay (online/game_service_event_relay.h), which
// subscribes while it is enabled. Saved-game writes are answered in the order
// they were asked for.
//
// The installed client answers; by default a stand-in
// (stand_in_game_service_client.h), and every reset installs a fresh one.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/event.h"

namespace platform {

// How the service settles writes of one saved game from two devices.
enum class SavedGameConflictPolicy { Manual, MostRecentlyModified, LongestPlaytime };

enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };
// Everybody's scores, or only the player's friends'.
enum class LeaderboardCollection { Public, Social };

struct LocalPlayer {
  std::string displayName;
  // The address of the player's picture; empty when the player has none.
  std::string avatarUrl;
  std::string playerId;
};

// One entry of a leaderboard as the service delivers it.
struct LeaderboardScore {
  std::string leaderboardId;
  // 1 is the best.
  double rank = 0;
  // Milliseconds since 1970-01-01 00:00 UTC.
  int64_t timestamp = 0;
  std::string avatarUrl;
  std::string avatarUrlHiRes;
  std::string formattedRank;
  // Milliseconds on the time boards.
  int64_t value = 0;
  std::string tag;
  std::string playerId;
  std::string formattedValue;
  std::string playerName;
};

struct SavedGame {
  std::string name;
  std::string description;
  // Empty for a saved game that does not exist yet.
  std::vector<uint8_t> data;
};

// What the service says of an accepted score, by name.
using ScoreReport = std::map<std::string, std::string>;

class GameServiceClient {
 public:
  virtual ~GameServiceClient() = default;

  virtual void SetDebugLogEnabled(bool enabled) = 0;

  // Answers SignInSucceeded (with the player's display name) or SignInFailed.
  virtual void Authenticate() = 0;
  virtual bool IsAuthenticated() const = 0;
  // Answers SignedOut.
  virtual void SignOut() = 0;
  // Empty while signed out.
  virtual LocalPlayer GetLocalPlayer() const = 0;
  // Answers ProfileImageLoaded with the file it stored the picture in; no
  // answer when the picture cannot be had.
  virtual void LoadProfileImage(const std::string& avatarUrl) = 0;
  // The folder where the service keeps the pictures it has loaded.
  virtual std::string PictureCacheFolder() const = 0;

  // Answers ScoreSubmitted or ScoreSubmitFailed, with the board's id.
  virtual void SubmitScore(const std::string& leaderboardId, int64_t score, const std::string& tag) = 0;
  // Answers AchievementUnlocked (newly unlocked or not) or AchievementUnlockFailed.
  virtual void UnlockAchievement(const std::string& achievementId, bool showCompletionNotice) = 0;
  // Answers AchievementIncremented.
  virtual void IncrementAchievement(const std::string& achievementId, int32_t steps) = 0;

  // The service's own screens and share dialog, drawn by the service.
  virtual void ShowLeaderboardsUI() = 0;
  virtual void ShowAchievementsUI() = 0;
  // Answers SharingFinished.
  virtual void ShowShareDialog(const std::string& message, const std::string& url) = 0;

  // Answers SavedGameLoaded (a saved game not written yet has no bytes) or
  // SavedGameLoadFailed.
  virtual void LoadSavedGame(const std::string& name) = 0;
  // Success (SavedGameWritten) means the service holds the bytes; on failure
  // (SavedGameWriteFailed) it keeps what it had.
  virtual void WriteSavedGame(const std::string& name, bool createIfMissing, std::vector<uint8_t> data,
                              const std::string& description, SavedGameConflictPolicy policy) = 0;
  // No answer; a saved game that is not there stays so.
  virtual void DeleteSavedGame(const std::string& name) = 0;

  // Pages of a board's entries in rank order, each answered by one
  // ScoresLoaded, or ScoresLoadFailed: the best entries, the entries around
  // the player's own, and the page after the last one given. `count` is the
  // asker's round; the page's size is the service's.
  virtual void LoadTopScores(const std::string& leaderboardId, int32_t count) = 0;
  virtual void LoadPlayerCenteredScores(const std::string& leaderboardId, int32_t count) = 0;
  virtual void LoadMoreScores(int32_t count) = 0;
  // The signed-in player's own entry: PlayerScoreLoaded, or PlayerScoreLoadFailed
  // with the board and the service's status ("STATUS_OK" when the player has
  // no score there).
  virtual void LoadCurrentPlayerScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                      LeaderboardCollection collection) = 0;

  // The client's callbacks.
  static inline engine::Event<std::string> SignInSucceeded;
  static inline engine::Event<std::string> SignInFailed;
  static inline engine::Event<> SignedOut;
  // The local file path of a profile picture, in PictureCacheFolder.
  static inline engine::Event<std::string> ProfileImageLoaded;
  static inline engine::Event<std::string, const ScoreReport&> ScoreSubmitted;
  static inline engine::Event<std::string, std::string> ScoreSubmitFailed;
  static inline engine::Event<std::string, bool> AchievementUnlocked;
  static inline engine::Event<std::string, std::string> AchievementUnlockFailed;
  static inline engine::Event<std::string, bool> AchievementIncremented;
  static inline engine::Event<bool> SharingFinished;
  static inline engine::Event<const SavedGame&> SavedGameLoaded;
  static inline engine::Event<std::string> SavedGameLoadFailed;
  static inline engine::Event<> SavedGameWritten;
  static inline engine::Event<std::string> SavedGameWriteFailed;
  static inline engine::Event<const std::vector<LeaderboardScore>&> ScoresLoaded;
  static inline engine::Event<std::string> ScoresLoadFailed;
  static inline engine::Event<const LeaderboardScore&> PlayerScoreLoaded;
  static inline engine::Event<std::string, std::string> PlayerScoreLoadFailed;

  static GameServiceClient& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<GameServiceClient> client);
};

}  // namespace platform
