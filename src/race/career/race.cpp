/*
 * Makes the shared race record, replaces it whole for a new race, a restart or a developer race,
 * and works out winner, time gap and pay from it. A new record has its opponent but no results
 * yet; a race with an opponent needs both results before the win check and the time difference
 * mean anything. The reward methods then combine the race data's amounts with the player's result
 * and the fitted kit or decal. Because a new object takes the place of the old one, no flag or
 * result carries over.
 */
#include "race/career/race.h"

#include <algorithm>
#include <limits>

#include "content/car_data.h"
#include "content/race_groups.h"
#include "core/debug.h"
#include "engine/world/lifecycle.h"
#include "player/i_player_cars.h"
#include "player/player_car.h"
#include "race/career/race_manager.h"

namespace {

// A bonus times a count, kept within the 32-bit range.
int32_t Times(int32_t count, int32_t bonus) {
  // The product is taken in 64 bits because two 32-bit factors can overflow: 100000 times 100000
  // is 10000000000 and comes back as 2147483647.
  const int64_t product = static_cast<int64_t>(count) * bonus;
  return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::string TextOf(const std::optional<Race::RaceResult>& result) { return result ? result->ToString() : "null"; }

}  // namespace

std::string_view MemberName(RaceState state) {
  switch (state) {
    case RaceState::New: return "New";
    case RaceState::Started: return "Started";
    case RaceState::PlayerWin: return "PlayerWin";
    case RaceState::PlayerLoss: return "PlayerLoss";
    case RaceState::Forfeit: return "Forfeit";
  }
  // Reached for a number outside the enumerators that was cast to RaceState; the name is then
  // empty.
  return "";
}

std::shared_ptr<Race> Race::current;

namespace {

// Initialising this constant registers the handler during static initialisation, so no explicit
// call is needed. A reset drops this reference to the record; code that still holds the shared
// pointer keeps its copy alive.
const bool resetRegistered = [] {
  engine::Lifecycle::AddResetHandler([] { Race::current.reset(); });
  return true;
}();

}  // namespace

Race::Race(std::shared_ptr<RaceData> raceData, CarParams playerCarParams)
    : raceData(std::move(raceData)), playerCarParams(std::move(playerCarParams)) {
  // The parameter of the same name has been moved from by now, so this-> is needed to reach the
  // member. Null race data leaves the race without an opponent.
  opponent = this->raceData ? this->raceData->GetOpponent() : nullptr;
  if (opponent) {
    opponent->RefreshColor();
    opponent->RefreshName();
    opponent->RefreshDecal();
  }
}

void Race::SetNew(std::shared_ptr<RaceData> raceData, CarParams playerCarParams) {
  if (!raceData) {
    Debug::LogError("Race.SetNew: no race to run");
    return;
  }
  current = std::make_shared<Race>(std::move(raceData), std::move(playerCarParams));
}

bool Race::SetNewDailyRace(std::shared_ptr<RaceData> raceData) {
  auto daily = std::dynamic_pointer_cast<DailyRaceData>(raceData);
  if (!daily) {
    Debug::LogError("Race.SetNewDailyRace: the race is no daily race");
    return false;
  }
  if (!daily->opponent || !daily->opponent->carParams) {
    Debug::LogError("Race.SetNewDailyRace: the daily race's opponent has no car to drive");
    return false;
  }
  // Rating and car are copied out before daily is moved into the new record, because the pointer
  // is empty afterwards.
  const int32_t rating = daily->opponent->rating;
  CarParams car = *daily->opponent->carParams;
  current = std::make_shared<Race>(std::move(daily), std::move(car));
  current->playerRatingOverride = rating;
  return true;
}

void Race::SetRestart() {
  if (!current) {
    Debug::LogError("Race.SetRestart: there is no race to restart");
    return;
  }
  // SetNew takes both arguments by value, so they are copied before current is replaced and the
  // old record can be freed.
  SetNew(current->raceData, current->playerCarParams);
}

void Race::SetDebugRace(ZoneRank rank) {
  IPlayerCars* cars = IPlayerCars::Current();
  CarParams params;
  if (cars) {
    const std::optional<std::string> id = cars->CurrentPlayerCarId();
    if (!id || id->empty()) cars->DebugSetPlayerCar();
    // Asked again because DebugSetPlayerCar may just have chosen a car. If there is still none,
    // the race runs with default params.
    const std::optional<std::string> chosen = cars->CurrentPlayerCarId();
    if (PlayerCar* car = chosen ? cars->GetPlayerCar(*chosen) : nullptr) params = car->GetParams();
  }
  RaceTier* tier = RaceManager::Instance().GetTierData(1);
  std::shared_ptr<RaceData> raceData = tier ? tier->zoneRaceGroup.GetRace(rank) : nullptr;
  if (!raceData) {
    Debug::LogError("Race.SetDebug: the career has no street race to run");
    return;
  }
  SetNew(std::move(raceData), std::move(params));
  // Has to follow SetNew, which puts a fresh record with isDebug false into current.
  current->isDebug = true;
}

void Race::SetDebugResults(int32_t playerTime, int32_t opponentTime) {
  if (!current) return;
  // One result serves both racers: the setters take it by value, so just the time differs. 10000
  // against 11000 is a win with a difference of -1000.
  RaceResult result;
  result.perfectShifts = 1;
  result.perfectStart = true;
  result.finishSpeed = 99;
  result.timeTo60Millis = 6606;
  result.timeTo100Millis = 9909;
  result.timeMillis = playerTime;
  current->SetPlayerResult(result);
  result.timeMillis = opponentTime;
  current->SetOpponentResult(result);
}

void Race::SetDebug() { SetDebugRace(ZoneRank::Amateur); }

void Race::SetDebugWithWinResult() {
  SetDebugRace(ZoneRank::Rookie);
  SetDebugResults(10000, 11000);
}

void Race::SetDebugWithLoseResult() {
  SetDebugRace(ZoneRank::Rookie);
  SetDebugResults(11000, 10000);
}

bool Race::UsePlayerCar() const {
  const RaceVariant variant = Variant();
  return variant != RaceVariant::Daily && variant != RaceVariant::Tutorial;
}

bool Race::HasPlayerWon() const {
  // Tested before the opponent, so that quitting a solo race is no win.
  if (forfeited) return false;
  if (!opponent) return true;
  if (!playerResult || !opponentResult || !playerResult->HasFinishTime()) return false;
  // The comparison is strict, so a dead heat of 10000 against 10000 is no win.
  return !opponentResult->HasFinishTime() || playerResult->timeMillis < opponentResult->timeMillis;
}

int32_t Race::GetTimeDifference() const {
  if (!playerResult || !opponentResult) {
    Debug::LogError("Race.GetTimeDifference: the race has not ended");
    return 0;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(
      static_cast<int64_t>(playerResult->timeMillis) - opponentResult->timeMillis,
      std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// HasPlayerWon alone decides: a forfeit pays loseReward, and a solo race that was not forfeited
// pays winReward even before a result is set.
Reward Race::GetBaseReward() const { return HasPlayerWon() ? raceData->winReward : raceData->loseReward; }

Reward Race::GetIdealShiftReward() const {
  if (!playerResult) return Reward();
  // Three perfect shifts at a bonus of 50 pay 150 cash.
  return Reward(Times(playerResult->perfectShifts, raceData->idealShiftCashBonus), 0, 0);
}

Reward Race::GetIdealStartReward() const {
  if (!playerResult) return Reward();
  return Reward(playerResult->perfectStart ? raceData->idealStartCashBonus : 0, 0, 0);
}

Reward Race::GetDecalReward() const {
  // A kit's reward replaces the decal's bonus and is not added to it.
  if (const CarPartGroupData* group = playerCarParams.GetCarPartGroup()) return group->winReward;
  const CarDecalData* decal = playerCarParams.GetCarDecal();
  return Reward(decal ? decal->cashBonus : 0, 0, 0);
}

Reward Race::GetTotalReward(bool withDecal) const {
  Reward total = GetBaseReward() + GetIdealShiftReward() + GetIdealStartReward();
  if (withDecal) total += GetDecalReward();
  return total;
}

RaceDifficulty Race::GetRaceDifficulty() {
  return RaceManager::Instance().CalcRelativeDifficultyByTime(raceData->Tier(), raceData->targetTime,
                                                              playerCarParams.GetSimTime(false, isPlayerBoosted));
}

std::string Race::ToString() const {
  return Debug::Format(
      "[Race:\nraceData={0},\nplayerCarParams={1},\nplayerRatingOverride={2},\nopponent={3},\nstate={4},\n"
      "playerResult={5},\nopponentResult={6},\nisDebug={7},\nforfeited={8},\nUsePlayerCar={9},\nRaceVariant={10}]",
      {raceData ? raceData->ToString() : "null", playerCarParams.ToString(), std::to_string(playerRatingOverride),
       opponent ? opponent->ToString() : "null", std::string(MemberName(state)), TextOf(playerResult),
       TextOf(opponentResult), TextForm::Of(isDebug), TextForm::Of(forfeited), TextForm::Of(UsePlayerCar()),
       std::string(MemberName(Variant()))});
}
