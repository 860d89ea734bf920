#pragma once
// Whether the device has a network connection now, and a static event on
// every change. Every online feature asks IsInternetConnected first; the
// device's connectivity plug-in answers afresh each time. The component
// starts at the first question and lives for the rest of the run; the event
// flows only from then on.

#include <string_view>

#include "engine/world/event.h"
#include "services/connectivity_base.h"

class Connectivity : public ConnectivityBase {
 public:
  static constexpr std::string_view typeName = "Connectivity";

  static bool IsInternetConnected();
  // Made by Create when there is none (or it was destroyed); null once the
  // game has quit.
  static Connectivity* Instance();
  // A new object at the scene root with the component, started up before it returns.
  static void Create();

  // True when the connection came up, false for any other report.
  static inline engine::Event<bool> networkStateChange;

 protected:
  void NetworkStateChanged(bool connected) override;
};
