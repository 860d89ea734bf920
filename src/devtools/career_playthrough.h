#pragma once
// The career played through as a player would, with the headless race
// simulator: the races in the order the race map opens them, each against
// its own opponent as the race scene sets it up, paid for from a running
// wallet. It proves that the content can be won with what the player can own
// by then, and how many street races the player has to race again for it.
//
// The player it stands for:
// - starts with the cash the tutorial hands over for a first car, and no car;
// - wins a race only when the simulated time of a car they own, or can buy
//   now, beats the opponent's simulated time (a street race: every opponent
//   of its rank, since the opponent is drawn at random);
// - drives with the simulator's perfect shifts, or as a person does, each
//   shift a reaction time after the shift light turns green (ReactionDriver);
//   the opponents are the AI either way;
// - of the races they can win, races the one that costs least to win first
//   (nothing, when a car they own wins it), buying the car and the upgrade
//   stages at their cash prices; upgrades are bought in one order per car,
//   each step the stage that takes most time off per cash;
// - races a street race again only when no other race can be won with the
//   cash at hand, the best-paying street race their cars win;
// - books each win's cash, premium currency and experience, the experience of
//   every purchase, and the premium currency of every level completed.
// Premium currency is banked, never spent, and the cash bonuses for a
// perfect start and perfect shifts are not counted: the career must be won
// on cash alone. The daily chain runs in the opponent's own car, one race a
// day, so its races are raced after the career, which never relies on them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/race_variant.h"
#include "content/upgrade_vals.h"
#include "devtools/opponent_calibrator.h"

class CarData;
class GameData;
class RaceData;

class CareerPlaythrough {
 public:
  // What the tutorial hands the player for a first car.
  static constexpr int32_t FirstCarCash = 76000;
  // Races booked in all, street repeats included; the play stops there.
  static constexpr int32_t StepLimit = 5000;
  static constexpr int32_t AfterTheLastBoss = 6;
  // A person's reaction and press, from the light turning green.
  static constexpr float HumanReactionSeconds = 0.2f;

  // One stretch of the career: from the opening of a tier to the opening of
  // the next (`tier` 1 to 5), what is left once the last tier's boss is
  // beaten, the master races above all (AfterTheLastBoss), and the daily
  // chain (`tier` 0).
  struct Phase {
    int32_t tier = 0;
    int32_t racesWon = 0;
    // Street races won again.
    int32_t repeats = 0;
    // Cash won, and spent on cars and upgrades.
    int64_t earned = 0;
    int64_t spent = 0;
    // The wallet at the end of the stretch.
    int64_t cash = 0;
    int64_t premium = 0;
  };

  struct Result {
    std::vector<Phase> phases;
    // Every race of the content, and those won.
    int32_t races = 0;
    int32_t won = 0;
    // The races never won, by label ("boss 3-4"); empty when the career is won.
    std::vector<std::string> unwon;
    // Why the play stopped early; empty when it ran to its end.
    std::string stuck;
    // One line per race booked, for the developer.
    std::vector<std::string> log;
  };

  // Without a reaction time the player's cars shift as the AI does.
  explicit CareerPlaythrough(const GameData& data, std::optional<float> reactionSeconds = std::nullopt);

  // Plays from a start with that cash and no car.
  Result Play(int64_t startingCash = FirstCarCash);

  // The table of the phases as the README shows it.
  static std::string Table(const Result& result);

  int64_t SimulatorRuns() const { return simulator.RunCount(); }

 private:
  // A race of the content with what the play needs of it.
  struct Entry {
    std::shared_ptr<RaceData> race;
    std::string label;
    int32_t tier = 0;
    RaceVariant variant = RaceVariant::Influence;
    // The opponent's simulated time: the fastest of a street race's opponents.
    int32_t opponentTime = 0;
    bool won = false;
  };
  // The races of one kind of one tier, raced in order (street races: any).
  struct Ladder {
    std::vector<size_t> entries;
    size_t step = 0;
    bool Completed() const { return step >= entries.size(); }
  };
  // A car's upgrade path: the stages after each purchase, from stock.
  struct Path {
    std::vector<UpgradeVals> stages;
    // Cash of the purchase that leads to each entry (0 for stock).
    std::vector<int32_t> price;
    std::vector<int32_t> xp;
    std::vector<int32_t> rating;
    std::map<RaceDistance, std::vector<int32_t>> time;
  };
  // The cheapest way to win a race.
  struct Plan {
    int64_t cost = 0;
    const CarData* car = nullptr;
    size_t step = 0;
  };

  void CollectRaces();
  int32_t OpponentTime(const RaceData& race);
  const Path& PathOf(const CarData& car);
  int32_t PathTime(const CarData& car, size_t step, RaceDistance distance);
  std::optional<Plan> CheapestWin(const Entry& entry);
  std::vector<size_t> Open() const;
  void Book(Entry& entry, Result& result, bool repeat);
  void AddXp(int32_t xp);
  Phase& CurrentPhase(Result& result);

  const GameData& data;
  std::optional<float> reaction;
  OpponentCalibrator simulator;
  std::vector<Entry> entries;
  // Per tier index: ranking, boss, modified, limited, master ladders; street races.
  struct TierRaces {
    Ladder ranking, boss, modified, limited, master;
    std::vector<size_t> street;
  };
  std::vector<TierRaces> tiers;
  std::vector<size_t> daily;
  std::map<std::string, Path> paths;
  // Owned cars and the entry of their path they have bought up to.
  std::map<std::string, size_t> owned;
  int32_t unlockedTier = 1;
  int64_t cash = 0;
  int64_t premium = 0;
  int32_t level = 1;
  int64_t xp = 0;
};
