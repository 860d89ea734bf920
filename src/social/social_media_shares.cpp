// Posting a share on either network, with its login detour, and the reward
// its answer pays.

#include <cstdio>
#include <string>

#include "core/debug.h"
#include "core/i_popup_service.h"
#include "engine/assets/preferences.h"
#include "engine/world/game_object.h"
#include "menu/control/menu_control.h"
#include "menu/control/pane.h"
#include "platform/network/https_address.h"
#include "platform/local_clock.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/connectivity.h"
#include "services/parameter_manager.h"
#include "social/social_media.h"
#include "text/string_manager.h"

namespace {

using platform::SocialNetwork;

constexpr const char* kTag = "[SocialMedia] ";

platform::SocialNetworkClient& Client() { return platform::SocialNetworkClient::Current(); }

bool Postable(ShareKind kind) {
  return kind == ShareKind::ShareForFuel || kind == ShareKind::LevelUp || kind == ShareKind::RaceWon;
}

// "MM/dd/yyyy HH:mm:ss": two posts never carry the same text.
std::string DateTimeText(int64_t ticks) {
  const platform::LocalClock::Date date = platform::LocalClock::DateFromTicks(ticks);
  const int64_t dayTicks = platform::LocalClock::kTicksPerDay;
  const int64_t ofDay = (ticks % dayTicks + dayTicks) % dayTicks / platform::LocalClock::kTicksPerSecond;
  // Room for any int the compiler cannot rule out, so nothing is ever cut.
  char text[64];
  // At 15:04:05 ofDay is 54245: 54245 / 3600 = 15, 54245 / 60 % 60 = 904 % 60 = 4 and 54245 % 60 =
  // 5.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.month, date.day, date.year,
                static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
  return text;
}

// Refreshes the mechanic's pane only while it is active and enabled. A missing menu, pane entry or
// pane ends it quietly, so an answer can arrive while another screen is up.
void RefreshMechanicWhenShown() {
  MenuControl* control = MenuControl::instance.Get();
  if (!control) return;
  const engine::Ref<Pane>* mechanic = control->panes.Find(PaneType::Mechanic);
  if (!mechanic) return;
  if (Pane* pane = mechanic->Get(); pane && pane->gameObject().activeInHierarchy() && pane->enabled()) pane->Refresh();
}

void ShowFuelUnitPopup() {
  IPopupService* popups = IPopupService::Current();
  IPopup* popup = popups ? popups->GetCleanPopup() : nullptr;
  if (!popup) return;
  popup->Init([] {});
  popup->SetLabel("popup_iap_label");
  popup->SetBodyExplicit(StringManager::Get("popup_iap", std::string("1"), StringManager::Get("mb_mc_fuel_ab")));
  popup->SetButtons({PopupButtonParams(PopupButtonVariant::Green, nullptr, true, "popup_ok")});
}

}  // namespace

// Reads the address from the build's parameters and lets it through only as https. Anything else
// is logged and comes back as an empty string, which Post puts into the dialog as it is.
std::string SocialMedia::BuildAddress(const char* parameter) {
  std::string address = ParameterManager::Instance().Get(parameter);
  if (platform::IsHttpsAddress(address)) return address;
  Debug::LogWarning(std::string(kTag) + "the build's \"" + parameter + "\" is no https address; not used");
  return {};
}

void SocialMedia::TryShare(const Share& share, SocialNetwork network) {
  SocialMedia* social = Instance();
  if (!social) return;
  if (!Connectivity::IsInternetConnected()) {
    if (IPopupService* popups = IPopupService::Current()) popups->CreateNoNetPopup();
    return;
  }
  // This has to come before pendingShare is overwritten: otherwise the answer to the running post
  // would pay for the new share instead of the one that was posted.
  if (social->postInFlight) {
    Debug::Log(std::string(kTag) + "a post waits for its answer; this share is not started");
    return;
  }
  social->pendingShare = share;
  // The network argument wins over whatever shareType the caller's share held; Post and PayShare
  // both choose their branch by it.
  social->pendingShare->shareType = network;
  social->isSharing = true;
  const bool loggedIn =
      network == SocialNetwork::Facebook ? social->IsFbSessionValid() : social->IsLoggedIn(SocialNetwork::Twitter);
  if (!loggedIn) {
    // The opened session comes back through LoginSuccess, which tries again.
    if (network == SocialNetwork::Facebook)
      LoginToFb();
    else
      Client().TwitterLogin();
    return;
  }
  // A share that had to log in first does not get here in this call.
  social->Post();
}

