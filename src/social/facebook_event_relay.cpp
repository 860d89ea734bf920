/*
 * Subscribes to the client's events while the component is enabled and fires some of them again as
 * static events that outlive any one subscriber. The handlers capture nothing and touch only those
 * static events and the log. Create registers the reset handler before it makes the relay object,
 * so a reset empties the subscriber lists.
 */
#include "social/facebook_event_relay.h"

#include "core/debug.h"
#include "engine/world/lifecycle.h"
#include "social/relay_object.h"

namespace {

using Client = platform::SocialNetworkClient;
using Relay = FacebookEventRelay;

void Log(const std::string& line) { Debug::Log("[FacebookEventRelay] " + line); }

void ClearOnReset() {
  // The function-local static makes the registration happen once, however often Create is called;
  // a second handler would only repeat the clearing.
  static const bool registered = (engine::Lifecycle::AddResetHandler([] {
    Relay::sessionOpened.Clear();
    Relay::loginFailed.Clear();
    Relay::shareDialogFailed.Clear();
    Relay::shareDialogSucceeded.Clear();
    Relay::gameDialogSucceeded.Clear();
  }), true);
  (void)registered;
}

}  // namespace

FacebookEventRelay& FacebookEventRelay::Create() {
  ClearOnReset();
  return MakeRelayObject<FacebookEventRelay>();
}

void FacebookEventRelay::OnEnable() {
  // The old handles go first, so enabling twice does not leave two sets in the list and raise each
  // event twice.
  subscriptions.clear();
  subscriptions.push_back(Client::SessionOpened.Subscribe([] { sessionOpened.Fire(); }));
  subscriptions.push_back(
      Client::LoginFailed.Subscribe([](const platform::SocialError& error) { loginFailed.Fire(error); }));
  subscriptions.push_back(Client::GraphRequestCompleted.Subscribe([](const platform::GraphObject& result) {
    Log("graph request completed (" + std::to_string(result.size()) + " fields)");
  }));
  subscriptions.push_back(Client::GraphRequestFailed.Subscribe([](const platform::SocialError&) {}));
  subscriptions.push_back(Client::ComposerCompleted.Subscribe([](bool) {}));
  subscriptions.push_back(
      Client::ShareDialogFailed.Subscribe([](const platform::SocialError& error) { shareDialogFailed.Fire(error); }));
  subscriptions.push_back(
      Client::ShareDialogSucceeded.Subscribe([](const std::string& postId) { shareDialogSucceeded.Fire(postId); }));
  subscriptions.push_back(Client::GameDialogFailed.Subscribe([](const platform::SocialError&) {}));
  subscriptions.push_back(Client::GameDialogSucceeded.Subscribe([](const platform::GraphObject& result) {
    // A result that is no object takes end() and so counts as 0 recipients, but it is still passed
    // on.
    const auto to = result.is_object() ? result.find("to") : result.end();
    const size_t recipients = to != result.end() && to->is_array() ? to->size() : 0;
    Log("game dialog succeeded (" + std::to_string(recipients) + " recipients)");
    gameDialogSucceeded.Fire(result);
  }));
}

void FacebookEventRelay::OnDisable() { subscriptions.clear(); }
