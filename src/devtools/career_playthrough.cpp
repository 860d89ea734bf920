/*
 * Plays the whole career on simulated times and reports what was won, what it cost and where it
 * got stuck. Play has CollectRaces flatten the tiers' races into entries; the ladders, street
 * lists and daily list hold indices into it, so its order must not change during a play. Every
 * round then asks Open for the races on the map and CheapestWin for the price of winning them, and
 * passes the chosen one to Book. Upgrade paths and their times stay cached from one play to the
 * next, while the wallet, level and owned cars start afresh.
 */
#include "devtools/career_playthrough.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "content/car_data.h"
#include "content/car_params.h"
#include "content/game_data.h"
#include "content/race_data.h"
#include "content/upgrade.h"
#include "content/upgrade_type.h"

namespace {

// The time of an opponent without a car: it never lowers a minimum, and a smaller player time
// beats it.
constexpr int32_t kNever = std::numeric_limits<int32_t>::max();

// The position counts from 0 and the label from 1: boss, tier 3, position 3 gives "boss 3-4".
std::string Label(const char* kind, int32_t tier, size_t position) {
  return std::string(kind) + " " + std::to_string(tier) + "-" + std::to_string(position + 1);
}

// Thousands apart by a space, as the game shows money.
std::string Money(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  // Working from the right keeps the positions still to come valid: 1234567 gets a space at 4,
  // then at 1, giving "1 234 567". Stopping above 0 keeps a leading space off numbers such as
  // 123456.
  for (int64_t at = static_cast<int64_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), " ");
  return (n < 0 ? "-" : "") + digits;
}

}  // namespace

// Only a reference to the data is kept, so it must outlive this object. It must not change either,
// as the cached paths are looked up by car id alone.
CareerPlaythrough::CareerPlaythrough(const GameData& data, std::optional<float> reactionSeconds)
    : data(data), reaction(reactionSeconds) {
  simulator.UseCatalogue(data);
}

void CareerPlaythrough::CollectRaces() {
  entries.clear();
  // New TierRaces also put every ladder's step back to 0.
  tiers.assign(data.raceTiers.size(), TierRaces());
  daily.clear();
  for (size_t t = 0; t < data.raceTiers.size(); ++t) {
    const RaceTier& tier = data.raceTiers[t];
    const int32_t number = static_cast<int32_t>(t) + 1;
    auto add = [&](const auto& group, const char* kind, RaceVariant variant, std::vector<size_t>& into) {
      for (size_t i = 0; i < group.races.size(); ++i) {
        // An empty slot makes no entry but still uses up its number, so labels keep matching the
        // places in the content.
        if (!group.races[i]) continue;
        // Taken before the push, the size is the index the new entry will have.
        into.push_back(entries.size());
        entries.push_back({group.races[i], Label(kind, number, i), number, variant, 0, false});
      }
    };
    TierRaces& races = tiers[t];
    // A ladder of one race is never open on the map.
    auto ladder = [&](const auto& group, const char* kind, RaceVariant variant, Ladder& into) {
      // A group left out gives an empty ladder, which counts as completed, so Open passes over it.
      if (group.races.size() >= 2) add(group, kind, variant, into.entries);
    };
    ladder(tier.influenceRaceGroup, "ladder", RaceVariant::Influence, races.ranking);
    add(tier.zoneRaceGroup, "street", RaceVariant::Zone, races.street);
    ladder(tier.bossRaceGroup, "boss", RaceVariant::Boss, races.boss);
    ladder(tier.modifiedGroup, "modified", RaceVariant::Modified, races.modified);
    ladder(tier.limitedRaceGroup, "limited", RaceVariant::Limited, races.limited);
    ladder(tier.masterRaceGroup, "master", RaceVariant::Master, races.master);
    // The career hands the first tier's daily chain to the daily service;
    // the other tiers' daily groups are never raced.
    if (number == 1) add(tier.dailyRaceGroup, "daily", RaceVariant::Daily, daily);
  }
  // Opponents do not depend on what the player owns, so one simulated time per race serves the
  // whole play.
  for (Entry& entry : entries) entry.opponentTime = OpponentTime(*entry.race);
}

