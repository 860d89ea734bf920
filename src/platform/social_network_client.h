#pragma once
// The social networks' clients as the game uses them at start-up: each is
// initialised once, and a login the player made in an earlier run may still
// be valid. The installed client answers; by default a stand-in
// (stand_in_social_network_client.h), and every reset installs a fresh one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/event.h"

namespace platform {

enum class SocialNetwork { Facebook = 0, Twitter = 1 };

// "Facebook", "Twitter".
std::string_view SocialNetworkName(SocialNetwork network);

class SocialNetworkClient {
 public:
  virtual ~SocialNetworkClient() = default;

  virtual void Init(SocialNetwork network) = 0;
  // A login of an earlier run that the network still honours.
  virtual bool IsSessionValid(SocialNetwork network) const = 0;
  // The player logs in; the answer comes later, never inside the call.
  virtual void Login(SocialNetwork network, std::function<void(bool success)> done) = 0;
  // The logged-in Facebook user's name; empty when it cannot be had.
  virtual void GetUserName(std::function<void(std::string name)> done) = 0;

  // A Facebook session opened.
  static inline engine::Event<> SessionOpened;

  static SocialNetworkClient& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<SocialNetworkClient> client);
};

}  // namespace platform
