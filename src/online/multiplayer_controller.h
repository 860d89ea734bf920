#pragma once
// Ranking play: the ranking, street, modified, limited and master races are
// raced against real players of the tiers' best-time leaderboards. The
// controller decides whether that is usable now, loads each tier board's
// player entry and a page of its neighbours one request at a time, turns each
// half-mile page into a start position and the ladders' opponent grid, loads
// the player's own picture, tells the player when the network goes and comes
// back, and refreshes the race map's ranking badges.
//
// With the switch ("multiplayer_enabled" = 1) off at start nothing of it
// starts for the run. Answers are taken only for the request that runs: a
// page naming another board, or one while no page is asked for, is dropped;
// a request unanswered for 30 s of real time is given up and the queue moves
// on, so one lost page never stops loading.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/opponent.h"
#include "content/race_data.h"
#include "content/race_variant.h"
#include "engine/assets/texture.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "online/leaderboard_id.h"
#include "platform/services/game_service_client.h"
#include "race/career/i_career_services.h"

class MultiplayerController : public engine::Behaviour {
  CALLABLE_METHODS(MultiplayerController, engine::Behaviour, InitInternalCor)

 public:
  using Entry = platform::LeaderboardScore;
  using Page = std::vector<Entry>;

  static constexpr std::string_view objectName = "Multiplayer";
  static constexpr const char* kSwitchKey = "multiplayer_enabled";
  static constexpr int32_t kMaxLoadRounds = 5;
  // Real seconds a board request may wait for its answer.
  static constexpr double kRequestTimeoutSeconds = 30;
  static constexpr size_t kMaxPictureBytes = 512 * 1024;
  // The notices' title, shown as written.
  static constexpr const char* kNoticeTitle = "Internet";

  // Unless it exists: the controller on the object "Multiplayer" under the
  // persistent anchor, its set-up started (the switch read from the
  // preferences unless a test set it).
  static void Init();
  // Null before Init.
  static MultiplayerController* instance();

  // Online, signed in, no lost connection shown this run, the tutorial done
  // and the switch on; otherwise whether a ranking race is under way (it
  // stays one until the results clear it).
  static bool CanUseMultiplayer();
  static bool multiplayerEnabled();
  // The tests' way in; start-up reads "multiplayer_enabled" otherwise.
  static void SetMultiplayerEnabled(bool enabled);
  // For ranking, street, modified, limited and master races the same answer;
  // false for the others.
  static bool CanUseMultiplayer(RaceVariant variant);
  static bool IsInMultiplayerRace();
  static void SetIsInMultiplayerRace(bool inRace);
  // Starts the race against an online opponent; false (the caller starts
  // the race itself) until racing real players is built.
  static bool GoRaceMultiplayer(const RaceData& race);

  static bool RaceWasRestarted();
  static void SetRaceWasRestarted(bool restarted);
  // The player answered "no" to going back online; the menu's quit
  // confirmation clears it.
  static bool DeclinedMultiplayer();
  static void SetDeclinedMultiplayer(bool declined);
  static bool lostConnectionInThisSession();
  static void SetLostConnectionInThisSession(bool lost);
  // Tiers, from tier 1 up, whose half-mile page is handled.
  static int32_t loadedLeaderboards();
  static void SetLoadedLeaderboards(int32_t tiers);
  // The load-pass count 0..5.
  static int32_t LoadScoresInterations();
  static void SetLoadScoresInterations(int32_t rounds);

  // The tier's best-time board's name (quarter or half mile); tier 1's for a
  // tier outside 1..5.
  static std::string GetLeaderboardIdForTier(int32_t tier, bool halfMile);
  static LeaderboardID GetLeaderboardForTier(int32_t tier, bool halfMile);

