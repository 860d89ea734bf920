#include "social/key_promotion.h"

#include "content/i_car_collection.h"
#include "engine/assets/preferences.h"
#include "engine/world/resettable_static.h"
#include "social/bar_list.h"
#include "social/social_media.h"

namespace KeyPromotion {
namespace {

struct Indicator {
  bool on = false;
};

Indicator& State() { return engine::ResettableStatic<Indicator, Indicator>(); }

}  // namespace

bool IsFreeCarClaimed() { return engine::Preferences::GetInt(kFreeCarClaimedKey, 0) != 0; }

bool OwnsFreeCar() {
  const ICarCollection* cars = ICarCollection::Current();
  return cars && cars->IsCarOwned(kFreeCarId);
}

int32_t CollectedKeys() {
  return static_cast<int32_t>(BarList::Split(engine::Preferences::GetString(SocialMedia::kKeyCodeIdsKey, "")).size());
}

bool IsLastKey() { return CollectedKeys() >= kKeysForCar; }

bool SendToFriendIndicator() { return State().on; }

void SetSendToFriendIndicator(bool on) { State().on = on; }

}  // namespace KeyPromotion
