#include "platform/network/connectivity_plugin.h"

#include <utility>

#include "platform/device_facts.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<ConnectivityPlugin, StandInConnectivityPlugin>;

// Over `only` when given, else over anything.
bool Reachable(std::optional<NetworkAccess> only) {
  const NetworkAccess access = DeviceFacts::Current().InternetAccess();
  // With carrier data up, an empty `only` gives true while LocalNetwork gives false.
  return only ? access == *only : access != NetworkAccess::None;
}

bool Answer(PluginCallLog& calls, const char* method, const std::optional<bool>& scripted,
            std::optional<NetworkAccess> only = std::nullopt) {
  calls.Record(method);
  // Reachable runs even when a scripted value is set, since value_or evaluates its argument first;
  // a scripted false still wins.
  return scripted.value_or(Reachable(only));
}

}  // namespace

ConnectivityPlugin& ConnectivityPlugin::Current() { return Installed::Current(); }

void ConnectivityPlugin::Install(std::unique_ptr<ConnectivityPlugin> plugin) { Installed::Install(std::move(plugin)); }

StandInConnectivityPlugin& StandInConnectivityPlugin::Install() { return Installed::InstallNew(); }

void StandInConnectivityPlugin::Init(bool enabled) { calls.Record("init", {enabled ? "true" : "false"}); }

bool StandInConnectivityPlugin::IsConnected() { return Answer(calls, "isConnected", connected); }
bool StandInConnectivityPlugin::IsConnectedWifi() {
  return Answer(calls, "isConnectedWifi", connectedWifi, NetworkAccess::LocalNetwork);
}
bool StandInConnectivityPlugin::IsConnectedMobile() {
  return Answer(calls, "isConnectedMobile", connectedMobile, NetworkAccess::CarrierData);
}
bool StandInConnectivityPlugin::IsConnectedFast() { return Answer(calls, "isConnectedFast", connectedFast); }

void StandInConnectivityPlugin::Deregister() { calls.Record("deregister"); }
void StandInConnectivityPlugin::Register() { calls.Record("register"); }

// Sending a message leaves the connected fields alone, so IsConnected does not change with it.
void StandInConnectivityPlugin::SendNetworkState(std::string text, int afterFrames) {
  replies.Queue(std::string(kReceiverObject), std::string(kReceiverMethod), std::move(text), afterFrames);
}

}  // namespace platform
