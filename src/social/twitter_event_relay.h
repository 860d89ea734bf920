#pragma once
// Twitter's answers as the game hears them, on the persistent object
// "TWEventListener" (made by SocialMedia::Init); the same road as the
// Facebook relay (facebook_event_relay.h).

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "platform/services/social_network_client.h"

class TwitterEventRelay : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "TwitterEventRelay";
  static constexpr std::string_view objectName = "TWEventListener";

  // The user name the network sends is dropped.
  static inline engine::Event<> loginSuccess;
  // The reason is dropped; a share waiting for the login is abandoned.
  static inline engine::Event<> loginFailed;
  // The finished request's result as text; empty when the network sent none.
  static inline engine::Event<const std::string&> requestDidFinish;
  // The error text.
  static inline engine::Event<const std::string&> requestDidFail;

  static TwitterEventRelay& Create();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> subscriptions;
};
