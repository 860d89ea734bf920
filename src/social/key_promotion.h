#pragma once
// What the friend requests read of the key promotion: its free car, whether
// it was claimed, the keys collected, and its send-to-friend indicator. The
// promotion's own window reads the same.

#include <cstdint>

namespace KeyPromotion {

inline constexpr const char* kFreeCarId = "8";
inline constexpr const char* kFreeCarClaimedKey = "FreeCarClaimed";
// Three friends' keys win the car.
inline constexpr int32_t kKeysForCar = 3;

bool IsFreeCarClaimed();
// The player owns the free car, claimed or bought.
bool OwnsFreeCar();
// The non-empty entries of "KC_IDS".
int32_t CollectedKeys();
bool IsLastKey();
// On while a friend's key question waits for the player's answer.
bool SendToFriendIndicator();
void SetSendToFriendIndicator(bool on);

}  // namespace KeyPromotion
