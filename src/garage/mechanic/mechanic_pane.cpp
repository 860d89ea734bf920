/*
 * Drives the mechanic's screen in two modes that share one refresh: Refresh reads the mode and
 * redraws either the boost offers or the fuel station from player data. Button actions change the
 * player's state or a flag and mostly call Refresh afterwards, so the groups are switched in one
 * place. Buying a boost takes two steps: TryBuyingMechanic stores the offer and its price and
 * opens a confirmation, whose callback runs BuyMechanic on those stored values. In fuel mode with
 * a tank that is not full, Refresh also schedules its own next run.
 */
#include "garage/mechanic/mechanic_pane.h"

#include <algorithm>
#include <string>

#include "ads/ad_manager.h"
#include "content/game_data.h"
#include "core/behaviour_extensions.h"
#include "core/currency_type.h"
#include "core/debug.h"
#include "core/device/renderer_extensions.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "garage/mechanic/mechanic_button.h"
#include "live/free_fuel_timer.h"
#include "live/fuel_countdown_display.h"
#include "menu/control/menu_control.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/widgets/disableable_menu_button.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/additional_analytics_data.h"
#include "services/analytics.h"
#include "services/connectivity.h"
#include "social/social_media.h"

namespace {

void Toggle(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Takes a pointer to member so that the lookup of the tutorial items stands here once; where there
// are none, the call does nothing.
void Hint(engine::Ref<engine::GameObject> MenuTutorialItems::*hint, bool shown) {
  if (MenuTutorialItems* items = MenuTutorialItems::instance.Get()) Toggle(items->*hint, shown);
}

// Zero without a tutorial manager, which keeps BuyMechanic's "step > 0" test false.
int32_t MechanicStep() {
  const TutorialManager* tutorial = TutorialManager::Existing();
  return tutorial ? tutorial->mechanicStep : 0;
}

// A used-up offer is faded; an open one plain white.
void ShowOffer(const engine::Ref<engine::SpriteDisplay>& icon, bool open) {
  engine::SpriteDisplay* display = icon.Get();
  if (!display) return;
  if (open)
    display->SetColor(engine::Color::White());
  else
    RendererExtensions::SetSpriteAlpha(*display, MechanicPane::kUsedOfferAlpha);
}

}  // namespace

bool MechanicPane::FreeOfferStep() {
  const int32_t step = MechanicStep();
  return step == static_cast<int32_t>(MechanicTutorialStep::Started) ||
         step == static_cast<int32_t>(MechanicTutorialStep::Explained);
}

const MechanicHelpData* MechanicPane::HelpData(int index) const {
  // With three offers, 0 to 2 give a pointer into mechanicData, while -1 and 3 give null. The
  // pointer holds only as long as helpDatas is left unchanged.
  if (index < 0 || static_cast<size_t>(index) >= mechanicData.helpDatas.size()) return nullptr;
  return &mechanicData.helpDatas[static_cast<size_t>(index)];
}

void MechanicPane::Init() {
  Pane::Init();
  mechanicData = GameData::InstanceOrDefault().mechanic;
}

void MechanicPane::WillShow() {
  Pane::WillShow();
  Refresh();
}

void MechanicPane::WillHide() {
  Pane::WillHide();
  Hint(&MenuTutorialItems::mechanicLeave, false);
}

bool MechanicPane::CanHide() {
  const engine::GameObject* panel = freeFuelGroup.Get();
  // The panel's real active state counts here, not showingFreeFuel. PrepareToHide clears the flag
  // and redraws, which switches the panel off and lifts this block.
  return Pane::CanHide() && !(panel && panel->activeSelf());
}

void MechanicPane::PrepareToHide() {
  Pane::PrepareToHide();
  if (!showingFreeFuel) return;
  showingFreeFuel = false;
  Refresh();
}

void MechanicPane::Refresh() {
  if (mode == MechanicPaneMode::Race)
    RefreshRaceMode();
  else
    RefreshFuelMode();
}

void MechanicPane::RefreshRaceMode() {
  Toggle(fuelGroup, false);
  // The free-fuel panel belongs to fuel mode: it never shows over the offers.
  Toggle(freeFuelGroup, false);
  Toggle(mainGroup, true);
  const int32_t racesLeft = PlayerData::MechanicRaces();
  // Exactly one of the two groups is on: 1 or more races left shows the counter, 0 or less the
  // offers.
  Toggle(mechActiveGroup, racesLeft > 0);
  Toggle(mechInactiveGroup, racesLeft < 1);
  if (racesLeft > 0) {
    if (engine::TextLabel* label = racesLeftDisplay.Get()) label->SetText(std::to_string(racesLeft));
    // The offer buttons need no data while their group is hidden. Leaving here also keeps the
    // tutorial's buy hint from coming back after the free boost was taken.
    return;
  }
  // Content with fewer offers than buttons: the spare buttons stay away.
  const size_t offers = std::min(buttons.size(), mechanicData.helpDatas.size());
  // With three buttons and two offers, offers is 2: the first two are shown and filled, the third
  // is switched off.
  for (size_t i = 0; i < buttons.size(); ++i) {
    MechanicButton* button = buttons[i].Get();
    if (!button) continue;
    button->gameObject().SetActive(i < offers);
    if (i < offers) button->SetData(mechanicData.helpDatas[i]);
  }
  // Has to follow the loop, since SetData has just given the first button its ordinary offer. The
  // offers > 0 test also guards both [0] accesses.
  if (offers > 0 && FreeOfferStep()) {
    if (MechanicButton* first = buttons[0].Get()) first->SetFree(mechanicData.helpDatas[0]);
    Hint(&MenuTutorialItems::mechanicBuy, true);
  }
}

void MechanicPane::RefreshFuelMode() {
  if (showingFreeFuel) {
    ShowOffer(followFuelIcon, !SocialMedia::FollowedOnTwitter());
    Toggle(fuelGroup, false);
    Toggle(freeFuelGroup, true);
    ShowOffer(twitterFuelIcon, !SocialMedia::TweetedRecently());
  } else {
    Toggle(fuelGroup, true);
    Toggle(freeFuelGroup, false);
  }
  Toggle(mainGroup, false);
  if (engine::TextLabel* cost = refillCostDisplay.Get()) cost->SetText(std::to_string(mechanicData.fullRefillCost));
  const bool full = PlayerData::IsFuelFull();
  if (DisableableMenuButton* refill = fullRefillButton.Get()) refill->SetEnabled(!full);
  FuelCountdownDisplay* countdown = fuelCountdownDisplay.Get();
  if (full) {
    if (countdown) countdown->SetActive(false);
    // Drops a Refresh still pending from when the tank was not full.
    BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(MechanicPane, Refresh));
  } else {
    const FreeFuelTimer* timer = FreeFuelTimer::Instance();
    // -1 stands for no timer; below, a negative value hides the countdown.
    const int32_t seconds = timer ? timer->NextRefillSeconds() : -1;
    if (countdown) {
      countdown->SetActive(seconds >= 0);
      if (seconds >= 0) countdown->Set(seconds);
    }
    // Again once the next unit is in; a stopped or overdue timer is looked
    // at once a second, not every frame.
    const float delay = static_cast<float>(std::max(seconds + 1, 1));
    BehaviourExtensions::Reinvoke(*this, METHOD_NAME(MechanicPane, Refresh), delay);
  }
  // The buy hint points at a boost offer, so it is taken down in case race mode had put it up.
  Hint(&MenuTutorialItems::mechanicBuy, false);
}

