/*
 * Keeps the run's race tallies in static members and the launch count in preferences. Each result
 * goes through RaceWon or RaceLost, which update the streaks and counters and then write one entry
 * to a ring that the query methods read backwards from the newest. Init loads, raises and stores
 * the launch count once per run, and a reset handler returns everything to its starting value.
 */
#include "player/game_session_info.h"

#include <limits>

#include "engine/assets/preferences.h"
#include "engine/world/lifecycle.h"

int32_t GameSessionInfo::sessionNumber = 0;
bool GameSessionInfo::askedAboutLowFuel = false;
std::shared_ptr<RaceData> GameSessionInfo::lastRaceData;
int32_t GameSessionInfo::timesLostLastRace = 0;
bool GameSessionInfo::isViewingPromotion = false;
int32_t GameSessionInfo::winCount = 0;
int32_t GameSessionInfo::gameBalance = 0;
int32_t GameSessionInfo::winsInARow = 0;
int32_t GameSessionInfo::totalWinCount = 0;
int32_t GameSessionInfo::totalLoseCount = 0;
int32_t GameSessionInfo::totalGameCount = 0;
int32_t GameSessionInfo::resultsOfferShownTimes = 0;
int32_t GameSessionInfo::resultsOfferClicks = 0;
std::array<std::optional<bool>, GameSessionInfo::kRaceStatesCount> GameSessionInfo::lastRaceStates;
int32_t GameSessionInfo::lastRaceStatesIndex = 0;
bool GameSessionInfo::initDone = false;
// The comma expression registers the handler for its side effect and yields true, so registration
// happens during static initialisation, without a call from elsewhere.
const bool GameSessionInfo::resetRegistered =
    (engine::Lifecycle::AddResetHandler(&GameSessionInfo::ResetSession), true);

namespace {

// A run is long, but a counter that wraps would turn a streak negative.
void Increment(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

}  // namespace

// A new static member has to be added here by hand, or its value survives into the next run.
// Clearing initDone lets the next Init count a launch again.
void GameSessionInfo::ResetSession() {
  sessionNumber = 0;
  askedAboutLowFuel = false;
  lastRaceData.reset();
  timesLostLastRace = 0;
  isViewingPromotion = false;
  winCount = 0;
  gameBalance = 0;
  winsInARow = 0;
  totalWinCount = 0;
  totalLoseCount = 0;
  totalGameCount = 0;
  resultsOfferShownTimes = 0;
  resultsOfferClicks = 0;
  lastRaceStates.fill(std::nullopt);
  lastRaceStatesIndex = 0;
  initDone = false;
}

void GameSessionInfo::Init() {
  if (initDone) return;
  initDone = true;
  Load();
  Increment(sessionNumber);
  Save();
  engine::Preferences::Save();
}

void GameSessionInfo::Load() {
  sessionNumber = engine::Preferences::GetInt(kSessionCountKey, 0);
  // A negative stored count becomes 0, so Init then makes it 1 and IsFirst holds.
  if (sessionNumber < 0) sessionNumber = 0;
}

void GameSessionInfo::Save() { engine::Preferences::SetInt(kSessionCountKey, sessionNumber); }

void GameSessionInfo::RaceCompleted(const std::shared_ptr<RaceData>& raceData, bool won) {
  if (won)
    RaceWon(raceData);
  else
    RaceLost(raceData);
  // The menu's entry after a race counts the game, forfeits included.
}

void GameSessionInfo::RaceWon(const std::shared_ptr<RaceData>& /*raceData*/) {
  Increment(winCount);
  Increment(winsInARow);
  Increment(gameBalance);
  Increment(totalWinCount);
  ResetLostRaces();
  RecordResult(true);
}

void GameSessionInfo::RaceLost(const std::shared_ptr<RaceData>& raceData) {
  Increment(totalLoseCount);
  winsInARow = 0;
  // The floor applies at each loss, not to the final sum: two losses and then a win give 1, not
  // -1.
  if (gameBalance > 0) --gameBalance;
  // Losing A, A, B gives 1, 2, 1; a win in between clears the memory. Holding the shared pointer
  // keeps the old race alive, so a new one cannot appear at its address and pass for it. A null
  // race never matches and counts as 1 each time.
  if (lastRaceData && lastRaceData == raceData) {
    Increment(timesLostLastRace);
  } else {
    lastRaceData = raceData;
    timesLostLastRace = 1;
  }
  RecordResult(false);
}

void GameSessionInfo::ResetLostRaces() {
  lastRaceData.reset();
  timesLostLastRace = 0;
}

void GameSessionInfo::RecordResult(bool won) {
  lastRaceStates[static_cast<size_t>(lastRaceStatesIndex)] = won;
  if (++lastRaceStatesIndex >= kRaceStatesCount) lastRaceStatesIndex = 0;
}

bool GameSessionInfo::IsLastRaceWon() {
  // The index names the next entry to write, so the newest result lies one before it; at 0 that is
  // entry 9.
  const int32_t newest = lastRaceStatesIndex == 0 ? kRaceStatesCount - 1 : lastRaceStatesIndex - 1;
  return lastRaceStates[static_cast<size_t>(newest)].value_or(false);
}

std::optional<int32_t> GameSessionInfo::GetWonRaceCountIn(int32_t count) {
  if (count <= 0) return 0;
  if (count > kRaceStatesCount) return std::nullopt;
  int32_t wins = 0;
  for (int32_t k = 0; k < count; ++k) {
    // With the index at 2 and a count of 3, this reads entries 1, 0 and -1, which wraps to 9. The
    // count is at most ten, so the lowest value is -10 and one addition is enough.
    int32_t index = lastRaceStatesIndex - 1 - k;
    if (index < 0) index += kRaceStatesCount;
    const std::optional<bool>& state = lastRaceStates[static_cast<size_t>(index)];
    if (!state) return std::nullopt;
    if (*state) ++wins;
  }
  return wins;
}
