#pragma once
// What counts only for the current run of the game (wins, losses, streaks,
// the last ten results, a few flags other screens set), plus the one number
// kept across runs: how many times the game has been launched. Everything but
// the launch count starts afresh with each launch.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class RaceData;

class GameSessionInfo {
 public:
  static constexpr const char* kSessionCountKey = "SessionCount";
  static constexpr int32_t kRaceStatesCount = 10;

  // Counts this launch: the stored count plus one, stored at once so that a
  // launch that ends in a crash still counts. Only the first call of a run
  // counts; later ones change nothing.
  static void Init();
  static void Load();
  static void Save();
  static bool IsFirst() { return sessionNumber == 1; }

  // RaceWon or RaceLost; either way one more game for the rating prompt.
  static void RaceCompleted(const std::shared_ptr<RaceData>& raceData, bool won);
  static void RaceWon(const std::shared_ptr<RaceData>& raceData);
  static void RaceLost(const std::shared_ptr<RaceData>& raceData);
  static void ResetLostRaces();
  // The newest result is a win; false before any result.
  static bool IsLastRaceWon();
  // Wins among the `count` newest results; none when fewer than `count` of
  // them hold a result (always so above ten). 0 for a count of 0 or less.
  static std::optional<int32_t> GetWonRaceCountIn(int32_t count);

  // Launches so far, this one included.
  static int32_t sessionNumber;
  // The race map has offered fuel for a video in this run.
  static bool askedAboutLowFuel;
  // The race lost last, compared by identity, and how often in a row.
  static std::shared_ptr<RaceData> lastRaceData;
  static int32_t timesLostLastRace;
  // The dealer is showing a special car promotion.
  static bool isViewingPromotion;
  static int32_t winCount;
  // Wins minus losses, never below 0.
  static int32_t gameBalance;
  static int32_t winsInARow;
  static int32_t totalWinCount;
  static int32_t totalLoseCount;
  // Races completed in this run, read by the rating prompt as its game count.
  static int32_t totalGameCount;
  // Offer bars the results screen set up in this run, and clicks on them.
  static int32_t resultsOfferShownTimes;
  static int32_t resultsOfferClicks;
  // Ring of the last results: true won, false lost, empty no result yet.
  static std::array<std::optional<bool>, kRaceStatesCount> lastRaceStates;
  // The next entry to write.
  static int32_t lastRaceStatesIndex;

 private:
  static void RecordResult(bool won);
  static void ResetSession();
  static bool initDone;
  // Every reset is a new launch.
  static const bool resetRegistered;
};