void MechanicPane::TryBuyingMechanic(int index) {
  const MechanicHelpData* help = HelpData(index);
  if (!help) {
    Debug::LogWarning(GetTag() + "no boost offer " + std::to_string(index));
    return;
  }
  selectedHelpIndex = index;
  // The price is settled here and charged unchanged by BuyMechanic, even if the tutorial step
  // moves on while the confirmation is open.
  selectedHelpCost = index == 0 && FreeOfferStep() ? 0 : help->premiumCost;
  // Only a check: nothing is spent until BuyMechanic, which tests the balance again.
  if (!PlayerData::CanSpendPremium(selectedHelpCost)) {
    PopupManager::CreateInsufficientGoldPopup(kNotEnoughTextId, nullptr);
    return;
  }
  // The popup may outlive the pane, so the callback holds a Ref and tests it before use.
  engine::Ref<MechanicPane> self(this);
  PopupManager::CreateBuyMechanicPopup(selectedHelpCost, help->raceCount, [self] {
    if (self) self->BuyMechanic();
  });
  // Reported as the confirmation opens, whether or not the player buys.
  const char* key = nullptr;
  int32_t count = 0;
  switch (index) {
    case 0:
      count = AdditionalAnalyticsData::TotalMechanicBoosts1Bought();
      // The free boost leaves the total as it is: from a stored 4, a paid offer stores and reports
      // 5, the free one reports 4.
      if (selectedHelpCost != 0) AdditionalAnalyticsData::SetTotalMechanicBoosts1Bought(++count);
      key = "mechanic_id_1";
      break;
    case 1:
      count = AdditionalAnalyticsData::TotalMechanicBoosts2Bought() + 1;
      AdditionalAnalyticsData::SetTotalMechanicBoosts2Bought(count);
      key = "mechanic_id_2";
      break;
    case 2:
      count = AdditionalAnalyticsData::TotalMechanicBoosts3Bought() + 1;
      AdditionalAnalyticsData::SetTotalMechanicBoosts3Bought(count);
      key = "mechanic_id_3";
      break;
    default:
      // Only the first three offers have an event key; for a further one the confirmation opens
      // without a report.
      return;
  }
  AnalyticsParameters parameters;
  parameters[key] = static_cast<int64_t>(count);
  Analytics::ReportEvent("premium_boost", parameters);
}

