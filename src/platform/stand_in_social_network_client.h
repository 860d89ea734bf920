#pragma once
// The social networks when there are no real ones: like a phone on which the
// player has never logged in. Tests script it through the public fields.

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "platform/social_network_client.h"

namespace platform {

class StandInSocialNetworkClient final : public SocialNetworkClient {
 public:
  // Installs a fresh stand-in and returns it for scripting; valid until the
  // next reset or Install.
  static StandInSocialNetworkClient& Install();

  void Init(SocialNetwork network) override { ++initCount[Index(network)]; }
  bool IsSessionValid(SocialNetwork network) const override { return sessionValid[Index(network)]; }

  // Logs in when an account is on the phone and the network is reachable.
  void Login(SocialNetwork network, std::function<void(bool success)> done) override;
  void GetUserName(std::function<void(std::string name)> done) override;

  StandInSocialNetworkClient();
  ~StandInSocialNetworkClient() override;
  StandInSocialNetworkClient(const StandInSocialNetworkClient&) = delete;
  StandInSocialNetworkClient& operator=(const StandInSocialNetworkClient&) = delete;
  // Answers every call made so far, in order; the number answered.
  size_t DeliverAnswers();

  // Per network, Facebook first.
  std::array<int, 2> initCount{};
  std::array<bool, 2> sessionValid{};
  std::array<bool, 2> accountAvailable{};
  std::string userName;

 private:
  std::deque<std::function<void()>> answers;
  static size_t Index(SocialNetwork network) { return network == SocialNetwork::Twitter ? 1 : 0; }
};

}  // namespace platform
