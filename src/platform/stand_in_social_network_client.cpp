#include "platform/stand_in_social_network_client.h"

#include <memory>
#include <utility>

#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<SocialNetworkClient, StandInSocialNetworkClient>;

}  // namespace

std::string_view SocialNetworkName(SocialNetwork network) {
  return network == SocialNetwork::Twitter ? "Twitter" : "Facebook";
}

SocialNetworkClient& SocialNetworkClient::Current() { return Installed::Current(); }

void SocialNetworkClient::Install(std::unique_ptr<SocialNetworkClient> client) { Installed::Install(std::move(client)); }

StandInSocialNetworkClient& StandInSocialNetworkClient::Install() {
  auto client = std::make_unique<StandInSocialNetworkClient>();
  StandInSocialNetworkClient& standIn = *client;
  SocialNetworkClient::Install(std::move(client));
  return standIn;
}

}  // namespace platform