void MechanicPane::BuyMechanic() {
  const MechanicHelpData* help = HelpData(selectedHelpIndex);
  if (!help) return;
  // Payment comes before the tutorial event and the boost, so a refusal changes neither.
  if (!PlayerData::TrySpendingPremium(selectedHelpCost)) {
    PopupManager::CreateInsufficientGoldPopup(kNotEnoughTextId, nullptr);
    return;
  }
  const int32_t step = MechanicStep();
  // Completes the tutorial step only for the first offer and while the mechanic part is under way,
  // then moves the hint from buying to leaving.
  if (selectedHelpIndex == 0 && step > 0 && step < static_cast<int32_t>(MechanicTutorialStep::Finished)) {
    if (TutorialManager* tutorial = TutorialManager::Existing())
      tutorial->TutorialEventCompleted(TutorialEvent::FreeMechanicUsed);
    Hint(&MenuTutorialItems::mechanicBuy, false);
    Hint(&MenuTutorialItems::mechanicLeave, true);
  }
  // Replaces the count rather than adding to it; the offers are drawn only when no boosted races
  // are left. The Refresh after it then swaps them for the counter.
  PlayerData::SetMechanicRaces(help->raceCount);
  Refresh();
}

void MechanicPane::FullRefillAction() {
  // A tank that filled since the button was drawn needs nothing bought.
  if (PlayerData::IsFuelFull()) {
    Refresh();
    return;
  }
  // The fuel goes to disk at once, the price with it.
  SaveManager::Booking booking;
  // Spending comes first: a refused payment returns before the refill total, the report or the
  // fuel is touched.
  if (!PlayerData::TrySpendingPremium(mechanicData.fullRefillCost)) {
    PopupManager::CreateInsufficientFundsPopup(CurrencyType::Premium);
    return;
  }
  const int32_t total = AdditionalAnalyticsData::TotalRefillsBought() + 1;
  AdditionalAnalyticsData::SetTotalRefillsBought(total);
  AnalyticsParameters parameters;
  parameters["refills_total"] = static_cast<int64_t>(total);
  Analytics::ReportEvent("premium_fuel", parameters);
  PlayerData::RefillFuel();
  Refresh();
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBack();
}

void MechanicPane::FreeFuelAction() {
  // The flag outlasts single redraws, so the timed Refresh keeps the panel open until
  // PrepareToHide clears it.
  showingFreeFuel = true;
  Refresh();
}

void MechanicPane::WatchAction() {
  // Both are needed: an ad that is ready still ends in the popup when the connection is gone.
  if (AdManager::IsVideoAdReady() && Connectivity::IsInternetConnected())
    AdManager::ShowRewardedVideo();
  else
    PopupManager::CreateNoVideoPopup();
}

void MechanicPane::Tweet() {
  if (!Connectivity::IsInternetConnected()) {
    PopupManager::CreateNoNetPopup();
    return;
  }
  if (SocialMedia* social = SocialMedia::Instance()) social->TweetForFuel();
  // The post's time is stored before it goes out: the offer fades at once.
  Refresh();
}

void MechanicPane::FollowOnTwitter() {
  if (!Connectivity::IsInternetConnected()) {
    PopupManager::CreateNoNetPopup();
    return;
  }
  if (SocialMedia* social = SocialMedia::Instance()) social->FollowOnTwitter();
  Refresh();
}

void MechanicPane::BackAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBack();
}
