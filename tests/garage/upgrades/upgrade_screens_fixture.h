#pragma once
// The upgrade screen over the real menu scene, headless, on the car screens'
// small catalogue with upgrade tables: car "31" (tier 3) has every kind at
// six stages, stage n costing 1000 n cash or 10 n premium, rated 3 n and
// adding 10 n power; its body stages wait 600 s for a delivery that costs
// 15 to skip. Car "11" (tier 1) cannot be upgraded. The upgrade tutorial is
// finished unless a test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "garage/dealer/car_screens_fixture.h"
#include "garage/upgrades/upgrade_pane.h"
#include "menu/tutorial/tutorial_side_steps.h"
#include "race/career/race.h"

namespace upgrade_screens {

inline void AddUpgrades(CarData& car) {
  car.upgradeGroupsRaw.clear();
  for (UpgradeType type : allUpgradeTypes) {
    UpgradeGroup group(type);
    for (int32_t n = 0; n <= 5; ++n) {
      auto stage = std::make_shared<Upgrade>();
      stage->level = n;
      stage->price = Price(1000 * n, 10 * n);
      stage->statChange = StatGroup(10, 0, 0, 0, 0, 0);
      stage->rankModifier = 3 * n;
      stage->description = "upgrade_stock";
      stage->xp = n;
      if (type == UpgradeType::Body && n > 0) {
        stage->deliveryDelay = 600;
        stage->deliverySkipCost = 15;
      }
      group.upgrades.push_back(stage);
    }
    car.upgradeGroupsRaw.push_back(group);
  }
  car.stats = StatGroup(300, 2600, 3000, 500, 3, 100);
  car.ratingMax = car.ratingBase + 3 * 5 * upgradeTypeCount;
  car.Init();
}

class UpgradeScreensTest : public car_screens::CarScreensTest {
 protected:
  void SetUp() override {
    CarScreensTest::SetUp();
    SetUpgradeStep(UpgradeTutorialStep::Finished);
  }

  std::vector<CarData> Catalogue() const override {
    CarData upgradable = car_screens::Car("31", 3, 90000, 0, "3");
    AddUpgrades(upgradable);
    CarData fixed = car_screens::Car("11", 1, 10000, 0);
    AddUpgrades(fixed);
    fixed.upgradable = false;
    return {upgradable, fixed};
  }

  static void SetUpgradeStep(UpgradeTutorialStep step) {
    TutorialManager::Instance().upgradeStep = static_cast<int32_t>(step);
  }

  // The current car "31" with those stages bought and fitted.
  static PlayerCar& OwnUpgraded(const std::vector<std::pair<UpgradeType, int32_t>>& stages) {
    PlayerCar& car = Own("31", true);
    for (const auto& [type, stage] : stages) car.SetOwnedUpgradeStage(type, stage, true);
    return car;
  }

  UpgradePane& OpenUpgrades() {
    OpenMenu();
    Open(PaneType::Upgrades);
    return *MenuControl::instance->upgradePane;
  }

  static void Funds(int32_t cash, int32_t premium) {
    if (PlayerData::Cash() > cash) PlayerData::TrySpendingCash(PlayerData::Cash() - cash);
    if (PlayerData::Cash() < cash) PlayerData::AddCash(cash - PlayerData::Cash());
    if (PlayerData::PremiumCurrency() > premium) PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency() - premium);
    if (PlayerData::PremiumCurrency() < premium) PlayerData::AddPremium(premium - PlayerData::PremiumCurrency());
  }

  // A finger drawn across the screen from one x to another at mid height,
  // in pixels.
  static void Swipe(float fromX, float toX) {
    const float y = static_cast<float>(engine::Screen::height()) / 2;
    engine::Input::FeedTouch(0, engine::TouchStage::Down, {fromX, y});
    engine::Engine::Step();
    engine::Input::FeedTouch(0, engine::TouchStage::Moved, {(fromX + toX) / 2, y});
    engine::Engine::Step();
    engine::Input::FeedTouch(0, engine::TouchStage::Up, {toX, y});
    engine::Engine::Step();
    engine::Engine::Step();
  }

  // The current race as the race scene leaves a win: the player's 14.0 s
  // ahead of the opponent's 14.5 s.
  static void FinishTheRaceWon() {
    ASSERT_TRUE(Race::current) << "no race under way";
    RaceResult player;
    player.timeMillis = 14000;
    Race::current->SetPlayerResult(player);
    RaceResult opponent;
    opponent.timeMillis = 14500;
    Race::current->SetOpponentResult(opponent);
  }

  static bool On(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
  template <class T>
  static bool On(const engine::Ref<T>& part) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return part && part->activeInHierarchy();
    else
      return part && part->gameObject().activeInHierarchy();
  }
};

}  // namespace upgrade_screens
