/*
 * Answers questions about the promotion from the stored preferences and the player's cars, and
 * holds one badge flag in memory. The stored values are read afresh on each call, so a change made
 * elsewhere shows at once.
 */
#include "social/key_promotion.h"

#include <string>

#include "engine/assets/preferences.h"
#include "engine/world/resettable_static.h"
#include "content/i_car_collection.h"
#include "player/i_player_cars.h"
#include "social/bar_list.h"

namespace {

struct RunState {
  bool sendToFriendIndicator = false;
};

RunState& S() { return engine::ResettableStatic<KeyPromotion, RunState>(); }

}  // namespace

int32_t KeyPromotion::KeyCount() {
  // Empty entries do not count: "12||34|" is two keys.
  return static_cast<int32_t>(BarList::Split(engine::Preferences::GetString(kKeysKey, "")).size());
}

bool KeyPromotion::IsComplete() { return engine::Preferences::GetInt(kCompleteKey, 0) != 0; }

bool KeyPromotion::IsFreeCarClaimed() { return engine::Preferences::GetInt(kClaimedKey, 0) != 0; }

bool KeyPromotion::CheckIfRewardAlreadyOwned() {
  // Either source is enough, and each may be absent; with neither present the car counts as not
  // owned.
  const ICarCollection* collection = ICarCollection::Current();
  if (collection && collection->IsCarOwned(kRewardCarId)) return true;
  IPlayerCars* cars = IPlayerCars::Current();
  return cars && cars->GetPlayerCar(kRewardCarId) != nullptr;
}

bool KeyPromotion::SendToFriendIndicatorState() { return S().sendToFriendIndicator; }

void KeyPromotion::SetSendToFriendIndicatorState(bool shown) { S().sendToFriendIndicator = shown; }
