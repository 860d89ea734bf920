/*
 * Relays each change message in two hops: the receiver's static event is fired again as
 * onNetworkStateChangeEvent, and that one reaches the subclass through NetworkStateChanged.
 * StartUp must run once before the component hears changes; the questions go straight to the
 * current plug-in and keep no state here.
 */
#include "services/connectivity_base.h"

#include "core/app_state_event_dispatcher.h"
#include "engine/world/game_object.h"
#include "platform/network/connectivity_plugin.h"
#include "services/network_state_receiver.h"

namespace {

platform::ConnectivityPlugin& Plugin() { return platform::ConnectivityPlugin::Current(); }

}  // namespace

void ConnectivityBase::StartUp() {
  engine::DontDestroyOnLoad(&gameObject());
  InitInternal();
  Register();
  // This event is static too: with two started components, one message fires it twice and each
  // component hears both.
  changeSubscription = onNetworkStateChangeEvent.Subscribe([this](bool connected) { NetworkStateChanged(connected); });
  // The plug-in stops reporting while the game is away.
  pauseSubscription = AppStateEventDispatcher::WillPause.Subscribe([this] { Deregister(); });
  resumeSubscription = AppStateEventDispatcher::WillResume.Subscribe([this] { Register(); });
}

void ConnectivityBase::InitInternal() {
  // The receiver comes before the plug-in's Init, so that a first message already has an object to
  // land on.
  NetworkStateReceiver::EnsureExists();
  receiverSubscription =
      NetworkStateReceiver::onNetworkStateChangeEvent.Subscribe([](bool connected) { onNetworkStateChangeEvent.Fire(connected); });
  Plugin().Init(true);
}

void ConnectivityBase::Register() { Plugin().Register(); }
void ConnectivityBase::Deregister() { Plugin().Deregister(); }
bool ConnectivityBase::IsConnected() const { return Plugin().IsConnected(); }
bool ConnectivityBase::IsConnectedWifi() const { return Plugin().IsConnectedWifi(); }
bool ConnectivityBase::IsConnectedMobile() const { return Plugin().IsConnectedMobile(); }
bool ConnectivityBase::IsConnectedFast() const { return Plugin().IsConnectedFast(); }
