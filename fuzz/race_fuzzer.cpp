// A short headless race from game data of any text. Whatever the reader
// accepts, the first few races are driven by the race simulator as the race
// scene sets them up: the opponent's car at its engine multiplier and rating,
// where it has one, and the catalogue's first car at stock. Each run must end within
// the simulator's time limit with a time the race can show, and a second run
// of the same car must take the same time: races are reproducible.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "content/car_params.h"
#include "content/game_data.h"
#include "content/race_data.h"
#include "devtools/opponent_calibrator.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "race/physics/game_simulator.h"

namespace {

// Drives per input: enough to reach races of more than one tier and kind,
// few enough for a fuzzer's pace (each drive is two runs of up to 3000 steps
// of the car).
constexpr int kMostOpponentDrives = 4;
constexpr int kMostPlayerDrives = 2;
// A finish within the run's time limit, or the time shown for none.
bool ShowableTime(int32_t time) {
  return (time > 0 && time <= static_cast<int32_t>(GameSimulator::MaxRunSeconds * 1000) + 1) ||
         time == GameSimulator::NoFinishMillis;
}

[[noreturn]] void Fault(const std::string& what, std::string_view text) {
  std::fprintf(stderr, "%s\n--- document ---\n%.*s\n", what.c_str(), static_cast<int>(text.size()), text.data());
  std::abort();
}

void DriveRace(OpponentCalibrator& simulator, const CarParams& car, const RaceData& race, int32_t rating,
          float multiplier, std::string_view text) {
  const int32_t time = simulator.GetTime(car, race.distance, rating, multiplier);
  if (!ShowableTime(time)) Fault("a race took " + std::to_string(time) + " ms", text);
  const int32_t again = simulator.GetTime(car, race.distance, rating, multiplier);
  if (again != time)
    Fault("the same race took " + std::to_string(time) + " ms, then " + std::to_string(again) + " ms", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // A fresh process state for every input, as each race of the game starts on its own.
  engine::Engine::Reset();
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});

  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::shared_ptr<GameData> data = GameData::FromXMLText(text);
  if (!data || data->cars.empty()) return 0;
  data->Setup();
  GameData::SetInstance(data);
  OpponentCalibrator simulator;
  simulator.UseCatalogue(*data);
  CarParams player;
  player.id = data->cars.front().id;

  // The races in order: the opponent's car where it has one, the player's
  // car in the first few.
  int opponentDrives = 0;
  int playerDrives = 0;
  for (RaceTier& tier : data->raceTiers)
    for (RaceGroupBase* group : tier.Groups()) {
      if (opponentDrives >= kMostOpponentDrives) return 0;
      const std::shared_ptr<RaceData> race = group->GetCurrentRaceData();
      if (!race) continue;
      if (const Opponent* opponent = race->opponent.get(); opponent && opponent->carParams) {
        ++opponentDrives;
        DriveRace(simulator, *opponent->carParams, *race, opponent->rating < 1 ? -1 : opponent->rating,
                  opponent->baseEngineMultiplier, text);
      }
      if (playerDrives < kMostPlayerDrives) {
        ++playerDrives;
        DriveRace(simulator, player, *race, -1, 1, text);
      }
    }
  return 0;
}
