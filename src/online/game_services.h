#pragma once
// The game's one entry to the online game service: sign-in, the player's name
// and picture, leaderboard scores, achievements, the service's own screens,
// the share dialog and the cloud copy of the save (the saved game "Main").
// The service's client is platform::GameServiceClient; its answers come
// through the event relay that Init makes (online/game_service_event_relay.h).
//
// Start-up, with the cloud copy in use: Init signs in by itself unless the
// player turned that off by a failed sign-in ("CanAutoLogGPS" 0) or the
// device is offline; once signed in it loads the cloud copy once and hands it
// to the save's storage layer, which chooses between it and the device's
// save. The start-up loader loads the menu when this is done
// (firstSnapshotProcessed), exactly once, whatever the outcome: skipped,
// sign-in failed, empty, applied, failed or not a save. When neither the
// sign-in nor the load has answered 10 s of real time after Init, the
// start-up goes on without them.
//
// Uploads need a cloud copy this run has seen: until the first load of the
// saved game has answered no save is uploaded, so a device never overwrites
// a cloud copy it has not compared with its own (it is loaded at the next
// start). An upload's time ("GPSSNAP_DATE") is stored only when the service
// confirms the upload.
//
// Scores that cannot be sent now (signed out, tutorial running, the scene
// "Loader", a refused submission) wait in "SavedReportScoreData" for the next
// sign-in, the best per board; unlocks that cannot be sent wait unconfirmed
// in the achievement book. A sign-in in the scene "Loader" (the start-up's)
// sends them once the next scene has loaded.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/race_variant.h"
#include "engine/world/event.h"
#include "online/achiev_id.h"
#include "online/leaderboard_id.h"

class GameServices {
 public:
  // The cloud saved game is in use in this game.
  static constexpr bool useGoogleDrive = true;
  static constexpr const char* kSnapshotName = "Main";
  static constexpr const char* kSnapshotDescription = "Spindrel user save game.";
  // Automatic sign-in at start: 1 (the default) tries, 0 does not.
  static constexpr const char* kAutoSignInKey = "CanAutoLogGPS";
  // Real seconds the start-up waits for the sign-in and the first load.
  static constexpr double kStartupWaitSeconds = 10;
  // GetPlayerName while signed out.
  static constexpr const char* kSignedOutName = "Player";

  // Once per process: the client's debug log off, the relay made and heard,
  // the automatic sign-in started unless signed in already.
  static void Init();

  static bool IsPlayerAuthenticated();
  // The automatic sign-in of start-up.
  static void AuthenticatePlayer();
  // A sign-in the player asked for: ignores "CanAutoLogGPS", needs the network.
  static void ForceAuthenticatePlayer();
  static void LogOut();
  // The signed-in player's display name; "Player" while signed out.
  static std::string GetPlayerName();
  // Asks for the signed-in player's picture; it arrives as the relay's
  // profileImageLoadedAtPath.
  static void GetPlayerData();

  // The service's own screens; signed out, the screen waits for the next
  // sign-in (the only action waiting) and a sign-in is asked for.
  static void ShowLeaderboards();
  static void ShowAchievements();

  // Signed in and not in the scene "Loader": the unlock is reported, with
  // the service's notice; otherwise nothing. An empty id is nothing.
  static void ReportAchiev(const std::string& serviceId);
  static void ReportAchiev(AchievID id);
  static void IncrementAchiev(AchievID id, int32_t steps);
  // The service's id of the book's achievement "1" to "41"; empty for any
  // other text.
  static std::string GetAchieveBundleId(std::string_view id);
  // The service's id of a board; empty for the boards the service lacks.
  static std::string GetLeaderboardId(LeaderboardID board);

  // A score above 0 for a board the service has is kept as the board's best
  // in "SavedReportScoreData" and sent when the player is signed in, the
  // tutorial is done and the scene is not "Loader".
  static void ReportScore(const std::string& boardServiceId, int64_t score, bool lowerIsBetter);
  static void ReportScore(LeaderboardID board, int64_t score, bool lowerIsBetter);
  // The tier's best-time board, the lifetime distance in hundredths of a
  // mile, and a new overall best on its board.
  static void TryReportTimeAndDistance(int32_t timeMillis, int32_t tier, const std::string& carId,
                                       RaceDistance distance, float totalMiles, bool newOverallBest);
  static void TryReportTotalCash(int64_t totalCash);
  static void TryReportPerfetShiftsAndPerfectStarts(int32_t perfectShifts, int32_t perfectStarts);
  static void TryReportCollectedCars(int32_t count);
  static void SaveReportScoreData(const std::string& boardServiceId, int64_t score, bool lowerIsBetter);
  static void UpdateReportScoreData(const std::string& boardServiceId);
  static void UpdateReportScoreData(LeaderboardID board);
  // Every stored score sent again; every unconfirmed unlock reported again.
  static void TryReportSavedScores();
  static void TryReportSavedAchieves();

  // Signed in: the service's share dialog.
  static void Share();
  static void Share(const std::string& message);
  static void Share(const std::string& message, const std::string& url);
  static inline std::string defaultShareMessage;
  static inline std::string defaultShareUrl;

  // The save's upload; see the start of this file for when it is made.
  // Besides: signed in, the tutorial done, no advertisement showing, and not
  // in the scene "Loader" unless SaveManager::isForcedDelayedSave() is set
  // (cleared by the upload).
  static void SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes);
  // Signed in, once per run: the cloud copy "Main" asked for.
  static void LoadSnapshot();

  // The start-up's wait: over once the step of the cloud copy is, or the
  // real seconds have run out since Init; timed out, the start-up goes on.
  static bool StartupWaitOver();
  static void StartupTimedOut();

  static bool initDone();
  static bool authInProgress();
  // The start-up's step of the cloud copy is over; the loader reads it.
  static bool firstSnapshotProcessed();
  static bool snapshotLoadRequested();
  // The "totalraces" entry of the cloud copy applied at start-up; none before.
  static const std::optional<std::string>& snapProgress();

  // Raised on every successful sign-in.
  static engine::Event<>& PlayerAuthdEvent();
  // Run once after the next successful sign-in, then emptied; emptied by a
  // failed one too.
  static std::vector<std::function<void()>>& afterSignInEvent();

};
