#pragma once
// The key-collection promotion on the main screen: three friends' keys win
// the reward car (key_promotion.h holds the stored state). It shows the keys
// collected, completes once the third is in (silently in the first session,
// where no car is granted), grants the car and opens the garage on it, and
// keeps the main screen's open button in step with the connection. Its
// contents live in its slide-in window.

#include <array>
#include <functional>
#include <string>

#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/control/window.h"
#include "social/key_promotion.h"

namespace engine {
class BoxCollider;
class GameObject;
class ParticleSystem;
class TextLabel;
}  // namespace engine
class OnScreenKeyboardField;
class SocialPromotionWindow;
class StringLabel;

class SocialPromotion : public engine::Behaviour, public IKeyPromotionScreen {
  CALLABLE_METHODS(SocialPromotion, engine::Behaviour, Init, InitKeys, KeysCompleted, PlayParticle, RecheckConnection,
                   ShareCode, RequestCode, CreateRewardAlreadyOwnedPopup, InitJoinButton, InitRaceProgressBar,
                   CheckIndicator)

 public:
  static constexpr float kInitKeysSeconds = 5;
  static constexpr float kRecheckSeconds = 5;
  static constexpr float kClaimDelaySeconds = 1;
  static constexpr float kParticleDelaySeconds = 0.5f;
  static constexpr const char* kDefaultMessage = "ENTER MESSAGE";

  // Set by Init; null before and once destroyed.
  static SocialPromotion* Instance();
  static bool IsLastKey() { return KeyPromotion::IsLastKey(); }
  static bool IsFreeCarClaimed() { return KeyPromotion::IsFreeCarClaimed(); }
  static bool CheckIfRewardAlreadyOwned() { return KeyPromotion::CheckIfRewardAlreadyOwned(); }

  int32_t keysCount = 0;
  int32_t requiredRaces = 10;
  std::string defaultMessage = kDefaultMessage;
  // "8" once the car is due.
  std::string rewardCarId;

  engine::Ref<StringLabel> openButtonLabel;
  engine::Ref<engine::BoxCollider> openButtonCol;
  std::array<engine::Ref<engine::GameObject>, KeyPromotion::kKeysNeeded> keys;
  std::array<engine::Ref<engine::ParticleSystem>, KeyPromotion::kKeysNeeded> keysParticle;
  engine::Ref<engine::GameObject> progressBar;
  engine::Ref<engine::TextLabel> currRacesCntLabel, refRacesCntLabel;
  engine::Ref<engine::GameObject> joinEventOn, joinEventOff;
  engine::Ref<engine::GameObject> eventSmall, freeCarSmall, freeCarBig, freeCarBigSimplified, separatorLow,
      promoInfoButton;
  engine::Ref<engine::GameObject> complete, requestCode;
  engine::Ref<engine::GameObject> indicator, sendToFriendIndicator;
  engine::Ref<OnScreenKeyboardField> nameField;
  // The reward car's name from the catalogue.
  engine::Ref<engine::TextLabel> prizeName;
  engine::Ref<SocialPromotionWindow> socialPromotionWindow;

  void Init();
  void InitKeys();
  void UnlockKey(size_t key);
  // The newest key's effect; the third key completes the promotion.
  void UnlockKeyAnimated();
  void KeysCompleteSilent();
  void SetKeysCompleteFlag();
  void KeysCompleted();
  void ClaimPrize();
  void PlayParticle();
  // Once per install, when the reward car is already the player's.
  void CreateRewardAlreadyOwnedPopup();
  void InitOpenButton();
  void RecheckConnection();
  void ShareCode();
  void RequestCode();
  void ReqCode();
  void AskCode();
  void InitJoinButton();
  void InitMoneyPromotion();
  void InitRaceProgressBar();
  void SetProgressBarValue(int32_t done, int32_t required);
  void CheckIndicator();
  void IndicatorState(bool shown);
  void SetSendToFriendIndicatorState(bool shown) override;
  void ShowWindow();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Offline the no-connection popup; with a session the dialog once the
  // publish permission is there; without one a login, then `afterLogin`.
  void AskFriends(std::function<void()> dialog, std::function<void()> afterLogin);
  // The key popups' button, heard while the promotion is enabled.
  engine::Subscription windowAsked;
};
