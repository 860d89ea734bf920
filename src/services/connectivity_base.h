#pragma once
// The connectivity library's component: it starts the device's connectivity
// plug-in, hears its change messages through the one NetworkStateReceiver,
// stops listening while the game is paused, and asks the plug-in afresh at
// every question. Connectivity is the game's; the developer sample is the
// other.

#include "engine/world/component.h"
#include "engine/world/event.h"

class ConnectivityBase : public engine::Behaviour {
 public:
  // Raised once per started component for each change message.
  static inline engine::Event<bool> onNetworkStateChangeEvent;

 protected:
  // The component's start-up: its object survives scene loads, the plug-in
  // starts and registers, and the subclass hears the changes from then on.
  void StartUp();
  virtual void NetworkStateChanged(bool connected) = 0;

  // The receiver exists, this component hears it, and the plug-in is inited.
  void InitInternal();
  void Register();
  void Deregister();
  bool IsConnected() const;
  bool IsConnectedWifi() const;
  bool IsConnectedMobile() const;
  bool IsConnectedFast() const;

 private:
  engine::Subscription receiverSubscription;
  engine::Subscription changeSubscription;
  engine::Subscription pauseSubscription;
  engine::Subscription resumeSubscription;
};