// Sends the pending share to its network: a status made of the share's name and the current time
// for Twitter, a dialog with links, caption and description otherwise. Without a pending share, or
// with a kind that is not postable, it does nothing and leaves postInFlight alone.
void SocialMedia::Post() {
  if (!pendingShare || !Postable(pendingShare->kind)) return;
  const Share& share = *pendingShare;
  if (share.shareType == SocialNetwork::Twitter) {
    Client().PostStatus(share.name + " " + DateTimeText(platform::LocalClock::LocalTicks()));
  } else {
    platform::ShareDialog dialog;
    dialog.contentLink = BuildAddress(kShareLinkParameter);
    dialog.pictureLink = BuildAddress(kSharePictureParameter);
    dialog.title = share.caption;
    dialog.description = share.description;
    Client().ShowShareDialog(dialog);
  }
  // From here TryShare refuses new shares until ShareAnswered clears the flag.
  postInFlight = true;
  // The list keeps its own copy, which outlasts the pending share.
  postedShares.push_back(share);
}

// Pays only when a started share has its post out; an answer that finds no such post pays nothing
// but still resets the state through ShareAnswered.
void SocialMedia::ShareSuccess(const std::string& /*text*/) {
  SocialMedia* social = Instance();
  if (!social) return;
  if (social->isSharing && social->postInFlight && social->pendingShare) {
    // A copy, because the reset on the next line destroys the pending share while PayShare still
    // needs it.
    const Share share = *social->pendingShare;
    social->pendingShare.reset();
    // The share went through, so the earlier tweet time is dropped and a later failure has nothing
    // to put back.
    social->tweetTimeBefore.reset();
    social->PayShare(share);
  }
  social->ShareAnswered(true);
}

void SocialMedia::ShareFailed(const std::string& /*error*/) {
  SocialMedia* social = Instance();
  if (!social) return;
  // This must run before ShareAnswered, which forgets the pending share and with it the kind
  // tested here.
  if (social->pendingShare && social->pendingShare->kind == ShareKind::ShareForFuel) social->RestoreTweetTime();
  social->ShareAnswered(false);
}

// The common end of both answers: it records the result and clears all that a share in progress
// sets, so that the next TryShare may start.
void SocialMedia::ShareAnswered(bool success) {
  lastShareSucceeded = success;
  pendingShare.reset();
  isSharing = false;
  postInFlight = false;
}

void SocialMedia::PayShare(const Share& share) {
  if (share.shareType == SocialNetwork::Facebook) {
    // The share's fuel is fuel; its silver is cash. Both reach the disk together.
    SaveManager::Booking booking;
    // Each amount is added only when above zero: a share with fuel 0 and silver 500 adds 500 cash
    // and no fuel.
    if (share.fuel > 0) PlayerData::AddFuel(share.fuel);
    if (share.silver > 0) PlayerData::AddCash(share.silver);
    return;
  }
  // Any network but Facebook pays one unit of fuel, whatever amounts the share carries.
  PlayerData::AddFuel(1);
  ShowFuelUnitPopup();
  RefreshMechanicWhenShown();
}

// Writes the tweet time saved before the share back into the preferences. The saved value is
// cleared afterwards, so a second call changes nothing.
void SocialMedia::RestoreTweetTime() {
  if (!tweetTimeBefore) return;
  engine::Preferences::SetString(kPrevTweetKey, *tweetTimeBefore);
  engine::Preferences::Save();
  tweetTimeBefore.reset();
  RefreshMechanicWhenShown();
}