int32_t CareerPlaythrough::OpponentTime(const RaceData& race) {
  // As the race scene sets the opponent up: its figures at its engine
  // multiplier, handicapped to its rating (none below 1).
  auto timeOf = [&](const Opponent* opponent) {
    if (!opponent || !opponent->carParams) return kNever;
    const int32_t rating = opponent->rating < 1 ? -1 : opponent->rating;
    // With no reaction time passed, the opponent shifts as the AI does.
    return simulator.GetTime(*opponent->carParams, race.distance, rating, opponent->baseEngineMultiplier);
  };
  if (const auto* street = dynamic_cast<const ZoneRaceData*>(&race)) {
    // Stays kNever when the list is empty or none of its opponents has a car.
    int32_t fastest = kNever;
    for (const auto& opponent : street->opponents) fastest = std::min(fastest, timeOf(opponent.get()));
    return fastest;
  }
  return timeOf(race.opponent.get());
}

// Builds the car's path greedily on quarter-mile times, once, and then serves it from the cache.
// Callers may keep the reference while other cars are added, because a std::map does not move its
// elements.
const CareerPlaythrough::Path& CareerPlaythrough::PathOf(const CarData& car) {
  auto found = paths.find(car.id);
  if (found != paths.end()) return found->second;
  Path path;
  UpgradeVals stages;
  auto params = [&](const UpgradeVals& vals) {
    CarParams p;
    p.id = car.id;
    p.SetUpgrades(vals);
    return p;
  };
  // Appends to all lists at once, so that one index means the same purchase in every one of them.
  // The quarter-mile time comes from the caller, which has already simulated it.
  auto record = [&](const UpgradeVals& vals, int32_t price, int32_t xp, int32_t quarter) {
    CarParams p = params(vals);
    path.stages.push_back(vals);
    path.price.push_back(price);
    path.xp.push_back(xp);
    path.rating.push_back(simulator.Rating(p));
    path.time[RaceDistance::Quarter].push_back(quarter);
  };
  auto quarterOf = [&](const UpgradeVals& vals) {
    return simulator.GetTime(params(vals), RaceDistance::Quarter, -1, 1, reaction);
  };
  record(stages, 0, 0, quarterOf(stages));
  // A car that cannot be upgraded comes with every stage fitted.
  if (!car.upgradable) {
    // Overwrites the stock entry instead of adding one: the path keeps a single step, which costs
    // nothing beyond the car.
    path.stages.back() = UpgradeVals::GetMax();
    CarParams p = params(path.stages.back());
    path.rating.back() = simulator.Rating(p);
    path.time[RaceDistance::Quarter].back() = quarterOf(path.stages.back());
  } else {
    int32_t current = path.time[RaceDistance::Quarter].back();
    // One stage is bought per pass. With 12000 ms now, a stage reaching 11900 ms for 1000 cash
    // gains 0.1 ms per cash and beats one reaching 11700 ms for 5000, which gains 0.06. The loop
    // ends when no kind has a next stage.
    for (;;) {
      // The next stage of the kind that takes most time off per cash; with
      // none taking time off, the cheapest.
      std::optional<UpgradeType> best;
      double bestGain = -1;
      int32_t bestPrice = 0, bestXp = 0, bestTime = 0;
      for (UpgradeType type : allUpgradeTypes) {
        const int32_t next = stages[type] + 1;
        if (next > UpgradeVals::maxStage) continue;
        const Upgrade* upgrade = car.GetUpgrade(type, next);
        if (!upgrade) continue;
        UpgradeVals tried = stages;
        tried.SetVal(type, next);
        const int32_t time = quarterOf(tried);
        // A stage without a cash price counts as 1 here to avoid dividing by zero; bestPrice below
        // keeps the real figure.
        const int32_t price = std::max(upgrade->price.Cash(), 1);
        // A stage that makes the car slower counts as no gain, so it can still be bought once
        // nothing better is left.
        const double gain = std::max(0, current - time) / static_cast<double>(price);
        // Equal gains go to the lower price, and a full tie to the kind that comes first in
        // allUpgradeTypes.
        const bool better = !best || gain > bestGain || (gain == bestGain && price < bestPrice);
        if (better) {
          best = type;
          bestGain = gain;
          bestPrice = upgrade->price.Cash();
          bestXp = upgrade->xp;
          bestTime = time;
        }
      }
      if (!best) break;
      stages.SetVal(*best, stages[*best] + 1);
      record(stages, bestPrice, bestXp, bestTime);
      current = bestTime;
    }
  }
  return paths.emplace(car.id, std::move(path)).first->second;
}

