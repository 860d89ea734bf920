#pragma once
// The boss screens' career: two tiers with boss ladders of nine races
// (bosses of 2, 2, 2 and 3 races), each race with its own entry, win and loss
// words and its boss's picture as the shipped content names it, the bosses'
// car "7" in the catalogue, and the after-boss scene ready to load.

#include <memory>
#include <string>

#include "content/game_data.h"
#include "garage/car_manager.h"
#include "map/after_boss_scene.h"
#include "map/race_loader.h"
#include "menu/pictures/menu_pictures.h"
#include "race/career/career_test_support.h"
#include "race/career/race.h"
#include "race/career/race_manager.h"

namespace boss_ladder {

inline void Prepare() {
  std::shared_ptr<GameData> data = career_test::MakeCareer(2);
  for (RaceTier& tier : data->raceTiers)
    for (size_t i = 0; i < tier.bossRaceGroup.races.size(); ++i) {
      BossRaceData& race = *tier.bossRaceGroup.races[i];
      race.entryTextId = "entry_" + std::to_string(i);
      race.winTextId = "win_" + std::to_string(i);
      race.loseTextId = "lose_" + std::to_string(i);
      int boss = 0;
      while (BossRaceGroup::bossStepTotals[static_cast<size_t>(boss)] <= static_cast<int32_t>(i)) ++boss;
      race.picIdOverride = "boss_" + std::to_string(tier.Tier()) + "_" + std::to_string(boss + 1);
    }
  GameData::SetInstance(data);
  CarData car;
  car.id = "7";
  car.displayName = "Boss Wagon";
  CarManager::Instance().IndexCatalog({car}, {}, {});
  menu_pictures::Register();
  RaceLoader::Install();
  RegisterAfterBossScene();
}

inline BossRaceGroup& Group(int32_t tier = 1) { return RaceManager::Instance().GetTierData(tier)->bossRaceGroup; }

// The boss race at `step` of tier 1's ladder as the current race, won or lost.
inline void Raced(int32_t step, bool won) {
  Group().SetCurrentTotalStep(step);
  CarParams car;
  car.id = "7";
  Race::SetNew(Group().races[static_cast<size_t>(step)], car);
  Race::RaceResult player, opponent;
  player.timeMillis = won ? 12000 : 13000;
  opponent.timeMillis = 12500;
  Race::current->SetPlayerResult(player);
  Race::current->SetOpponentResult(opponent);
}

}  // namespace boss_ladder
