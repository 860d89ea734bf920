#pragma once
// The online game service when there is no real one. It behaves like the
// service on a phone: everything but the screens needs the network (as the
// device facts report it), and everything but the sign-in a signed-in player,
// who needs an account on the device; answers arrive at step 0 of the next
// frame, in the order asked; a saved game changes only when its write is
// answered with success. By default the phone has no account, so nothing
// signs in. Its own screens and dialogs are recorded, never drawn. Tests
// script it through the public fields.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/game_service_client.h"

namespace platform {

class StandInGameServiceClient final : public GameServiceClient {
 public:
  // Installs a fresh stand-in and returns it for scripting; valid until the
  // next reset or Install.
  static StandInGameServiceClient& Install();

  StandInGameServiceClient();
  ~StandInGameServiceClient() override;
  StandInGameServiceClient(const StandInGameServiceClient&) = delete;
  StandInGameServiceClient& operator=(const StandInGameServiceClient&) = delete;

  void SetDebugLogEnabled(bool enabled) override { debugLogEnabled = enabled; }
  void Authenticate() override;
  bool IsAuthenticated() const override { return signedIn; }
  void SignOut() override;
  LocalPlayer GetLocalPlayer() const override;
  void LoadProfileImage(const std::string& avatarUrl) override;
  // pictureCacheFolder, else "ServicePictures" in the game's data folder.
  std::string PictureCacheFolder() const override;

  void SubmitScore(const std::string& leaderboardId, int64_t score, const std::string& tag) override;
  void UnlockAchievement(const std::string& achievementId, bool showCompletionNotice) override;
  void IncrementAchievement(const std::string& achievementId, int32_t steps) override;

  void ShowLeaderboardsUI() override { ++leaderboardsShown; }
  void ShowAchievementsUI() override { ++achievementsShown; }
  void ShowShareDialog(const std::string& message, const std::string& url) override;

  void LoadSavedGame(const std::string& name) override;
  void WriteSavedGame(const std::string& name, bool createIfMissing, std::vector<uint8_t> data,
                      const std::string& description, SavedGameConflictPolicy policy) override;
  void DeleteSavedGame(const std::string& name) override;

  void LoadTopScores(const std::string& leaderboardId, int32_t count) override;
  void LoadPlayerCenteredScores(const std::string& leaderboardId, int32_t count) override;
  void LoadMoreScores(int32_t count) override;
  void LoadCurrentPlayerScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                              LeaderboardCollection collection) override;

  // Answers every call made so far, in order, now; the number answered.
  size_t DeliverAnswers();
  size_t PendingAnswers() const { return answers.size(); }

  // The saved game's bytes as text; none when the service holds none.
  std::optional<std::string> SavedGameText(const std::string& name) const;
  void SetSavedGameText(const std::string& name, const std::string& text);

  std::string pictureCacheFolder;
  bool accountAvailable = false;
  std::string playerName = "Player";
  std::string playerId = "player";
  std::string avatarUrl;
  bool signedIn = false;
  bool debugLogEnabled = true;
  // Calls made while set fail when answered.
  bool failReads = false;
  bool failWrites = false;
  bool failSubmits = false;
  bool failUnlocks = false;
  bool failPages = false;
  // While set, answers wait (DeliverAnswers still answers them).
  bool holdAnswers = false;

  std::map<std::string, std::vector<uint8_t>> savedGames;
  int readCount = 0;
  int writeCount = 0;
  int deleteCount = 0;
  std::optional<SavedGameConflictPolicy> lastWritePolicy;
  std::string lastWriteDescription;

  struct SubmittedScore {
    std::string leaderboardId;
    int64_t score = 0;
    bool operator==(const SubmittedScore&) const = default;
  };
  // Every submission asked for, answered or not.
  std::vector<SubmittedScore> submittedScores;
  // Every unlock asked for, and the ones the service holds.
  std::vector<std::string> unlockCalls;
  std::set<std::string> unlockedAchievements;
  std::vector<std::pair<std::string, int32_t>> increments;
  int leaderboardsShown = 0;
  int achievementsShown = 0;
  std::vector<std::pair<std::string, std::string>> shares;
  // Picture address to the file the service stores it in; an address not
  // here cannot be loaded.
  std::map<std::string, std::string> profilePictures;
  std::vector<std::string> profileImageRequests;

  // Each board's entries in rank order; the player's own has playerId.
  std::map<std::string, std::vector<LeaderboardScore>> leaderboards;
  size_t pageSize = 25;
  struct PageCall {
    std::string kind;
    std::string leaderboardId;
    int32_t count = 0;
    bool operator==(const PageCall&) const = default;
  };
  std::vector<PageCall> pageCalls;
  struct PlayerScoreCall {
    std::string leaderboardId;
    LeaderboardTimeSpan span = LeaderboardTimeSpan::AllTime;
    LeaderboardCollection collection = LeaderboardCollection::Public;
  };
  std::vector<PlayerScoreCall> playerScoreCalls;

 private:
  bool Online() const;
  // Signed in and online; otherwise why not.
  std::optional<std::string> CannotServe() const;
  void AnswerPage(const std::string& leaderboardId, std::optional<size_t> first);

  std::deque<std::function<void()>> answers;
  // The board and the end of the last page given.
  std::string pagedBoard;
  std::optional<size_t> pageEnd;
};

}  // namespace platform
