#include "live/promotion_manager.h"

#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "player/save_manager.h"

namespace {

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