// PathOf must have run for this car, or paths.at throws. Times for other distances than the
// quarter mile are simulated only when first asked for.
int32_t CareerPlaythrough::PathTime(const CarData& car, size_t step, RaceDistance distance) {
  Path& path = paths.at(car.id);
  std::vector<int32_t>& times = path.time[distance];
  // Zero marks a step not simulated yet.
  if (times.size() < path.stages.size()) times.resize(path.stages.size(), 0);
  if (times[step] == 0) {
    CarParams p;
    p.id = car.id;
    p.SetUpgrades(path.stages[step]);
    times[step] = simulator.GetTime(p, distance, -1, 1, reaction);
  }
  return times[step];
}

// Looks for the lowest cash cost over all cars and steps, whatever the wallet holds; Play compares
// the result with the cash. Empty when no car at any step wins.
std::optional<CareerPlaythrough::Plan> CareerPlaythrough::CheapestWin(const Entry& entry) {
  std::optional<Plan> cheapest;
  for (const CarData& car : data.cars) {
    const auto ownedStep = owned.find(car.id);
    if (!car.buyable && ownedStep == owned.end()) continue;
    const Path& path = PathOf(car);
    int64_t cost = ownedStep == owned.end() ? car.price.Cash() : 0;
    const size_t from = ownedStep == owned.end() ? 0 : ownedStep->second;
    for (size_t step = 0; step < path.stages.size(); ++step) {
      // Stages owned already are fitted for nothing, lower ones too.
      if (step > from) cost += path.price[step];
      // Relies on later steps never lowering the cost. On equal costs the car earlier in the
      // catalogue stays.
      if (cheapest && cost >= cheapest->cost) break;
      CarParams params;
      params.id = car.id;
      params.SetUpgrades(path.stages[step]);
      // Goes on instead of giving the car up, since a later stage may meet the race's conditions.
      if (!simulator.IsCarValid(*entry.race, params)) continue;
      // An equal time is no win.
      if (PathTime(car, step, entry.race->distance) >= entry.opponentTime) continue;
      cheapest = Plan{cost, &car, step};
      break;
    }
  }
  return cheapest;
}

std::vector<size_t> CareerPlaythrough::Open() const {
  // What the race map offers: the tiers up to the unlocked one; limited races
  // once tier 2 is open, modified races once tier 3 is open and the tier's
  // boss is beaten, master races once every tier is beaten.
  std::vector<size_t> open;
  // Beating the last boss raises unlockedTier past the number of tiers; the limit keeps the index
  // in range.
  const int32_t last = std::min<int32_t>(unlockedTier, static_cast<int32_t>(tiers.size()));
  for (int32_t t = 0; t < last; ++t) {
    const TierRaces& races = tiers[static_cast<size_t>(t)];
    auto ladder = [&](const Ladder& l) {
      // Only the ladder's next race is offered.
      if (!l.Completed()) open.push_back(l.entries[l.step]);
    };
    if (unlockedTier > 5) ladder(races.master);
    ladder(races.boss);
    ladder(races.ranking);
    if (unlockedTier > 2 && races.boss.Completed()) ladder(races.modified);
    if (unlockedTier > 1) ladder(races.limited);
    // Street races stay open after a win, which is what lets Play repeat them.
    for (size_t street : races.street) open.push_back(street);
  }
  return open;
}

// xp holds only what counts toward the next level. With 250 gained and levels needing 100, 120 and
// 150, two levels are completed and 30 is left.
void CareerPlaythrough::AddXp(int32_t gained) {
  xp += gained;
  while (!data.levels.empty()) {
    const PlayerLevelData& record = data.GetLevelData(level);
    // A need of zero or less ends the climb, since subtracting it would never bring xp below it.
    if (record.xpToNextLevel <= 0 || xp < record.xpToNextLevel) break;
    xp -= record.xpToNextLevel;
    premium += record.reward;
    ++level;
  }
}

