#include "ads/tapjoy_manager.h"

#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/helper.h"
#include "core/persistent_anchor.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "player/player_data.h"
#include "player/profile_data.h"

namespace {

engine::Ref<TapjoyManager>& Slot() { return engine::ResettableStatic<TapjoyManager, engine::Ref<TapjoyManager>>(); }

}  // namespace

void TapjoyManager::Init() {
  if (Slot()) return;
  Slot() = CreationHelper::SpawnScriptInstance<TapjoyManager>(&PersistentAnchor::Get());
}

TapjoyManager* TapjoyManager::Instance() { return Slot().Get(); }

void TapjoyManager::OnCurrencyEarned(const std::string& amountText) {
  const std::optional<int32_t> amount = Helper::TryParseNullableInt(amountText);
  if (!amount || *amount <= 0) {
    Debug::LogError("TapjoyManager: the offerwall's amount '" + amountText + "' is refused");
    return;
  }
  if (!PlayerData::AddPremium(*amount)) return;
  ProfileData::AddPremium(*amount);
  credited += *amount;
}
