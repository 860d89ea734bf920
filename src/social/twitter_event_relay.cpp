/*
 * Passes the network client's Twitter callbacks on to static events that game code listens to. The
 * subscriptions belong to the component, so answers flow only between OnEnable and OnDisable,
 * while the static events keep their listeners until an engine reset clears them.
 */
#include "social/twitter_event_relay.h"

#include "core/debug.h"
#include "engine/world/lifecycle.h"
#include "social/relay_object.h"

namespace {

using Client = platform::SocialNetworkClient;
using Relay = TwitterEventRelay;

// The function-local static registers the reset handler once, however often Create runs.
void ClearOnReset() {
  static const bool registered = (engine::Lifecycle::AddResetHandler([] {
    Relay::loginSuccess.Clear();
    Relay::loginFailed.Clear();
    Relay::requestDidFinish.Clear();
    Relay::requestDidFail.Clear();
  }), true);
  (void)registered;
}

}  // namespace

TwitterEventRelay& TwitterEventRelay::Create() {
  ClearOnReset();
  return MakeRelayObject<TwitterEventRelay>();
}

void TwitterEventRelay::OnEnable() {
  // Dropping old subscriptions first keeps a repeated enable from forwarding each answer twice.
  subscriptions.clear();
  subscriptions.push_back(Client::TwitterInitialised.Subscribe([] {}));
  subscriptions.push_back(Client::TwitterLoginSucceeded.Subscribe([](const std::string&) { loginSuccess.Fire(); }));
  subscriptions.push_back(Client::TwitterLoginFailed.Subscribe([](const std::string&) { loginFailed.Fire(); }));
  subscriptions.push_back(
      Client::TwitterRequestFinished.Subscribe([](const std::optional<platform::GraphObject>& result) {
        if (!result) {
          // A missing result still counts as finished, so listeners get an empty string here, not
          // a failure.
          requestDidFinish.Fire("");
          return;
        }
        Debug::Log("[TwitterEventRelay] request finished (" + std::to_string(result->size()) + " fields)");
        requestDidFinish.Fire(result->dump());
      }));
  subscriptions.push_back(Client::TwitterRequestFailed.Subscribe([](const std::string& error) {
    requestDidFail.Fire(error);
  }));
  subscriptions.push_back(Client::TweetSheetCompleted.Subscribe([](bool) {}));
}

void TwitterEventRelay::OnDisable() { subscriptions.clear(); }
