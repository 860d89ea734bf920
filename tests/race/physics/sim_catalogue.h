#pragma once
// Catalogue cars for the headless simulator's tests and benchmarks: one made
// from a pinned set-up (its figures as the base, its profile for every engine
// stage), and a street car whose seven upgrade kinds each change what their
// names say, with a second profile from engine stage 3.

#include <memory>
#include <string>
#include <utility>

#include "content/car_data.h"
#include "content/fake_car_collection.h"
#include "race/physics/pinned_race_setups.h"

namespace sim_catalogue {

inline constexpr int32_t kSetupRating = 250;

// The pinned set-up's figures at every stage 0, rated kSetupRating (a race
// rated 200 is then the 0.96 handicap).
inline CarData FromSetup(std::string id, const pinned::Setup& setup) {
  CarData car = FakeCarCollection::Car(std::move(id), 2, setup.figures.Power(), kSetupRating);
  car.stats = setup.figures;
  car.engineProfiles = {setup.profile.value_or(pinned::StreetProfile())};
  car.engineProfiles[0].upgradeLevel = 0;
  return car;
}

// Per stage of each kind, in kind order: engine, turbo and intake add power,
// nitro adds nitro power and every other stage a second of nitro, body takes
// weight off, tires add grip, the gearbox shifts faster.
inline StatGroup StageChange(UpgradeType type, int32_t stage) {
  switch (type) {
    case UpgradeType::Engine:
      return StatGroup(14, 0, 0, 0, 0, 0);
    case UpgradeType::Turbo:
      return StatGroup(10, 0, 0, 0, 0, 0);
    case UpgradeType::Intake:
      return StatGroup(6, 0, 0, 0, 0, 0);
    case UpgradeType::Nitro:
      return StatGroup(0, 0, 0, 0, stage % 2 == 0 ? 1 : 0, 15);
    case UpgradeType::Body:
      return StatGroup(0, -45, 0, 0, 0, 0);
    case UpgradeType::Tires:
      return StatGroup(0, 0, 160, 0, 0, 0);
    case UpgradeType::Gearbox:
      return StatGroup(0, 0, 0, -35, 0, 0);
  }
  return StatGroup();
}

// The street profile with every gear's band 6 % longer: the engine from
// stage 3 on.
inline EngineProfile TunedProfile() {
  EngineProfile profile = pinned::StreetProfile();
  for (GearData& gear : profile.gearData) {
    gear.earlySpeed *= 1.06f;
    gear.goodSpeed *= 1.06f;
    gear.perfectSpeed *= 1.06f;
    gear.overSpeed *= 1.06f;
    gear.maxSpeed *= 1.06f;
  }
  profile.upgradeLevel = 3;
  return profile;
}

inline CarData StreetCar(std::string id = "20") {
  CarData car;
  car.id = std::move(id);
  car.tier = 2;
  car.stats = pinned::kDefaultFigures;
  car.ratingBase = 250;
  car.ratingMax = 355;
  car.upgradeGroupsRaw.clear();
  for (UpgradeType type : allUpgradeTypes) {
    UpgradeGroup group(type);
    for (int32_t stage = 0; stage <= 5; ++stage) {
      auto upgrade = std::make_shared<Upgrade>();
      upgrade->level = stage;
      if (stage > 0) upgrade->statChange = StageChange(type, stage);
      upgrade->rankModifier = 3 * stage;
      group.upgrades.push_back(upgrade);
    }
    car.upgradeGroupsRaw.push_back(group);
  }
  EngineProfile stock = pinned::StreetProfile();
  stock.upgradeLevel = 0;
  car.engineProfiles = {stock, TunedProfile()};
  car.Init();
  return car;
}

}  // namespace sim_catalogue
