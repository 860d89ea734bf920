#pragma once
// The offerwall in the menu scene: asks the offerwall's service for its
// content, shows it, and turns what the service reports earned into premium
// currency. Each earning is an amount from outside, so it is checked before
// it reaches the wallet: a whole number above 0 that the wallet can take,
// else it is refused with one log line.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"

namespace platform {
class OfferwallPlacement;
struct OfferwallActionRequest;
}  // namespace platform

class PlacementOfferwall : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "PlacementOfferwall";
  static constexpr std::string_view kOfferwallPlacement = "offerwall";
  static constexpr std::string_view kPopupScene = "Menu";

  // The first component enabled while there was no live one.
  static inline engine::Ref<PlacementOfferwall> instance;

  std::shared_ptr<platform::OfferwallPlacement> offerwallPlacement;
  // A request of this placement that finds content only marks it ready.
  std::string samplePlacementName = "video_unit";
  bool contentIsReadyForPlacement = false;

  // A new "offerwall" placement at each call, its content requested.
  void ShowOfferwall();
  // The popup of an earning opens only in the menu scene.
  static bool CanShowPopup();

  // The one way premium currency comes from the offerwall: false, with one
  // log line, when the amount is refused.
  static bool OnCurrencyEarned(const std::string& amountText);
  // Premium currency credited so far in this run: wider than any one amount,
  // since the wallet may be spent and filled again.
  static int64_t credited();

  void HandlePlacementRequestSuccess(platform::OfferwallPlacement& placement);
  void HandlePlacementContentReady(platform::OfferwallPlacement& placement);
  void HandlePlacementContentDismiss(platform::OfferwallPlacement& placement);
  void HandleOnRewardRequest(platform::OfferwallPlacement& placement, const platform::OfferwallActionRequest& request,
                             const std::string& itemId, int32_t quantity);
  void HandleEarnedCurrency(const std::string& currencyName, const std::string& amount);
  void HandleAwardCurrencyResponse(const std::string& currencyName, int32_t balance);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> subscriptions;
};
