/*
 * Turns a press into one of three outcomes: a no-network popup, the offers at once, or a
 * connection attempt whose success event calls Open again.
 */
#include "ads/offerwall_opener.h"

#include "ads/tapjoy_manager.h"
#include "core/i_popup_service.h"
#include "platform/services/offerwall_service.h"
#include "services/connectivity.h"

void OfferwallOpener::Open() {
  if (!Connectivity::IsInternetConnected()) {
    if (IPopupService* popups = IPopupService::Current()) popups->CreateNoNetPopup();
    return;
  }
  platform::OfferwallService& service = platform::OfferwallService::Current();
  if (service.IsConnected()) {
    StopWaiting();
    TapjoyManager::ShowOffers();
    return;
  }
  // The active subscription doubles as the waiting flag, so repeated presses subscribe once and
  // one success opens the offers once.
  if (!WaitingForConnection()) {
    platform::OfferwallEvents& events = platform::OfferwallService::Events();
    connected = events.connectSucceeded.Subscribe([this] { Open(); });
    failed = events.connectFailed.Subscribe([this] { StopWaiting(); });
  }
  service.Connect();
}

void OfferwallOpener::StopWaiting() {
  connected.Reset();
  failed.Reset();
}
