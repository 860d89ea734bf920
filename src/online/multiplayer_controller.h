#pragma once
// Ranking play: the ranking, street, modified, limited and master races are
// raced against real players of the tiers' best-time leaderboards. The
// controller decides whether that is usable now, loads each tier board's
// player entry and a page of its neighbours one request at a time, turns each
// half-mile page into a start position and the ladders' opponent grid, loads
// the player's own picture, tells the player when the network goes and comes
// back, and refreshes the race map's ranking badges.
//
// The switch is the server's document (the parameter "multi_switch"), read
// once at start-up and mirrored in "multiplayer_enabled", so a start without
// network keeps the last answer. With it off at start nothing of ranking
// play starts for the run. Answers are taken only for the request that runs: a
// page naming another board, or one while no page is asked for, is dropped;
// a request unanswered for 30 s of real time is given up and the queue moves
// on, so one lost page never stops loading.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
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
  CALLABLE_METHODS(MultiplayerController, engine::Behaviour, InitInternalCor, GetMultiplayerSetverStatus)

 public:
  using Entry = platform::LeaderboardScore;
  using Page = std::vector<Entry>;

  static constexpr std::string_view objectName = "Multiplayer";
  static constexpr const char* kSwitchKey = "multiplayer_enabled";
  static constexpr const char* kSwitchParameter = "multi_switch";
  // Real seconds start-up waits for the switch document.
  static constexpr double kSwitchTimeoutSeconds = 5;
  static constexpr int32_t kMaxLoadRounds = 5;
  // Real seconds a board request may wait for its answer.
  static constexpr double kRequestTimeoutSeconds = 30;
  static constexpr size_t kMaxPictureBytes = 512 * 1024;
  // The service keeps its players' pictures itself and hands over a file.
  static constexpr std::string_view kServicePicture = "content://";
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
  // Starts a copy of the race against a leaderboard player, tuned to the
  // race's target time, through the menu's race start. False, with nothing
  // done, for a kind without ranking play, before start-up, and for a step
  // outside the time table or an empty range of places: the caller then
  // starts the race itself.
  static bool GoRaceMultiplayer(const RaceData& race);
  // 0..count-1, not yet in the list; a full list (or none) starts afresh.
  // The number joins the list.
  static int32_t GetRandomNumber(int32_t count, std::vector<int32_t>* list);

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
  // The time the last ranking opponent was tuned to, spread included.
  static int32_t rankingTargetTime();

  // A picture file the online service delivered, read only from the
  // service's own picture folder (no way out of it through "..", a link or
  // another absolute path), capped in size and decoded as an outside
  // picture. Null, with one log line, for anything else.
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& path);

  // The leaderboard player drawn for the ranking race being started; the
  // menu's race start takes it (null for none).
  static std::shared_ptr<Opponent>& nextUsedOpponent();

  // The race groups whose target times ranking races run at.
  enum class MultiplayerRaceMode : int32_t {
    RankingRace = 0,
    StreetRace = 1,
    LimitedRace = 2,
    SponsorRace = 3,
    MasterRace = 4,
  };
  static constexpr size_t kRaceModes = 5;
  // The target times of one tier, one record per mode.
  struct TimeSource {
    struct MultiplayerRaceTime {
      MultiplayerRaceMode raceMode = MultiplayerRaceMode::RankingRace;
      std::vector<int32_t> targetTimes;
      // Street races only: how much faster and slower the opponent may be.
      std::vector<int32_t> targetTimesModMinus;
      std::vector<int32_t> targetTimesModPlus;
    };
    int32_t tier = 0;
    std::array<MultiplayerRaceTime, kRaceModes> raceTimes;
  };
  // Once, at start-up: every tier's table from the content.
  void InitTimeSource();
  std::vector<TimeSource> timeSource;

  // 0..9, none repeated within a run of ten draws.
  int32_t GetRandomNumberTest();
  // The signed-in player's picture: from the service's picture store, or
  // fetched from an https address; anything else keeps the default.
  void GetPlayerAvatar();

  // The set-up: the switch download, ContinueLoad, then finished on the
  // next frame.
  engine::Routine InitInternalCor();
  // The switch document, once: https only; unanswered after 5 s of real
  // time it is given up. Only a JSON object of texts with
  // "multiplayer_enabled" changes the switch ("true" on, anything else off)
  // and its stored value; anything else keeps both.
  engine::Routine GetMultiplayerSetverStatus();
  // The switch set from a document's text; false when it changes nothing.
  static bool ReadSwitchDocument(const std::string& text);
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

  // Time and opponent per race kind; false when the step or the places lie
  // outside what the tables hold.
  bool InfluenceGoRace(const std::shared_ptr<RaceData>& copy);
  bool StreetGoRace(const std::shared_ptr<RaceData>& copy);
  bool ModifiedRaceGo(const std::shared_ptr<RaceData>& copy);
  bool LimitedGoRace(const std::shared_ptr<RaceData>& copy);
  bool MasterRaceGo(const std::shared_ptr<RaceData>& copy);
  // The step's time of that mode against the player at the step's own place
  // past the tier's start place (modified and master races).
  bool PlacedGoRace(const std::shared_ptr<RaceData>& copy, MultiplayerRaceMode mode, int32_t step);
  // The table's time for the step of that mode; none outside it.
  std::optional<int32_t> TargetTime(int32_t tier, MultiplayerRaceMode mode, int32_t step) const;
  // The copy's opponent dressed as the leaderboard player (when there is
  // one), tuned to the time, and the copy handed to the menu's race start.
  void CreateMultiplayerRace(int32_t tier, int32_t time, std::shared_ptr<Opponent> opponent,
                             const std::shared_ptr<RaceData>& copy, bool halfMile);
  using PictureDone = std::function<void(std::shared_ptr<engine::Texture>)>;
  // A picture of the service's store, asked for one at a time so each file
  // goes to whoever asked; one unanswered for 30 s of real time is given up.
  void AskServicePicture(std::string address, PictureDone done);
  void SendServicePicture();
  void ProfileImageLoaded(const std::string& path);
  void GiveUpLateServicePicture();
  // An https picture, decoded; `done` only gets a picture.
  engine::Routine LoadMultiplayerAvatar(std::string address, PictureDone done);
  std::shared_ptr<IOnlinePlay::PictureTicket> RequestRacerPicture(const std::string& address, bool ownRacer,
                                                                  IOnlinePlay::PictureAnswer answer);

  // How the career reaches online play from below.
  struct OnlinePlay final : IOnlinePlay {
    bool CanUseMultiplayer() const override { return MultiplayerController::CanUseMultiplayer(); }
    void GetAllDataForTier(bool force, bool dontCount) override {
      MultiplayerController::GetAllDataForTier(force, dontCount);
    }
    std::shared_ptr<Opponent> CurrentOpponent() const override {
      const MultiplayerController* controller = instance();
      return controller ? controller->currentOpponent : nullptr;
    }
    std::shared_ptr<Opponent> CurrentPlayerAsOpp() const override {
      const MultiplayerController* controller = instance();
      return controller ? controller->currentPlayerAsOpp : nullptr;
    }
    std::shared_ptr<PictureTicket> RequestRacerPicture(const std::string& address, bool ownRacer,
                                                       PictureAnswer answer) override {
      MultiplayerController* controller = instance();
      return controller ? controller->RequestRacerPicture(address, ownRacer, std::move(answer)) : nullptr;
    }
  };
  struct ServicePicture {
    std::string address;
    PictureDone done;
  };
  std::deque<ServicePicture> servicePictures;
  double servicePictureAskedAt = 0;
  OnlinePlay onlinePlay;
  std::vector<engine::Subscription> subscriptions;
  engine::Subscription profileImageSubscription;
  engine::Subscription authenticationSubscription;
};
