// The results screen's ways out: restart, share, and the offer bar's actions.

#include <string>

#include "ads/ad_manager.h"
#include "content/game_data.h"
#include "core/currency_type.h"
#include "core/debug.h"
#include "map/results/results_pane.h"
#include "menu/control/menu_control.h"
#include "menu/popups/popup_manager.h"
#include "online/multiplayer_controller.h"
#include "player/game_session_info.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "race/career/race_manager.h"
#include "services/additional_analytics_data.h"
#include "services/analytics.h"
#include "services/connectivity.h"
#include "social/share_list.h"
#include "social/social_media.h"
#include "text/string_manager.h"

namespace {

// Does nothing when no MenuControl exists, so the player then stays on the results screen.
void LeaveFor(PaneType type) {
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBackTo(type);
}

}  // namespace

void ResultsPane::RestartAction() {
  // The flag is set before GoRace, so it already stands when the race start runs. It is set even
  // when there is no menu control or race to restart.
  MultiplayerController::SetRaceWasRestarted(true);
  // The whole race start again: fuel, the car's entry rules and the rest.
  if (MenuControl* control = MenuControl::instance.Get(); control && race) control->GoRace(race->raceData);
}

void ResultsPane::ShareAction() {
  // Checked before shareStarted is touched, so a tap without a connection does not use up the
  // share.
  if (!Connectivity::IsInternetConnected()) {
    PopupManager::CreateNoNetPopup();
    return;
  }
  // One share per win, even when the first one failed.
  if (shareStarted || !race) return;
  shareStarted = true;
  const RaceData& data = *race->raceData;
  // The tier shown is normally its number, such as "3"; a daily race puts its carNameOverride
  // there instead.
  std::string tierText = std::to_string(data.Tier());
  if (const auto* daily = dynamic_cast<const DailyRaceData*>(&data)) tierText = daily->carNameOverride;
  const RaceTier* tier = RaceManager::Instance().GetTierData(data.Tier());
  // Without data for the tier the position falls back to 0, and the share goes ahead with "0" in
  // that place.
  const int32_t position = tier ? tier->GetPositionInRace(data.Variant()) : 0;
  const std::string opponent = data.opponent ? data.opponent->Name() : std::string();
  ShareList::UpdateShareParameters(ShareKind::RaceWon, std::nullopt,
                                   {opponent, std::to_string(position), StringManager::Get(data.NameId()),
                                    StringManager::Get("tier_label", tierText)},
                                   "0", "500");
  SocialMedia::TryShare(ShareList::shares()[ShareKind::RaceWon], platform::SocialNetwork::Facebook);
}

// Sends both counters as they stand, so a caller raises resultsOfferClicks first: a first click
// then goes out as 1, not 0.
void ResultsPane::ReportBarClickToAnalytics(const char* offerId) {
  AnalyticsParameters parameters;
  parameters["result_bar_id"] = std::string(offerId);
  parameters["result_bar_show"] = int64_t{GameSessionInfo::resultsOfferShownTimes};
  parameters["result_bar_click"] = int64_t{GameSessionInfo::resultsOfferClicks};
  Analytics::ReportEvent("result_bar", parameters);
}

void ResultsPane::FreeFuelAction() {
  ++GameSessionInfo::resultsOfferClicks;
  ReportBarClickToAnalytics("fuel_video");
  if (AdManager::IsVideoAdReady())
    AdManager::ShowRewardedVideo();
  else
    PopupManager::CreateNoVideoPopup();
}

void ResultsPane::RefillAction() {
  ++GameSessionInfo::resultsOfferClicks;
  ReportBarClickToAnalytics("fuel_refill");
  // The fuel goes to disk at once, the price with it.
  SaveManager::Booking booking;
  // The charge decides everything below: when it fails, no refill is counted or reported and the
  // fuel stays as it was. The click has already been counted and reported by then, whether the
  // player can pay or not.
  if (!PlayerData::TrySpendingPremium(GameData::InstanceOrDefault().mechanic.fullRefillCost)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
    return;
  }
  // The total includes this purchase: with 4 stored, 5 is both saved and reported.
  const int32_t total = AdditionalAnalyticsData::TotalRefillsBought() + 1;
  AdditionalAnalyticsData::SetTotalRefillsBought(total);
  AnalyticsParameters parameters;
  parameters["refills_total"] = int64_t{total};
  Analytics::ReportEvent("premium_fuel", parameters);
  PlayerData::RefillFuel();
  // Reached only after a paid refill. A player who lacked the premium currency keeps the offer bar
  // and can tap it again.
  if (ResultsButtonGroup* group = buttons.Get())
    if (engine::GameObject* bar = group->middleGroup.Get()) bar->SetActive(false);
}

void ResultsPane::UpgradeAction() {
  ++GameSessionInfo::resultsOfferClicks;
  ReportBarClickToAnalytics("mech_upgr");
  LeaveFor(PaneType::Upgrades);
}

void ResultsPane::MechanicAction() {
  ++GameSessionInfo::resultsOfferClicks;
  ReportBarClickToAnalytics("mech_boost");
  LeaveFor(PaneType::Mechanic);
}

// Counts the click but sends no result_bar event, unlike the fuel and mechanic offers;
// CustomizeAction works the same way.
void ResultsPane::SpecialPromoAction() {
  ++GameSessionInfo::resultsOfferClicks;
  LeaveFor(PaneType::CarShop);
}

void ResultsPane::CustomizeAction() {
  ++GameSessionInfo::resultsOfferClicks;
  LeaveFor(PaneType::Customize);
}
