/*
 * Runs the gift centre: shows the gifts the player holds, spends them, and sends or asks for new
 * ones through SocialMedia. Events switch the login and daily panels, while timers started in
 * WillShow keep the counts and the clock fresh until WillHide stops them. Each friend window has
 * its list built when it opens; ticks are then read from the rows themselves at every use. The
 * flag askWindowOpen tells the shared select-all and send methods which list they work on, so it
 * must change together with the window.
 */
#include "social/social_rewards_pane.h"

#include <string>

#include "core/behaviour_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/resettable_static.h"
#include "engine/world/transform.h"
#include "menu/control/menu_control.h"
#include "player/player_data.h"
#include "services/connectivity.h"
#include "social/facebook_event_relay.h"
#include "social/return_favor_player_box.h"
#include "social/social_media.h"
#include "social/social_popups.h"
#include "text/format_helper.h"
#include "text/string_manager.h"

namespace {

using engine::GameObject;

engine::Ref<SocialRewardsPane>& Current() {
  return engine::ResettableStatic<SocialRewardsPane, engine::Ref<SocialRewardsPane>>();
}

// Reads the object's own switch, not its parents', so a window left open still counts as open
// while the pane around it is hidden.
bool On(const engine::Ref<GameObject>& object) { return object && object->activeSelf(); }

// An unset or lost object is skipped, so callers need no check of their own.
void Toggle(const engine::Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* l = label.Get()) l->SetText(text);
}

SocialMedia* Social() { return SocialMedia::Instance(); }

}  // namespace

SocialRewardsPane* SocialRewardsPane::Instance() { return Current().Get(); }

void SocialRewardsPane::Awake() {
  Pane::Awake();
  Current() = this;
}

void SocialRewardsPane::WillDestroy() {
  // If another pane has taken the place in the meantime, it stays the current one.
  if (Current().Get() == this) Current() = nullptr;
}

void SocialRewardsPane::OnEnable() {
  engine::Ref<SocialRewardsPane> self(this);
  // Heard only while the pane is enabled: OnDisable drops it, and the next OnEnable subscribes
  // again. The callback holds a reference it can test, not a bare this.
  sessionOpened = FacebookEventRelay::sessionOpened.Subscribe([self] {
    if (self) self->FbLoginSuccess();
  });
  // The day's task is heard for the pane's whole life: a day that turned
  // while the pane was hidden still shows as open.
  if (SocialMedia* social = Social(); social && dailyEvents.empty()) {
    // The test for an empty list keeps later enables from subscribing twice. If SocialMedia is not
    // there yet, the list stays empty and the next enable tries again.
    dailyEvents.push_back(social->DailyReactivated.Subscribe([self] {
      if (self) self->DailyReactivate();
    }));
    dailyEvents.push_back(social->DailyCompleted.Subscribe([self] {
      if (self) self->DailyCompleted();
    }));
  }
  // Reads the stored state at once, for changes that came before the subscription.
  InitDaily();
}

void SocialRewardsPane::OnDisable() { sessionOpened.Reset(); }

void SocialRewardsPane::InitDaily() {
  SocialMedia* social = Social();
  const int32_t cash = social ? social->GetDailyCashAmount() : SocialMedia::kDefaultDailyCash;
  const std::string amount = std::to_string(cash);
  Write(dailyRewardLabel, amount);
  const std::string header = StringManager::Get(kDailyHeaderId) + " " + amount;
  Write(returnFavorWindowHeader, header);
  Write(returnAskWindowHeader, header);
  // Only a stored 1 means the task is done; a missing key reads as 0 and shows it as open.
  if (engine::Preferences::GetInt(SocialMedia::kDailyStateKey, 0) == 1)
    DailyCompleted();
  else
    DailyReactivate();
}

