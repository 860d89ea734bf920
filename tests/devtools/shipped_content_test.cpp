// The game's own content: the shipped document is what its tables build, it
// loads cleanly, every race runs in the simulator, and the career can be
// won with the cars and upgrades the player can pay for along the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "devtools/career_playthrough.h"
#include "devtools/content_importer.h"
#include "devtools/opponent_calibrator.h"
#include "devtools/raw_manager.h"
#include "engine/world/log.h"
#include "shipped_content.h"
#include "support/engine_fixture.h"

namespace {

constexpr const char* kContentTables = "content/tables";

std::shared_ptr<GameData> Shipped() { return shipped::Content(); }

struct Entry {
  const RaceData* race = nullptr;
  std::string label;
  // Meant to be won with a stock car of the tier.
  bool easy = false;
};

std::vector<Entry> RacesOf(const RaceTier& tier) {
  std::vector<Entry> entries;
  const std::string t = std::to_string(tier.Tier());
  auto add = [&](const auto& group, const std::string& kind, auto easy) {
    for (size_t i = 0; i < group.races.size(); ++i)
      if (group.races[i])
        entries.push_back({group.races[i].get(), kind + " " + t + "-" + std::to_string(i + 1), easy(i)});
  };
  add(tier.influenceRaceGroup, "ladder", [](size_t i) { return i < 2; });
  add(tier.zoneRaceGroup, "street", [](size_t i) { return i == 0; });
  add(tier.bossRaceGroup, "boss", [](size_t) { return false; });
  add(tier.modifiedGroup, "modified", [](size_t) { return false; });
  add(tier.limitedRaceGroup, "limited", [](size_t) { return false; });
  add(tier.masterRaceGroup, "master", [](size_t) { return false; });
  // The daily chain runs in tier 1 only.
  if (tier.Tier() == 1) add(tier.dailyRaceGroup, "daily", [](size_t) { return true; });
  return entries;
}

class ShippedContentTest : public EngineTest {};

TEST_F(ShippedContentTest, TheShippedDocumentIsWhatTheContentTablesBuild) {
  GameData data;
  ContentImporter importer(data);
  ASSERT_TRUE(RawManager::ImportAll(importer, kContentTables));
  EXPECT_TRUE(importer.Warnings().empty());
  const std::string path = dataDir->path() + "/gamedata.xml";
  ASSERT_TRUE(RawManager::Export(importer, path));
  const std::optional<std::string> built = FileManager::ReadAllText(path);
  const std::optional<std::string> shipped = FileManager::ReadAllText(std::string(GameData::InternalDataFilePath));
  ASSERT_TRUE(built && shipped);
  EXPECT_TRUE(*built == *shipped) << "rebuild " << GameData::InternalDataFilePath << " with dragstrip-import";
}

TEST_F(ShippedContentTest, EveryRaceOfEveryTierSetsUpAndRuns) {
  engine::LogCapture capture;
  const std::shared_ptr<GameData> data = Shipped();
  ASSERT_TRUE(data);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
  ASSERT_EQ(data->raceTiers.size(), 5u);
  OpponentCalibrator simulator;
  simulator.UseCatalogue(*data);
  for (const RaceTier& tier : data->raceTiers)
    for (const Entry& entry : RacesOf(tier)) {
      SCOPED_TRACE(entry.label);
      std::vector<const Opponent*> opponents;
      if (const auto* street = dynamic_cast<const ZoneRaceData*>(entry.race))
        for (const auto& opponent : street->opponents) opponents.push_back(opponent.get());
      else
        opponents.push_back(entry.race->opponent.get());
      ASSERT_FALSE(opponents.empty());
      for (const Opponent* opponent : opponents) {
        ASSERT_TRUE(opponent && opponent->carParams);
        ASSERT_NE(simulator.GetCar(opponent->carParams->id), nullptr);
        const int32_t time = simulator.GetTime(*opponent->carParams, entry.race->distance, opponent->rating,
                                               opponent->baseEngineMultiplier);
        EXPECT_LT(time, CarParams::NoSimTime);
        // The calibrated opponent meets its target.
        if (entry.race->targetTime > 0) {
          EXPECT_LT(time, entry.race->targetTime);
        }
      }
    }
}

// The player's side of the balance: every car at one stage of all seven
// upgrade kinds, and what it costs to get there.
struct Build {
  const CarData* car = nullptr;
  int32_t stage = 0;
  int32_t cost = 0;
  int32_t rating = 0;
  std::map<RaceDistance, int32_t> time;
};

TEST_F(ShippedContentTest, EveryTargetIsBeatableWithWhatThePlayerCanAffordByThen) {
  const std::shared_ptr<GameData> data = Shipped();
  ASSERT_TRUE(data);
  OpponentCalibrator simulator;
  simulator.UseCatalogue(*data);

  std::vector<Build> builds;
  for (const CarData& car : data->cars) {
    // Tier cars the player can buy, and the two tutorial cars they are given.
    if (!car.buyable && car.id != "10" && car.id != "11") continue;
    int32_t cost = car.price.Cash();
    for (int32_t stage = 0; stage <= UpgradeVals::maxStage; ++stage) {
      for (UpgradeType type : allUpgradeTypes)
        if (stage > 0) cost += car.GetUpgrade(type, stage)->price.Cash();
      CarParams params;
      params.id = car.id;
      params.SetUpgrades(UpgradeVals(stage, stage, stage, stage, stage, stage, stage));
      Build build{&car, stage, cost, simulator.Rating(params), {}};
      for (RaceDistance distance : {RaceDistance::Quarter, RaceDistance::Half})
        build.time[distance] = simulator.GetTime(params, distance, -1, 1);
      builds.push_back(build);
      // The figures the race tables' target times are set from, with the
      // simulator's shifts and a person's.
      if (std::getenv("DRAGSTRIP_CONTENT_FIGURES")) {
        const float person = CareerPlaythrough::HumanReactionSeconds;
        std::printf("car %s tier %d stage %d cost %d rating %d quarter %d half %d; 200 ms driver quarter %d half %d\n",
                    car.id.c_str(), car.tier, stage, cost, build.rating, build.time[RaceDistance::Quarter],
                    build.time[RaceDistance::Half], simulator.GetTime(params, RaceDistance::Quarter, -1, 1, person),
                    simulator.GetTime(params, RaceDistance::Half, -1, 1, person));
      }
    }
  }

  int32_t earned = 0;
  for (const RaceTier& tier : data->raceTiers) {
    SCOPED_TRACE(tier.Tier());
    std::vector<Entry> races = RacesOf(tier);
    std::erase_if(races, [](const Entry& e) { return e.race->targetTime <= 0; });
    int32_t slowest = 0, fastest = 1 << 30, bestFull = 1 << 30;
    for (const Build& build : builds)
      if (build.car->tier == tier.Tier() && build.stage == UpgradeVals::maxStage)
        bestFull = std::min(bestFull, build.time.at(RaceDistance::Quarter));
    // What the cheapest build that wins each race costs.
    std::vector<std::pair<int32_t, const Entry*>> cheapest;
    for (const Entry& entry : races) {
      SCOPED_TRACE(entry.label);
      const RaceData& race = *entry.race;
      if (race.distance == RaceDistance::Quarter) {
        slowest = std::max(slowest, race.targetTime);
        fastest = std::min(fastest, race.targetTime);
      }
      const auto* restricted = dynamic_cast<const RestrictionRaceData*>(&race);
      const auto* limited = dynamic_cast<const LimitedRaceData*>(&race);
      int32_t cost = 1 << 30;
      for (const Build& build : builds) {
        if (build.car->tier > tier.Tier()) continue;
        if (limited && build.car->id != limited->requiredCarId) continue;
        if (restricted && !limited && build.rating > restricted->maxRating) continue;
        if (race.allowedTiers && !race.allowedTiers->empty() &&
            race.allowedTiers->find(std::to_string(build.car->tier)) == std::string::npos)
          continue;
        if (build.time.at(race.distance) < race.targetTime) cost = std::min(cost, build.cost);
        // Stock cars of the tier lose every race not meant as easy.
        if (!entry.easy && build.stage == 0 && build.car->tier == tier.Tier()) {
          EXPECT_GE(build.time.at(race.distance), race.targetTime) << build.car->id << " stock";
        }
      }
      cheapest.emplace_back(cost, &entry);
    }
    // The player wins the races in the order they can afford them; the cash
    // of every race won before pays for the next one's car and upgrades.
    std::stable_sort(cheapest.begin(), cheapest.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [cost, entry] : cheapest) {
      EXPECT_LE(cost, earned) << entry->label << ": " << entry->race->targetTime << " ms";
      earned += entry->race->winReward.Cash();
    }
    std::printf("tier %d: quarter-mile targets %.2f to %.2f s, best fully upgraded tier car %.2f s\n", tier.Tier(),
                slowest / 1000.0, fastest / 1000.0, bestFull / 1000.0);
  }
}

// The career as a player plays it: the map's order, each race's own opponent,
// every car and upgrade paid for from the races won. A player of mobile
// racers finds a few street races again per tier fair, not a grind. Both
// with the simulator's perfect shifts and as a person drives, each shift a
// reaction after the light turns green.
constexpr int32_t kFairRepeatsPerTier = 5;

TEST_F(ShippedContentTest, TheCareerIsWonWithWhatThePlayerCanPayFor) {
  const std::shared_ptr<GameData> data = Shipped();
  ASSERT_TRUE(data);
  struct Driver {
    const char* name;
    std::optional<float> reaction;
  };
  for (const Driver& driver : {Driver{"perfect shifts", std::nullopt},
                               Driver{"200 ms after the green light", CareerPlaythrough::HumanReactionSeconds}}) {
    SCOPED_TRACE(driver.name);
    CareerPlaythrough career(*data, driver.reaction);
    const CareerPlaythrough::Result result = career.Play();
    std::printf("%s\n%s%lld simulator runs\n", driver.name, CareerPlaythrough::Table(result).c_str(),
                static_cast<long long>(career.SimulatorRuns()));
    if (std::getenv("DRAGSTRIP_CONTENT_FIGURES"))
      for (const std::string& line : result.log) std::printf("%s\n", line.c_str());
    EXPECT_EQ(result.stuck, "");
    std::string unwon;
    for (const std::string& label : result.unwon) unwon += " " + label;
    EXPECT_EQ(result.won, result.races) << "never won:" << unwon;
    for (const CareerPlaythrough::Phase& phase : result.phases) {
      SCOPED_TRACE(phase.tier);
      EXPECT_LE(phase.repeats, kFairRepeatsPerTier);
    }
  }
}

}  // namespace
