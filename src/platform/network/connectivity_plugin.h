#pragma once
// The device's connectivity plug-in: whether the device is online now (and
// over what), and a message on every change while registered. The message
// goes to the object kReceiverObject, method kReceiverMethod: "1" when the
// connection came up, any other text otherwise. The pattern every device
// plug-in follows is in device_plugin.h.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device_plugin.h"

namespace platform {

class ConnectivityPlugin {
 public:
  static constexpr std::string_view kReceiverObject = "NetworkStateReceiver";
  static constexpr std::string_view kReceiverMethod = "NetworkStateChange";

  virtual ~ConnectivityPlugin() = default;
  // The calls the plug-in knows, in its own names: init, isConnected,
  // isConnectedWifi, isConnectedMobile, isConnectedFast, deregister, register.
  virtual void Init(bool enabled) = 0;
  virtual bool IsConnected() = 0;
  virtual bool IsConnectedWifi() = 0;
  virtual bool IsConnectedMobile() = 0;
  virtual bool IsConnectedFast() = 0;
  virtual void Deregister() = 0;
  virtual void Register() = 0;

  static ConnectivityPlugin& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<ConnectivityPlugin> plugin);
};

// Answers from the device facts' reachability unless scripted apart from it,
// so the one switch that puts a test phone online (StandInDeviceFacts::
// networkAccess) reaches the plug-in too.
class StandInConnectivityPlugin final : public ConnectivityPlugin {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInConnectivityPlugin& Install();

  void Init(bool enabled) override;
  bool IsConnected() override;
  bool IsConnectedWifi() override;
  bool IsConnectedMobile() override;
  bool IsConnectedFast() override;
  void Deregister() override;
  void Register() override;

  // The plug-in's message of a change, as the device would send it.
  void SendNetworkState(std::string text, int afterFrames = 0);

  PluginCallLog calls;
  PluginReplies replies;
  // None: any reachability for connected and fast, a local network for
  // wifi, carrier data for mobile.
  std::optional<bool> connected;
  std::optional<bool> connectedWifi;
  std::optional<bool> connectedMobile;
  std::optional<bool> connectedFast;
};

}  // namespace platform
