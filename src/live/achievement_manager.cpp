#include "live/achievement_manager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <limits>
#include <string>

#include "content/car_data.h"
#include "content/game_data.h"
#include "content/i_car_collection.h"
#include "core/creation_helper.h"
#include "core/persistent_anchor.h"

namespace {

void Increment(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

}  // namespace

void AchievementManager::Create() {
  if (instance) return;
  instance = CreationHelper::SpawnScriptInstance<AchievementManager>(&PersistentAnchor::Get());
}

AchievementManager& AchievementManager::Instance() {
  Create();
  if (AchievementManager* manager = instance.Get()) return *manager;
  // Only once the game has quit can nothing be created; a service that
  // belongs to no object takes the calls then.
  static AchievementManager detached;
  return detached;
}

void AchievementManager::Awake() {
  IRaceAchievements::SetCurrent(this);
  IProgressAchievements::SetCurrent(this);
}

void AchievementManager::OnDestroy() {
  IRaceAchievements::ClearCurrent(this);
  IProgressAchievements::ClearCurrent(this);
}

void AchievementManager::AddIdealShift() {
  Increment(idealShiftTotal);
  Increment(idealShiftStreak);
  if (idealShiftTotal >= 50) Unlock("3");
  if (idealShiftStreak >= 10) Unlock("1");
}

void AchievementManager::AddIdealStart() {
  Increment(idealStartTotal);
  Increment(idealStartStreak);
  if (idealStartTotal >= 20) Unlock("4");
  if (idealStartStreak >= 3) Unlock("2");
}

void AchievementManager::AddPerfectRace() {
  Increment(perfectRaceTotal);
  if (perfectRaceTotal >= 10) Unlock("5");
  if (perfectRaceTotal >= 30) Unlock("6");
  if (perfectRaceTotal >= 60) Unlock("7");
}

void AchievementManager::InfluenceRaceCompleted(int32_t tier) {
  if (tier >= 1 && tier <= 5) Unlock(std::to_string(36 + tier));
}

void AchievementManager::BossBattleCompleted(int32_t tier) {
  if (tier >= 1 && tier <= 5) Unlock(std::to_string(12 + 2 * tier));
}

void AchievementManager::AllRacesCompleted(int32_t tier) {
  if (tier >= 1 && tier <= 5) Unlock(std::to_string(13 + 2 * tier));
}

void AchievementManager::CashEarned(int64_t totalCash) {
  if (totalCash >= 1000000) Unlock("32");
}

void AchievementManager::MaxLevelUpgradeBought(UpgradeType type) {
  switch (type) {
    case UpgradeType::Engine:
      return Unlock("24");
    case UpgradeType::Nitro:
      return Unlock("25");
    case UpgradeType::Intake:
      return Unlock("26");
    case UpgradeType::Turbo:
      return Unlock("27");
    case UpgradeType::Body:
      return Unlock("28");
    case UpgradeType::Tires:
      return Unlock("29");
    case UpgradeType::Gearbox:
      return Unlock("30");
  }
}

bool AchievementManager::IsUnlocked(std::string_view id) const {
  return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

void AchievementManager::Unlock(std::string_view id) {
  if (!IsUnlocked(id)) unlocked.emplace_back(id);
}

void AchievementManager::AddWonRace() {
  Increment(wonRaceStreak);
  Increment(wonRacesToday);
}

namespace {

void AddSaturating(int32_t& total, int32_t amount) {
  if (amount <= 0) return;
  total = amount > std::numeric_limits<int32_t>::max() - total ? std::numeric_limits<int32_t>::max() : total + amount;
}

}  // namespace

void AchievementManager::CarCashSpent(int32_t amount) {
  AddSaturating(carCashSpent, amount);
  if (carCashSpent > 1000000) Unlock("12");
}

void AchievementManager::CarBought() {
  const std::shared_ptr<GameData>& data = GameData::instance();
  const ICarCollection* collection = ICarCollection::Current();
  if (!data || !collection) return;
  constexpr int32_t kTiers = 5;
  std::array<int32_t, kTiers + 1> buyable{};
  std::array<int32_t, kTiers + 1> buyableOwned{};
  std::array<bool, kTiers + 1> anyOwned{};
  for (const CarData& car : data->cars) {
    if (car.tier < 1 || car.tier > kTiers) continue;
    const auto tier = static_cast<size_t>(car.tier);
    const bool owned = collection->IsCarOwned(car.id);
    anyOwned[tier] = anyOwned[tier] || owned;
    if (!car.buyable) continue;
    ++buyable[tier];
    if (owned) ++buyableOwned[tier];
  }
  bool everyTier = true;
  for (size_t tier = 1; tier <= kTiers; ++tier) {
    if (buyable[tier] > 0 && buyableOwned[tier] == buyable[tier]) Unlock("10");
    everyTier = everyTier && anyOwned[tier];
  }
  if (everyTier) Unlock("11");
}

void AchievementManager::UpgradeCashSpent(int32_t amount) {
  AddSaturating(upgradeCashSpent, amount);
  if (upgradeCashSpent > 500000) Unlock("13");
}
