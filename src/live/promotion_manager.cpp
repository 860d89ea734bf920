#include "live/promotion_manager.h"

#include <algorithm>

#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "services/connectivity.h"

namespace {

size_t TierIndex(int32_t tier) { return static_cast<size_t>(tier - 1); }
bool ValidTier(int32_t tier) { return tier >= 1 && tier <= PromotionManager::kTierCount; }

engine::Ref<PromotionManager>& Held() {
  return engine::ResettableStatic<PromotionManager, engine::Ref<PromotionManager>>();
}

}  // namespace

void PromotionManager::Create() {
  if (Held()) return;
  PromotionManager* manager = CreationHelper::SpawnScriptInstance<PromotionManager>(&PersistentAnchor::Get());
  if (!manager) return;
  Held() = manager;
  for (std::vector<std::string>& tier : manager->promotions) tier.clear();
  manager->Load();
}

PromotionManager& PromotionManager::Instance() {
  Create();
  if (PromotionManager* manager = Held().Get()) return *manager;
  // Only once the game has quit can nothing be created; a manager that
  // belongs to no object takes the calls then.
  static PromotionManager detached;
  return detached;
}

void PromotionManager::Load() { savedState = SaveManager::Instance().GetString(kSection); }

void PromotionManager::MarkTierFinished(int32_t tier) { lastFinishedTier = tier - 1; }

void PromotionManager::Awake() { IPromotions::SetCurrent(this); }

void PromotionManager::OnDestroy() { IPromotions::ClearCurrent(this); }

std::optional<std::string> PromotionManager::GetNormalPromoCar(int32_t tier) const {
  if (!ValidTier(tier) || promotions[TierIndex(tier)].empty()) return std::nullopt;
  return promotions[TierIndex(tier)].front();
}

std::optional<std::string> PromotionManager::GetBestNormalPromoCar() const {
  const int32_t unlocked = RaceManager::Instance().UnlockedTier();
  for (int32_t tier = std::min(unlocked + 1, kTierCount); tier >= 1; --tier) {
    if (tier == unlocked) continue;
    if (std::optional<std::string> car = GetNormalPromoCar(tier)) return car;
  }
  return std::nullopt;
}

float PromotionManager::GetNormalPromoDiscount(int32_t carTier, int32_t unlockedTier) const {
  return carTier == unlockedTier ? 0 : normalPromoDiscount;
}

std::optional<std::string> PromotionManager::GetCurrentSpecialPromoCar() const {
  return specialPromoCars[TierIndex(RaceManager::Instance().ClampedUnlockedTier())];
}

int32_t PromotionManager::GetCurrentSpecialPromoBonus() const {
  return specialPromoBonuses[TierIndex(RaceManager::Instance().ClampedUnlockedTier())];
}

bool PromotionManager::IsEligibleForSpecialPromo() const {
  return GameSessionInfo::winCount >= winsAtLastSpecialPromo + 7 && Connectivity::IsInternetConnected() &&
         GetCurrentSpecialPromoCar().has_value();
}

void PromotionManager::SpecialCarIgnored(const CarData& car) {
  const std::string& carId = car.id;
  std::optional<std::string>& current = specialPromoCars[TierIndex(RaceManager::Instance().ClampedUnlockedTier())];
  if (current == carId) {
    current.reset();
    specialPromoShown = false;
  }
}

void PromotionManager::CarBought(const CarData& car) {
  const std::string& carId = car.id;
  const int32_t carTier = car.tier;
  if (ValidTier(carTier) && GetNormalPromoCar(carTier) == carId) promotions[TierIndex(carTier)].clear();
  for (size_t i = 0; i < specialPromoCars.size(); ++i) {
    if (specialPromoCars[i] != carId) continue;
    if (specialPromoShown && i == TierIndex(RaceManager::Instance().ClampedUnlockedTier()))
      PlayerData::AddCash(specialPromoBonuses[i]);
    specialPromoCars[i].reset();
  }
  specialPromoShown = false;
}
