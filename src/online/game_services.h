#pragma once
// The online game service as the save needs it: sign-in at start-up, the
// first cloud saved game "Main" loaded once signed in, and the upload of
// every save written while the player may upload. The service's client is
// platform::GameServiceClient. Leaderboards, achievements and the rest of
// online play join it with that subsystem.
//
// An upload's time ("GPSSNAP_DATE", the clock seconds at which it was asked
// for) is stored only when the service confirms the upload, and never moves
// back to an earlier upload's time; so a failed upload never makes an older
// cloud copy look as new as the device's save.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameServices {
 public:
  // The cloud saved game is in use in this game.
  static constexpr bool useGoogleDrive = true;
  static constexpr const char* kSnapshotName = "Main";

  // Automatic sign-in at start: 1 (the default) tries, 0 does not.
  static constexpr const char* kAutoSignInKey = "CanAutoLogGPS";

  // Once per process: turns the client's debug log off, registers as the
  // save's cloud service and starts sign-in unless signed in already; once
  // signed in, loads the cloud copy. Offline or with automatic sign-in off
  // it does not try, and the start-up loader's menu load starts at once;
  // otherwise it starts once sign-in has failed or the first cloud copy has
  // been dealt with (loaded, empty or failed).
  static void Init();

  static bool IsPlayerAuthenticated();
  // The signed-in player's display name; empty when signed out.
  static std::string GetPlayerName();
  // Starts a sign-in unless one is under way or the device is offline.
  static void ForceAuthenticatePlayer();
  // The service's own screens (signing in first when signed out); the
  // number of times each was shown, for tests.
  static void ShowLeaderboards();
  static void ShowAchievements();
  static int leaderboardsShown();
  static int achievementsShown();
  // The count as the collected-cars leaderboard's score, once signed in.
  static void TryReportCollectedCars(int32_t count);
  static std::optional<int32_t> reportedCollectedCars();

  // Uploads only when the cloud saved game is in use, the player is signed
  // in, the tutorial is done, no advertisement is showing, and the scene
  // "Loader" is not active unless SaveManager::isForcedDelayedSave() is set
  // (cleared by the upload). The cloud copy is overwritten under the policy
  // that keeps the most recently modified copy.
  static void SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes);

  // The "totalraces" section of the first non-empty cloud copy; none before
  // (and none when that copy is not a save).
  static const std::optional<std::string>& snapProgress();

  // What the tutorial and the ad library will answer once they exist; a
  // fresh player has not done the tutorial.
  static void SetTutorialDone(bool done);
  static void SetAdShowing(bool showing);
};