void SocialRewardsPane::WillShow() {
  Pane::WillShow();
  // Comes before the connection test, so the right panels are chosen offline too.
  CheckFbStatus();
  if (!Connectivity::IsInternetConnected()) {
    // Offline the method ends here, with no timer and no network subscription started.
    CreateNoNetPopup();
    return;
  }
  engine::Ref<SocialRewardsPane> self(this);
  networkState = Connectivity::networkStateChange.Subscribe([self](bool connected) {
    if (self) self->ConnectionState(connected);
  });
  using BE = BehaviourExtensions;
  // The first run comes with no delay. Each method started here is also cancelled in
  // StopRefreshes, and a new one has to be added in both places or it would go on running behind
  // other panes.
  BE::ReinvokeRepeating(*this, METHOD_NAME(SocialRewardsPane, RefreshFuelStatus), 0, kCountsSeconds);
  BE::ReinvokeRepeating(*this, METHOD_NAME(SocialRewardsPane, RefreshPowerBoostStatus), 0, kCountsSeconds);
  BE::ReinvokeRepeating(*this, METHOD_NAME(SocialRewardsPane, RefreshDonorsCount), 0, kCountsSeconds);
  BE::ReinvokeRepeating(*this, METHOD_NAME(SocialRewardsPane, RefreshRequestersCount), 0, kCountsSeconds);
  BE::ReinvokeRepeating(*this, METHOD_NAME(SocialRewardsPane, SetDailyTimer), 0, kDailySeconds);
  BE::ReinvokeRepeating(*this, METHOD_NAME(SocialRewardsPane, InitDailyPane), 0, kDailySeconds);
  if (SocialMedia* social = Social()) social->dailyNotifCenterNotifOnce = true;
}

void SocialRewardsPane::WillHide() {
  Pane::WillHide();
  StopRefreshes();
}

void SocialRewardsPane::StopRefreshes() {
  // Dropped with the timers, so a lost connection opens no popup for a pane that is hidden.
  networkState.Reset();
  using BE = BehaviourExtensions;
  BE::CancelInvoke(*this, METHOD_NAME(SocialRewardsPane, RefreshFuelStatus));
  BE::CancelInvoke(*this, METHOD_NAME(SocialRewardsPane, RefreshPowerBoostStatus));
  BE::CancelInvoke(*this, METHOD_NAME(SocialRewardsPane, RefreshDonorsCount));
  BE::CancelInvoke(*this, METHOD_NAME(SocialRewardsPane, RefreshRequestersCount));
  BE::CancelInvoke(*this, METHOD_NAME(SocialRewardsPane, SetDailyTimer));
  BE::CancelInvoke(*this, METHOD_NAME(SocialRewardsPane, InitDailyPane));
}

// An open friend window keeps the pane from being hidden; PrepareToHide closes both and so makes
// this true.
bool SocialRewardsPane::CanHide() { return !On(returnFavorWindow) && !On(returnAskRequestsWindow); }

void SocialRewardsPane::PrepareToHide() {
  if (On(returnFavorWindow)) CloseReturnFavorAction();
  if (On(returnAskRequestsWindow)) CloseReturnAskRequestsAction();
}

void SocialRewardsPane::CheckFbStatus() {
  const SocialMedia* social = Social();
  // Without a SocialMedia the pane shows the login panel, as for a player who is not logged in.
  if (social && social->IsFbSessionValid())
    FbLoginSuccess();
  else
    FbNotLogged();
}

// Reached from CheckFbStatus and from the session event, so a login made while the pane is up
// switches the panels at once. It only sets states and may run any number of times.
void SocialRewardsPane::FbLoginSuccess() {
  Toggle(windowNoFb, false);
  Toggle(sendWindowFb, true);
  Toggle(askWindowFb, true);
  Toggle(windowMechanicGifts, true);
}

void SocialRewardsPane::FbNotLogged() {
  Toggle(windowNoFb, true);
  Toggle(sendWindowFb, false);
  Toggle(askWindowFb, false);
  Toggle(windowMechanicGifts, false);
}

void SocialRewardsPane::ConnectionState(bool connected) {
  // A connection that returns needs no action here.
  if (!connected) CreateNoNetPopup();
}

void SocialRewardsPane::RefreshFuelStatus() {
  if (const SocialMedia* social = Social()) Write(fuelIndicatorDisplay, social->GetFuelCount());
}

void SocialRewardsPane::RefreshPowerBoostStatus() {
  if (const SocialMedia* social = Social()) Write(powerBoostIndicatorDisplay, social->GetPowerBoostsCount());
}

void SocialRewardsPane::RefreshDonorsCount() {
  const bool none = !Social() || Social()->GetDonorsCount() < 1;
  // The two switches take opposite values, so the button and its greyed look are never both shown.
  Toggle(returnFavourNoDonors, none);
  Toggle(returnFavourDonors, !none);
}

void SocialRewardsPane::RefreshRequestersCount() {
  const bool none = !Social() || Social()->GetRequestersCount() < 1;
  Toggle(returnAskNoRequesters, none);
  Toggle(returnAskRequesters, !none);
}

