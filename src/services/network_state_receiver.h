#pragma once
// Hears the connectivity plug-in's messages on its object and raises each as
// a static event: true for "1", false for any other text.

#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/method_table.h"
#include "platform/network/connectivity_plugin.h"

class NetworkStateReceiver : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = platform::ConnectivityPlugin::kReceiverObject;

  // The receiver on its own object that survives scene loads, unless one exists.
  static void EnsureExists();

  static inline engine::Event<bool> onNetworkStateChangeEvent;

  void NetworkStateChange(const std::string& text);

  CALLABLE_METHODS(NetworkStateReceiver, engine::Behaviour, NetworkStateChange)
};