  // A load pass over the unlocked tiers' boards: nothing offline or while a
  // forced pass runs; a forced one reloads stored boards too and, unless
  // told not to, counts a round.
  static void GetAllDataForTier(bool force, bool dontCount);
  // One board: queued while another request runs; a stored board only when forced.
  static void GetPlayerScore(LeaderboardID board, bool force);
  // The request that ran is over: the next queued board is asked for.
  static void UpdatePendingLeaderboardsList();
  // A page of the board that loads (currentLoadingLeaderboardId): its start
  // position, its store, and for a half-mile page the tier counted loaded
  // and the grid drawn again.
  static void InitLoadedScores(Page page, bool fromStore);
  // Each ladder's places drawn again from the boards' players.
  static void SetRankingOpponents();
  // The map's ranking badges redrawn.
  static void RefreshMapPane();
  // The waiting network change's notice, when the menu may show one now.
  static void ConnectionStatePopup();
  static void SwitchBackToMultiplayer();
  static void ContinueSwitchToMultiplayer();
  static void DontSwitchBackToMultiplayer();
  static bool IsInMenu();

  // What loads now and what waits.
  static LeaderboardID currentLoadingLeaderboardId();
  static void SetCurrentLoadingLeaderboardId(LeaderboardID board);
  static bool isLoadingLeaderboard();
  static bool forcedReload();
  static const std::vector<LeaderboardID>& pendingLeaderboards();
  // The player's own entry of the last answer (or of the last restored board).
  static const std::optional<Entry>& playerScore();
  static void SetPlayerScore(std::optional<Entry> entry);
  // Start place in each tier's page; slot = tier, slot 0 unused. Empty
  // before start-up.
  static const std::vector<int32_t>& startPos();
  // The avatar address of the last ranking opponent.
  static std::string& debugMpOpponentAvatarUrl();

  // A picture file the online service delivered, read only from the
  // service's own picture folder (no way out of it through "..", a link or
  // another absolute path), capped in size and decoded as an outside
  // picture. Null, with one log line, for anything else.
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& path);

  // The online opponent chosen for the next ranking race; null for none.
  static std::shared_ptr<Opponent>& nextUsedOpponent();

  // 0..9, none repeated within a run of ten draws.
  int32_t GetRandomNumberTest();
  // The signed-in player's picture: from the service's picture store, or
  // fetched from an https address; anything else keeps the default.
  void GetPlayerAvatar();

  // The set-up: ContinueLoad, then finished on the next frame.
  engine::Routine InitInternalCor();
  bool initialised = false;
  std::optional<std::vector<int32_t>> usedRandomPositions;
  // The player as the online opponent sees them, and the current online
  // opponent, with both avatars; null while there is none.
  std::shared_ptr<Opponent> currentPlayerAsOpp;
  std::shared_ptr<Opponent> currentOpponent;
  std::shared_ptr<engine::Texture> playerAvatarTex;
  std::shared_ptr<engine::Texture> opponentAvatarTex;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The relay's and the network's answers.
  static void ScoresLoaded(const Page& page);
  static void PlayerScoreLoaded(const Entry& entry);
  static void PlayerScoreLoadFailed(const std::string& serviceId, const std::string& status);
  static void ConnectionState(bool connected);
  static void PlayerAuthenticatedAnd();
  static void GetCenteredScores(const std::string& serviceId);
  static void GetTopScores(const std::string& serviceId);

  // With the switch on: the answers heard, the store read back, the first pass.
  void ContinueLoad();
  void ProfileImageLoaded(const std::string& path);
  engine::Routine LoadMultiplayerAvatar(std::string address);

  // How the career reaches online play from below.
  struct OnlinePlay final : IOnlinePlay {
    bool CanUseMultiplayer() const override { return MultiplayerController::CanUseMultiplayer(); }
    void GetAllDataForTier(bool force, bool dontCount) override {
      MultiplayerController::GetAllDataForTier(force, dontCount);
    }
  };
  OnlinePlay onlinePlay;
  std::vector<engine::Subscription> subscriptions;
  engine::Subscription profileImageSubscription;
  engine::Subscription authenticationSubscription;
};