void SocialRewardsPane::SetDailyTimer() {
  Write(timeUntilDailyEnd, FormatHelper::FormatClock(SocialMedia::SecondsUntilDayEnd()));
}

void SocialRewardsPane::InitDailyPane() {
  if (SocialMedia* social = Social()) social->InitDaily();
}

void SocialRewardsPane::DailyReactivate() {
  Toggle(dailyToDo, true);
  Toggle(dailyCompleted, false);
}

void SocialRewardsPane::DailyCompleted() {
  Toggle(dailyToDo, false);
  Toggle(dailyCompleted, true);
}

void SocialRewardsPane::LoginToFb() { SocialMedia::LoginToFb(); }

void SocialRewardsPane::UseFuel() {
  SocialMedia* social = Social();
  if (!social || social->GetFuelCountInt() <= 0) return;
  // A gift spent on a full tank would be lost: it waits for room.
  if (PlayerData::IsFuelFull()) return;
  // The tank gains one unit and one gift is used up; the two calls belong together, since one
  // alone would give free fuel or lose a gift. The label is then written without waiting for the
  // timer.
  PlayerData::AddFuel(1);
  social->UseFuel(true);
  RefreshFuelStatus();
}

void SocialRewardsPane::UsePowerBoost() {
  SocialMedia* social = Social();
  if (!social || social->GetPowerBoostsCountInt() < 1) return;
  // One boost is worth one more race with the mechanic, added to those still left.
  PlayerData::SetMechanicRaces(PlayerData::MechanicRaces() + 1);
  social->UsePowerBoost(true);
  RefreshPowerBoostStatus();
}

void SocialRewardsPane::SendFuelSimple() {
  // No recipients are passed, unlike in Send, which names the ticked friends.
  if (SocialMedia* social = Social()) social->CreateRequest(SocialRequestKind::Send, SocialGiftKind::Fuel, false);
}

void SocialRewardsPane::SendPowerBoostSimple() {
  if (SocialMedia* social = Social()) social->CreateRequest(SocialRequestKind::Send, SocialGiftKind::PowerBoost, false);
}

void SocialRewardsPane::AskFuel() {
  if (SocialMedia* social = Social()) social->CreateRequest(SocialRequestKind::AskFor, SocialGiftKind::Fuel, false);
}

void SocialRewardsPane::AskPowerBoost() {
  if (SocialMedia* social = Social())
    social->CreateRequest(SocialRequestKind::AskFor, SocialGiftKind::PowerBoost, false);
}

void SocialRewardsPane::ReturnFavorAction() {
  // Takes back a rebuild that RebuildDonorsLater may have left waiting, so the list is not built a
  // second time right after this.
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(SocialRewardsPane, ReturnFavorAction));
  Toggle(returnFavorWindow, true);
  // The last argument picks the list: false builds the donors, true the requesters.
  if (SocialMedia* social = Social(); social && playerBoxesParent)
    social->InitReturnData(&playerBoxesParent->transform(), playerBoxRoller.Get(), false);
}

// Goes through the timer instead of calling directly, so the rows that are still reporting are not
// replaced in the middle of it.
void SocialRewardsPane::RebuildDonorsLater() {
  // Every row of a send hears it: the list is built again once.
  BehaviourExtensions::Reinvoke(*this, METHOD_NAME(SocialRewardsPane, ReturnFavorAction), 0);
}

void SocialRewardsPane::CloseReturnFavorAction() {
  Toggle(returnFavorWindow, false);
  // The select-all ticks belong to the window and not to its rows, so they are cleared here for
  // the next opening.
  Toggle(checkAllFuel, false);
  Toggle(checkAllPowerBoost, false);
}

void SocialRewardsPane::ReturnAskRequestsAction() {
  // Set with the window and cleared when it closes; CheckPlayerBoxes and CheckAll choose their
  // fields by it.
  askWindowOpen = true;
  Toggle(returnAskRequestsWindow, true);
  if (SocialMedia* social = Social(); social && playerBoxesAskParent)
    social->InitReturnData(&playerBoxesAskParent->transform(), playerBoxAskRoller.Get(), true);
}

void SocialRewardsPane::CloseReturnAskRequestsAction() {
  askWindowOpen = false;
  Toggle(returnAskRequestsWindow, false);
  Toggle(checkAllAskFuel, false);
  Toggle(checkAllAskPowerBoost, false);
}

