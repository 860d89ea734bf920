#pragma once
// The social networks when there are no real ones: like a phone on which the
// player has never logged in. Tests script it through the public fields.

#include <array>
#include <cstddef>

#include "platform/social_network_client.h"

namespace platform {

class StandInSocialNetworkClient final : public SocialNetworkClient {
 public:
  // Installs a fresh stand-in and returns it for scripting; valid until the
  // next reset or Install.
  static StandInSocialNetworkClient& Install();

  void Init(SocialNetwork network) override { ++initCount[Index(network)]; }
  bool IsSessionValid(SocialNetwork network) const override { return sessionValid[Index(network)]; }

  // Per network, Facebook first.
  std::array<int, 2> initCount{};
  std::array<bool, 2> sessionValid{};

 private:
  static size_t Index(SocialNetwork network) { return network == SocialNetwork::Twitter ? 1 : 0; }
};

}  // namespace platform
