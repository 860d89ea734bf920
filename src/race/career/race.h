#pragma once
// The one race being run, kept in Race::current: which race, the player's
// car, the opponent, both racers' results and the flags of how it ended. The
// menus set it when a race starts, the race scene writes the results, and
// afterwards the results screen, the career and online play read it back.
// It outlives the race scene because it belongs to no scene.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/car_params.h"
#include "content/opponent.h"
#include "content/race_data.h"
#include "content/reward.h"
#include "core/race_difficulty.h"
#include "race/physics/race_result.h"

enum class RaceState : int32_t { New = 0, Started = 1, PlayerWin = 2, PlayerLoss = 3, Forfeit = 4 };

std::string_view MemberName(RaceState state);

class Race {
 public:
  // One racer's result (the race's bookkeeping measures it).
  using RaceResult = ::RaceResult;

  // The race being run or last run; none before the first.
  static std::shared_ptr<Race> current;

  // Draws the opponent's colour, name and decal for this race.
  Race(std::shared_ptr<RaceData> raceData, CarParams playerCarParams);

  static void SetNew(std::shared_ptr<RaceData> raceData, CarParams playerCarParams);
  // The player drives the opponent's car, handicapped to its rating. False
  // (logged, current unchanged) for a record that is no daily race or whose
  // opponent has no car.
  static bool SetNewDailyRace(std::shared_ptr<RaceData> raceData);
  // The current race and car again, every flag and result afresh; nothing
  // without a current race (logged).
  static void SetRestart();
  // Developer races: tier 1's street race with the current car (the first
  // owned car when there is none).
  static void SetDebug();
  static void SetDebugWithWinResult();
  static void SetDebugWithLoseResult();

  RaceVariant Variant() const { return raceData->Variant(); }
  // False for a daily race (the opponent's car) and the tutorial's.
  bool UsePlayerCar() const;
  // Never after a forfeit; always without an opponent; otherwise when the
  // player finished ahead of the opponent (or the opponent did not finish).
  bool HasPlayerWon() const;
  // The player's time minus the opponent's; 0 (logged) without both results.
  int32_t GetTimeDifference() const;
  Reward GetBaseReward() const;
  // Cash for every perfect shift; none without a result.
  Reward GetIdealShiftReward() const;
  // Cash for a perfect start; none without a result.
  Reward GetIdealStartReward() const;
  // The fitted body kit's win reward, else the fitted decal's cash bonus.
  Reward GetDecalReward() const;
  Reward GetTotalReward(bool withDecal) const;
  // How hard the race is for the player's car by its simulated time.
  RaceDifficulty GetRaceDifficulty();

  void SetPlayerResult(RaceResult result) { playerResult = std::move(result); }
  void SetOpponentResult(RaceResult result) { opponentResult = std::move(result); }
  void SetState(RaceState value) { state = value; }
  std::string ToString() const;

  std::shared_ptr<RaceData> raceData;
  CarParams playerCarParams;
  // The rating the player's car is handicapped to when 1 or above.
  int32_t playerRatingOverride = -1;
  // None for a solo race.
  std::shared_ptr<Opponent> opponent;
  RaceState state = RaceState::New;
  std::optional<RaceResult> playerResult;
  std::optional<RaceResult> opponentResult;
  // Made by a developer entry point: the scene's developer overrides apply.
  bool isDebug = false;
  // The player quit or restarted.
  bool forfeited = false;
  // The player's car races with the mechanic's power boost.
  bool isPlayerBoosted = false;

 private:
  static void SetDebugRace(ZoneRank rank);
  static void SetDebugResults(int32_t playerTime, int32_t opponentTime);
};
