/*
 * Lets tests see what the player code reports to leaderboards, achievements and advertising, and
 * gives it cars to work on. Constructing a fake makes it the current service of its interface and
 * destroying it clears that again, so a test must build it before the code under test needs the
 * service. Three of the fakes only note calls in public fields, in the order they arrive, while
 * the car fake also answers lookups from the cars a test has added.
 */
#pragma once
// Recording stand-ins for the services above the player state: each
// registers itself for its lifetime and keeps what it was told.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/i_advertising.h"
#include "player/i_leaderboards.h"
#include "player/i_player_cars.h"
#include "player/i_progress_achievements.h"
#include "player/player_car.h"

class RecordingLeaderboards final : public ILeaderboards {
 public:
  // The report is filled by position from a braced list, so the field order must match the
  // arguments. timeMillis and tier have the same type, and swapping them would still compile.
  struct TimeReport {
    int32_t timeMillis;
    int32_t tier;
    std::string carId;
    RaceDistance distance;
    // The distance over all races so far, not the length of this one.
    float totalDistance;
    bool newOverallBest;
  };

  RecordingLeaderboards() { SetCurrent(this); }
  ~RecordingLeaderboards() override { ClearCurrent(this); }
  // The registration is tied to the object's address. A copy would skip SetCurrent in its
  // construction yet still run ClearCurrent at its end.
  RecordingLeaderboards(const RecordingLeaderboards&) = delete;
  RecordingLeaderboards& operator=(const RecordingLeaderboards&) = delete;

  void TryReportTimeAndDistance(int32_t timeMillis, int32_t tier, const std::string& carId, RaceDistance distance,
                                float totalDistance, bool newOverallBest) override {
    times.push_back({timeMillis, tier, carId, distance, totalDistance, newOverallBest});
  }
  // Keeps the total after each gain, so two gains of 300 and 700 are seen as 300 and 1000.
  void TryReportTotalCash(int64_t totalCash) override { cashTotals.push_back(totalCash); }
  // The spelling has to match the interface, or override fails to compile.
  void TryReportPerfetShiftsAndPerfectStarts(int32_t shifts, int32_t starts) override {
    perfectCounts.emplace_back(shifts, starts);
  }

  std::vector<TimeReport> times;
  std::vector<int64_t> cashTotals;
  std::vector<std::pair<int32_t, int32_t>> perfectCounts;
};

// Records each achievement call as a line such as "BossBattleCompleted 2".
class RecordingAchievements final : public IProgressAchievements {
 public:
  RecordingAchievements() { SetCurrent(this); }
  ~RecordingAchievements() override { ClearCurrent(this); }
  RecordingAchievements(const RecordingAchievements&) = delete;
  RecordingAchievements& operator=(const RecordingAchievements&) = delete;

  void InfluenceRaceCompleted(int32_t tier) override {
    calls.push_back("InfluenceRaceCompleted " + std::to_string(tier));
  }
  void BossBattleCompleted(int32_t tier) override { calls.push_back("BossBattleCompleted " + std::to_string(tier)); }
  void AllRacesCompleted(int32_t tier) override { calls.push_back("AllRacesCompleted " + std::to_string(tier)); }
  void AllModifiedRacesWon() override { calls.push_back("AllModifiedRacesWon"); }
  void AllMasterRacesWon() override { calls.push_back("AllMasterRacesWon"); }
  void AllDailyRacesWon() override { calls.push_back("AllDailyRacesWon"); }
  // The number in the line is the total earned so far, not the latest gain.
  void CashEarned(int64_t totalCash) override { calls.push_back("CashEarned " + std::to_string(totalCash)); }
  void DivoduvuRaceWon() override { calls.push_back("DivoduvuRaceWon"); }
  void MaxLevelUpgradeBought(UpgradeType type) override {
    calls.push_back("MaxLevelUpgradeBought " + std::string(MemberName(type)));
  }

  // One list for all kinds of achievement, so a test can check their order across kinds and also
  // that nothing else was called.
  std::vector<std::string> calls;
};

class RecordingAdvertising final : public IAdvertising {
 public:
  RecordingAdvertising() { SetCurrent(this); }
  ~RecordingAdvertising() override { ClearCurrent(this); }
  RecordingAdvertising(const RecordingAdvertising&) = delete;
  RecordingAdvertising& operator=(const RecordingAdvertising&) = delete;

  void ConfigureAdSystem() override { ++configured; }
  // Counts calls only, so 0 proves that a refused action did not get this far.
  int configured = 0;
};

class FakePlayerCars final : public IPlayerCars {
 public:
  FakePlayerCars() { SetCurrent(this); }
  ~FakePlayerCars() override { ClearCurrent(this); }
  FakePlayerCars(const FakePlayerCars&) = delete;
  FakePlayerCars& operator=(const FakePlayerCars&) = delete;

  // The first car added becomes both the current and the first bought one, and later cars change
  // neither. Each car lives on the heap, so the returned reference stays good while others are
  // added. Adding the same id again replaces the car and leaves earlier references dangling.
  PlayerCar& Add(const std::string& carId) {
    auto& car = cars[carId];
    car = std::make_unique<PlayerCar>(carId);
    if (!current) current = carId;
    if (firstBought.empty()) firstBought = carId;
    return *car;
  }

  // Returns null for an id that was not added. The map keeps ownership of the car.
  PlayerCar* GetPlayerCar(const std::string& carId) override {
    auto found = cars.find(carId);
    return found == cars.end() ? nullptr : found->second.get();
  }
  std::optional<std::string> CurrentPlayerCarId() const override { return current; }
  // An unknown id is refused and the current car stays as it was.
  bool SetCurrentPlayerCarId(const std::string& carId) override {
    if (!cars.contains(carId)) return false;
    current = carId;
    return true;
  }
  // Takes the first id in text order, so "10" comes before "9". Without cars nothing changes.
  void DebugSetPlayerCar() override {
    if (!cars.empty()) current = cars.begin()->first;
  }
  // Empty until a car has been added.
  std::string FirstBoughtCar() const override { return firstBought; }

  std::map<std::string, std::unique_ptr<PlayerCar>> cars;
  std::optional<std::string> current;
  std::string firstBought;
};