void SocialRewardsPane::CheckPlayerBoxes() {
  // The rows are collected afresh at every use, because a rebuilt list has new ones. Clearing
  // first means that a missing parent leaves no rows rather than the last list's.
  playerBoxes.clear();
  const engine::Ref<GameObject>& parent = askWindowOpen ? playerBoxesAskParent : playerBoxesParent;
  if (!parent) return;
  // Rows on their way out (a rebuilt list) are not the list's any more.
  for (ReturnFavorPlayerBox* box : parent->GetComponentsInChildren<ReturnFavorPlayerBox>(true))
    if (box->IsAlive() && box->gameObject().IsAlive()) playerBoxes.push_back(box);
}

void SocialRewardsPane::CheckAllFuelToSend() { CheckAll(true); }
void SocialRewardsPane::CheckAllPowerBoostToSend() { CheckAll(false); }

void SocialRewardsPane::CheckAll(bool fuel) {
  CheckPlayerBoxes();
  const engine::Ref<GameObject>& target = fuel ? (askWindowOpen ? checkAllAskFuel : checkAllFuel)
                                               : (askWindowOpen ? checkAllAskPowerBoost : checkAllPowerBoost);
  // The select-all tick decides, not the rows: with the tick off and two of five rows ticked, all
  // five become ticked; the next tap clears all five.
  const bool state = !On(target);
  for (ReturnFavorPlayerBox* box : playerBoxes) {
    if (fuel)
      box->ForceFuelCheck(state);
    else
      box->ForcePowerBoostCheck(state);
  }
  Toggle(target, state);
  // In the donors' window, choosing one gift for all drops the other gift's select-all tick; the
  // requesters' window may hold both.
  if (!askWindowOpen) Toggle(fuel ? checkAllPowerBoost : checkAllFuel, false);
}

void SocialRewardsPane::CheckIfAllCheckboxes(bool fuel) {
  CheckPlayerBoxes();
  // The first row without a tick ends the method and leaves the select-all tick as it was.
  for (const ReturnFavorPlayerBox* box : playerBoxes)
    if (!(fuel ? box->FuelTicked() : box->PowerBoostTicked())) return;
  Toggle(fuel ? checkAllFuel : checkAllPowerBoost, true);
}

void SocialRewardsPane::SendFuel() { Send(true); }
void SocialRewardsPane::SendPowerBoost() { Send(false); }

void SocialRewardsPane::Send(bool fuel) {
  CheckPlayerBoxes();
  std::string recipients;
  for (const ReturnFavorPlayerBox* box : playerBoxes) {
    const bool ticked = fuel ? box->FuelTicked() : box->PowerBoostTicked();
    const bool sent = fuel ? box->FuelMarkedSent() : box->PowerBoostMarkedSent();
    // A row counts only if it is ticked, not yet marked as sent and has an id. Each id brings its
    // own comma: 11 and 22 give "11,22,", and the last comma is cut off below.
    if (ticked && !sent && !box->playerId.empty()) recipients += box->playerId + ",";
  }
  SocialMedia* social = Social();
  // With nobody chosen no request is made; this also keeps pop_back from running on an empty
  // string.
  if (recipients.empty() || !social) return;
  recipients.pop_back();
  // One flag shared by all rows, set before the request goes out.
  ReturnFavorPlayerBox::isSendingfuel = fuel;
  social->CreateRequest(SocialRequestKind::Send, fuel ? SocialGiftKind::Fuel : SocialGiftKind::PowerBoost, false,
                        recipients);
}

void SocialRewardsPane::BackAction() {
  if (MenuControl* control = MenuControl::instance.Get()) control->GoBack();
}

void SocialRewardsPane::CreateNoNetPopup() {
  SocialPopups::OpenNoConnection([] {
    // Looks the pane up when the popup closes, so a pane that is gone by then is simply skipped.
    if (SocialRewardsPane* pane = Instance()) pane->CloseNoInternetWindow();
  });
}

void SocialRewardsPane::CloseNoInternetWindow() {
  // Both windows close first, since CanHide refuses while either is open.
  CloseReturnFavorAction();
  CloseReturnAskRequestsAction();
  // Only while the pane is the one shown: a late popup must not leave another.
  MenuControl* control = MenuControl::instance.Get();
  if (control && control->paneStack.Peek().Get() == this) control->GoBack();
}
