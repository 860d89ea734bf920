/*
 * Listens to the offerwall service between enable and disable, and follows two separate paths.
 * ShowOfferwall requests content, and the service's success or ready event then shows it. An
 * earning arrives as text, is checked by OnCurrencyEarned, and goes to the wallet first; the
 * profile and the run's tally follow only when the wallet took it. The popup comes last and has no
 * say in the credit.
 */
#include "ads/placement_offerwall.h"

#include <limits>

#include "core/debug.h"
#include "core/helper.h"
#include "core/i_popup_service.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/resettable_static.h"
#include "platform/services/offerwall_service.h"
#include "player/player_data.h"
#include "player/profile_data.h"

namespace {

using platform::OfferwallPlacement;
using platform::OfferwallService;

int64_t& Credited() { return engine::ResettableStatic<PlacementOfferwall, int64_t>(); }

}  // namespace

void PlacementOfferwall::OnEnable() {
  if (!instance) instance = this;
  platform::OfferwallEvents& events = OfferwallService::Events();
  // Handles left from an earlier enable are dropped before new ones are added, so one event does
  // not run its handler twice. OnDisable ends the listening in the same way.
  subscriptions.clear();
  subscriptions.push_back(
      events.requestSucceeded.Subscribe([this](OfferwallPlacement& p) { HandlePlacementRequestSuccess(p); }));
  // The empty handlers here and below take events that change nothing in this class; a failed
  // request, for one, leaves no state to undo.
  subscriptions.push_back(events.requestFailed.Subscribe([](OfferwallPlacement&, const std::string&) {}));
  subscriptions.push_back(
      events.contentReady.Subscribe([this](OfferwallPlacement& p) { HandlePlacementContentReady(p); }));
  subscriptions.push_back(events.contentShown.Subscribe([](OfferwallPlacement&) {}));
  subscriptions.push_back(
      events.contentDismissed.Subscribe([this](OfferwallPlacement& p) { HandlePlacementContentDismiss(p); }));
  subscriptions.push_back(events.rewardRequest.Subscribe(
      [this](OfferwallPlacement& p, const platform::OfferwallActionRequest& request, const std::string& itemId,
             int32_t quantity) { HandleOnRewardRequest(p, request, itemId, quantity); }));
  subscriptions.push_back(events.videoStarted.Subscribe([](OfferwallPlacement&) {}));
  subscriptions.push_back(events.videoError.Subscribe([](OfferwallPlacement&, const std::string&) {}));
  subscriptions.push_back(events.videoCompleted.Subscribe([](OfferwallPlacement&) {}));
  subscriptions.push_back(events.earnedCurrency.Subscribe(
      [this](const std::string& currency, const std::string& amount) { HandleEarnedCurrency(currency, amount); }));
  subscriptions.push_back(events.awardCurrencyResponse.Subscribe(
      [this](const std::string& currency, int32_t balance) { HandleAwardCurrencyResponse(currency, balance); }));
  subscriptions.push_back(events.awardCurrencyFailed.Subscribe([](const std::string&) {}));
  subscriptions.push_back(events.spendCurrencyResponse.Subscribe([](const std::string&, int32_t) {}));
  subscriptions.push_back(events.spendCurrencyFailed.Subscribe([](const std::string&) {}));
  subscriptions.push_back(events.balanceResponse.Subscribe([](const std::string&, int32_t) {}));
  subscriptions.push_back(events.balanceFailed.Subscribe([](const std::string&) {}));
}

void PlacementOfferwall::OnDisable() { subscriptions.clear(); }

void PlacementOfferwall::ShowOfferwall() {
  // The member shares ownership of the placement, which keeps it alive after this call while its
  // content is on the way. A later call replaces it, and a null placement requests nothing.
  offerwallPlacement = OfferwallService::Current().GetPlacement(std::string(kOfferwallPlacement));
  if (offerwallPlacement) offerwallPlacement->RequestContent();
}

bool PlacementOfferwall::CanShowPopup() { return engine::SceneManager::ActiveSceneName() == kPopupScene; }

bool PlacementOfferwall::OnCurrencyEarned(const std::string& amountText) {
  // Text that gives no number is refused together with 0 and negative amounts: "25" goes on to the
  // wallet, while "abc", "0" and "-5" end here.
  const std::optional<int32_t> amount = Helper::TryParseNullableInt(amountText);
  if (!amount || *amount <= 0) {
    Debug::LogError("PlacementOfferwall: the offerwall's amount '" + amountText + "' is refused");
    return false;
  }
  // The wallet refuses what would pass its limit, and logs it.
  if (!PlayerData::AddPremium(*amount)) return false;
  // Profile and tally move only after the wallet has accepted, so a refused amount leaves both as
  // they were.
  ProfileData::AddPremium(*amount);
  Credited() += *amount;
  return true;
}

int64_t PlacementOfferwall::credited() { return Credited(); }

// Runs for the success of whichever placement was requested, hence the test by name: "video_unit"
// only sets the flag, "offerwall" is shown, and other names are ignored. A success without content
// does nothing.
void PlacementOfferwall::HandlePlacementRequestSuccess(OfferwallPlacement& placement) {
  if (!placement.IsContentAvailable()) return;
  if (placement.GetName() == samplePlacementName)
    contentIsReadyForPlacement = true;
  else if (placement.GetName() == kOfferwallPlacement)
    placement.ShowContent();
}

// The name is not tested here, so the sample placement is shown too once it reports its content
// ready.
void PlacementOfferwall::HandlePlacementContentReady(OfferwallPlacement& placement) {
  if (placement.IsContentAvailable()) placement.ShowContent();
}

// A dismissal clears the flag whichever placement it came from.
void PlacementOfferwall::HandlePlacementContentDismiss(OfferwallPlacement& /*placement*/) {
  contentIsReadyForPlacement = false;
}

void PlacementOfferwall::HandleOnRewardRequest(OfferwallPlacement& /*placement*/,
                                               const platform::OfferwallActionRequest& request,
                                               const std::string& /*itemId*/, int32_t /*quantity*/) {
  // Nothing is granted here: every credit comes with an earning.
  OfferwallService::Current().Completed(request);
}

void PlacementOfferwall::HandleEarnedCurrency(const std::string& /*currencyName*/, const std::string& amount) {
  // Whatever the service calls its currency, it is premium currency here.
  if (!OnCurrencyEarned(amount)) return;
  // The currency is already credited at this point; outside the menu scene only the popup is left
  // out. The second parse below has a value, because OnCurrencyEarned returns true only for text
  // that parsed.
  if (!CanShowPopup()) return;
  if (IPopupService* popups = IPopupService::Current())
    popups->CreateIAPSuccessPopup(CurrencyType::Premium, *Helper::TryParseNullableInt(amount));
}

// The balance is not copied into the wallet; the response only brings up the service's own alert.
void PlacementOfferwall::HandleAwardCurrencyResponse(const std::string& /*currencyName*/, int32_t /*balance*/) {
  OfferwallService::Current().ShowDefaultEarnedCurrencyAlert();
}
