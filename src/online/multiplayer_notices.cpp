// The network's going and coming back as the player hears of it, and the way
// back to ranking play.

#include <string>

#include "core/i_popup_service.h"
#include "online/game_service_event_relay.h"
#include "online/game_services.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_state.h"
#include "player/i_tutorial.h"
#include "services/connectivity.h"

using multiplayer_state::LogLine;
using multiplayer_state::S;

namespace {

bool TutorialDone() {
  const ITutorial* tutorial = ITutorial::Current();
  // With no tutorial object present the tutorial counts as done, so notices are not held back.
  return !tutorial || tutorial->IsDone();
}

}  // namespace

// Only the latest change is kept: if the network goes and returns while the player is outside the
// menu, the one pending change says connected.
void MultiplayerController::ConnectionState(bool connected) {
  S().lastConnectionState = connected;
  S().connectionChangePending = true;
  if (IsInMenu()) ConnectionStatePopup();
}

void MultiplayerController::ConnectionStatePopup() {
  if (!S().connectionChangePending) return;
  const bool connected = S().lastConnectionState;
  IPopupService* popups = IPopupService::Current();
  if (popups && !popups->HasActivePopups() && TutorialDone() && IsInMenu()) {
    // The loss is announced once; the flag then blocks further loss notices, and ranking play with
    // them, until SwitchBackToMultiplayer clears it.
    if (!connected && !S().lostConnection) {
      S().lostConnection = true;
      if (IPopup* popup = popups->GetCleanPopup()) {
        popup->Init(nullptr);
        popup->SetLabelExplicit(kNoticeTitle);
        popup->SetBody("fork_no_internet");
        popup->SetButtons({{PopupButtonVariant::Green, [] { RefreshMapPane(); }, true, "popup_ok"}});
      }
    } else if (connected && !S().declinedMultiplayer) {
      if (IPopup* popup = popups->GetCleanPopup()) {
        popup->Init([] { DontSwitchBackToMultiplayer(); });
        popup->SetLabelExplicit(kNoticeTitle);
        popup->SetBody("fork_internet_back");
        popup->SetButtons({{PopupButtonVariant::Orange, [] { DontSwitchBackToMultiplayer(); }, true, "popup_no"},
                           {PopupButtonVariant::Green, [] { SwitchBackToMultiplayer(); }, true, "popup_yes"}});
      }
    }
  }
  S().connectionChangePending = false;
  // The request that ran will not be answered now.
  if (!connected) {
    // Without this a later GetPlayerScore would only queue its board behind a request that is
    // gone. Awaiting nothing also makes a late answer to the old request get dropped.
    S().isLoadingLeaderboard = false;
    S().awaiting = multiplayer_state::Awaiting::Nothing;
  }
}

void MultiplayerController::SwitchBackToMultiplayer() {
  if (!Connectivity::IsInternetConnected() || !IsInMenu()) return;
  S().lostConnection = false;
  if (GameServices::IsPlayerAuthenticated()) {
    ContinueSwitchToMultiplayer();
    return;
  }
  // Subscribed before the sign-in is started, so that a success reported at once is still heard.
  if (MultiplayerController* controller = instance())
    controller->authenticationSubscription =
        GameServiceEventRelay::authenticationSucceeded.Subscribe([](const std::string&) { PlayerAuthenticatedAnd(); });
  GameServices::ForceAuthenticatePlayer();
}

void MultiplayerController::PlayerAuthenticatedAnd() {
  // The subscription serves one sign-in; dropping it keeps later ones from running the switch
  // again.
  if (MultiplayerController* controller = instance()) controller->authenticationSubscription.Reset();
  ContinueSwitchToMultiplayer();
}

void MultiplayerController::ContinueSwitchToMultiplayer() {
  if (MultiplayerController* controller = instance()) controller->GetPlayerAvatar();
  // Not forced: stored boards are kept and only the lacking ones are asked for. The round count
  // does not change either, since only forced passes count.
  GetAllDataForTier(false, false);
  RefreshMapPane();
}

// While this is set, ConnectionStatePopup no longer offers the way back when the network returns.
void MultiplayerController::DontSwitchBackToMultiplayer() { S().declinedMultiplayer = true; }
