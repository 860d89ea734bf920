#pragma once
// The key-collection promotion's stored state: three friends' keys win the
// reward car. The promotion's screen (social/screens/social_promotion.h) and
// the manager's key-code handling read it the same way, through here.

#include <cstdint>

#include "core/registered_service.h"

class KeyPromotion {
 public:
  // Bar list of the friends whose key arrived.
  static constexpr const char* kKeysKey = "KC_IDS";
  // 1 once the promotion counts as complete (three keys, or the car owned).
  static constexpr const char* kCompleteKey = "KC_COMPLETE";
  // 1 once the promotion granted the car.
  static constexpr const char* kClaimedKey = "FreeCarClaimed";
  // 1 once the player was told the car was already theirs.
  static constexpr const char* kOwnedPopupKey = "ALREADY_OWNED_FB_REWARD";
  static constexpr const char* kRewardCarId = "8";
  static constexpr int32_t kKeysNeeded = 3;

  // The non-empty entries of the stored keys.
  static int32_t KeyCount();
  static bool IsLastKey() { return KeyCount() >= kKeysNeeded; }
  static bool IsComplete();
  static bool IsFreeCarClaimed();
  // The player owns the reward car, however it came.
  static bool CheckIfRewardAlreadyOwned();
  // Postponed key requests exist: the send-to-friend button's badge. Lives
  // for the run.
  static bool SendToFriendIndicatorState();
  static void SetSendToFriendIndicatorState(bool shown);
};

// The promotion on the menu screen, for the key-code handling below it: null
// outside the menu scene. Its window answers SocialMedia::promotionWindowAsked.
class IKeyPromotionScreen : public RegisteredService<IKeyPromotionScreen> {
 public:
  virtual ~IKeyPromotionScreen() = default;
  virtual void SetSendToFriendIndicatorState(bool shown) = 0;
};
