#pragma once
// Facebook's answers as the game hears them. The relay sits on the
// persistent object "FBEventListener" (made by SocialMedia::Init), subscribed
// to every Facebook event of the client while it is enabled, and raises the
// kept ones again as its own static events; the others are heard and dropped.
// Managers and screens subscribe here, never to the client. Its log lines
// name only the kind of event and a count, never what the network sent.

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "platform/services/social_network_client.h"

class FacebookEventRelay : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "FacebookEventRelay";
  static constexpr std::string_view objectName = "FBEventListener";

  static inline engine::Event<> sessionOpened;
  static inline engine::Event<const platform::SocialError&> loginFailed;
  static inline engine::Event<const platform::SocialError&> shareDialogFailed;
  // The post id.
  static inline engine::Event<const std::string&> shareDialogSucceeded;
  // The dialog's result: the request id and the recipients.
  static inline engine::Event<const platform::GraphObject&> gameDialogSucceeded;

  // The relay's object under the persistent anchor; made once, kept for the run.
  static FacebookEventRelay& Create();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> subscriptions;
};