// Starts a new phase when the unlocked tier has changed since the last one. The reference lasts
// only until the next phase is added.
CareerPlaythrough::Phase& CareerPlaythrough::CurrentPhase(Result& result) {
  const int32_t tier = unlockedTier > static_cast<int32_t>(tiers.size()) ? AfterTheLastBoss : unlockedTier;
  if (result.phases.empty() || result.phases.back().tier != tier) result.phases.push_back({tier});
  return result.phases.back();
}

void CareerPlaythrough::Book(Entry& entry, Result& result, bool repeat) {
  // Daily races go to the phase Play has just added; CurrentPhase would start another one for the
  // tier.
  Phase& phase = entry.variant == RaceVariant::Daily ? result.phases.back() : CurrentPhase(result);
  const Reward& reward = entry.race->winReward;
  cash += reward.Cash();
  phase.earned += reward.Cash();
  premium += reward.PremiumCurrency();
  AddXp(reward.Xp());
  if (repeat) {
    ++phase.repeats;
  } else {
    entry.won = true;
    ++phase.racesWon;
    ++result.won;
  }
  // Overwritten at every booking, so the last one leaves the wallet at the end of the stretch.
  phase.cash = cash;
  phase.premium = premium;
}

CareerPlaythrough::Result CareerPlaythrough::Play(int64_t startingCash) {
  Result result;
  CollectRaces();
  result.races = static_cast<int32_t>(entries.size());
  owned.clear();
  unlockedTier = 1;
  cash = startingCash;
  premium = 0;
  level = 1;
  xp = 0;
  // Creates the first phase, so that it shows even when nothing is won.
  CurrentPhase(result).cash = cash;

  auto advance = [&](size_t index) {
    const Entry& entry = entries[index];
    TierRaces& races = tiers[static_cast<size_t>(entry.tier - 1)];
    // An entry belongs to one ladder at most, so at most one step moves; a street race moves none.
    for (Ladder* l : {&races.ranking, &races.boss, &races.modified, &races.limited, &races.master})
      if (!l->Completed() && l->entries[l->step] == index) ++l->step;
    // Beating a tier's boss ladder opens the next tier.
    if (entry.variant == RaceVariant::Boss && races.boss.Completed())
      unlockedTier = std::max(unlockedTier, entry.tier + 1);
  };

  // Each pass either books one race or ends the loop, so steps counts the races booked.
  for (int32_t steps = 0;; ++steps) {
    if (steps >= StepLimit) {
      result.stuck = "the step limit of " + std::to_string(StepLimit) + " races was reached";
      break;
    }
    // Asked anew each pass, as the last win may have opened a race.
    const std::vector<size_t> open = Open();
    // The race that costs least to win, of those not won yet.
    std::optional<std::pair<size_t, Plan>> next;
    bool anyNew = false;
    std::string beyondReach;
    bool anyWithinReach = false;
    for (size_t index : open) {
      if (entries[index].won) continue;
      anyNew = true;
      const std::optional<Plan> plan = CheapestWin(entries[index]);
      if (!plan) {
        beyondReach += " " + entries[index].label;
        continue;
      }
      anyWithinReach = true;
      // Strictly cheaper only, so equal costs go to the race Open lists first.
      if (plan->cost <= cash && (!next || plan->cost < next->second.cost)) next.emplace(index, *plan);
    }
    // Every race on the map is won. Any other race left over was never offered, except the daily
    // ones, which are raced further down.
    if (!anyNew) {
      std::string closed;
      for (const Entry& entry : entries)
        if (!entry.won && entry.variant != RaceVariant::Daily) closed += " " + entry.label;
      if (!closed.empty()) result.stuck = "the map never opens" + closed;
      break;
    }
    // Racing for cash helps only toward a race some car can win.
    if (!anyWithinReach) {
      result.stuck = "no car the player can own wins" + beyondReach;
      break;
    }
    if (next) {
      const auto& [index, plan] = *next;
      const Path& path = PathOf(*plan.car);
      Phase& phase = CurrentPhase(result);
      auto ownedStep = owned.find(plan.car->id);
      if (ownedStep == owned.end()) {
        AddXp(plan.car->xpForBuying);
        // The price of an unowned car is part of the plan's cost, so it enters at stock, step 0.
        ownedStep = owned.emplace(plan.car->id, 0).first;
      }
      for (size_t step = ownedStep->second + 1; step <= plan.step; ++step) AddXp(path.xp[step]);
      // A win that needs fewer stages than are owned must not take the others away.
      ownedStep->second = std::max(ownedStep->second, plan.step);
      cash -= plan.cost;
      phase.spent += plan.cost;
      Entry& entry = entries[index];
      result.log.push_back(entry.label + ": car " + plan.car->id + " stages " + path.stages[plan.step].ToString() +
                           " for " + std::to_string(plan.cost) + ", " +
                           std::to_string(PathTime(*plan.car, plan.step, entry.race->distance)) + " ms against " +
                           std::to_string(entry.opponentTime) + " ms");
      // Booked before advance, so a boss win counts for the tier it ends and not for the one it
      // opens.
      Book(entry, result, false);
      advance(index);
      continue;
    }
    // Nothing new can be won with the cash at hand: the best-paying street
    // race the owned cars win, once more.
    std::optional<size_t> repeat;
    for (size_t index : open) {
      const Entry& entry = entries[index];
      if (entry.variant != RaceVariant::Zone || !entry.won) continue;
      const std::optional<Plan> plan = CheapestWin(entry);
      // Only wins that need no purchase qualify.
      if (!plan || plan->cost > 0) continue;
      if (!repeat || entry.race->winReward.Cash() > entries[*repeat].race->winReward.Cash()) repeat = index;
    }
    if (!repeat) {
      result.stuck = "nothing can be won with " + std::to_string(cash) + " cash and the cars owned";
      break;
    }
    result.log.push_back(entries[*repeat].label + " again");
    Book(entries[*repeat], result, true);
  }

  // The daily chain, one race a day in the wanted driver's own car: the
  // player drives it at its rating, the opponent at its engine multiplier.
  result.phases.push_back({0});
  // Set here because Book would not do it if no daily race is won.
  result.phases.back().cash = cash;
  result.phases.back().premium = premium;
  for (size_t index : daily) {
    Entry& entry = entries[index];
    const Opponent* opponent = entry.race->opponent.get();
    if (!opponent || !opponent->carParams) continue;
    const int32_t rating = opponent->rating < 1 ? -1 : opponent->rating;
    // Own time uses engine multiplier 1 and the reaction time, whereas entry.opponentTime was
    // simulated with the opponent's multiplier and AI shifts.
    const int32_t own = simulator.GetTime(*opponent->carParams, entry.race->distance, rating, 1, reaction);
    if (own >= entry.opponentTime) continue;
    result.log.push_back(entry.label + ": " + std::to_string(own) + " ms against " +
                         std::to_string(entry.opponentTime) + " ms");
    Book(entry, result, false);
  }

  for (const Entry& entry : entries)
    if (!entry.won) result.unwon.push_back(entry.label);
  return result;
}

// Needs nothing but the result, one row per phase in the order they were played.
std::string CareerPlaythrough::Table(const Result& result) {
  std::string out =
      "| stretch | races won | street races again | cash won | spent | cash left | premium |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const Phase& phase : result.phases) {
    const std::string name = phase.tier == 0                  ? "daily chain"
                             : phase.tier == AfterTheLastBoss ? "after the last boss"
                                                              : "tier " + std::to_string(phase.tier);
    out += "| " + name + " | " + std::to_string(phase.racesWon) + " | " + std::to_string(phase.repeats) + " | " +
           Money(phase.earned) + " | " + Money(phase.spent) + " | " + Money(phase.cash) + " | " + Money(phase.premium) +
           " |\n";
  }
  out += "\n" + std::to_string(result.won) + " of " + std::to_string(result.races) + " races won\n";
  return out;
}
