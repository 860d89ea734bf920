/*
 * Answers logins and name requests through a queue of closures that a frame hook drains, so no
 * callback runs inside the call that asked. A login's outcome is fixed at the call, but the
 * session becomes valid only on delivery. Both networks share the code through an index into
 * per-network arrays.
 */
#include "platform/stand_in_social_network_client.h"

#include <memory>
#include <utility>

#include "engine/world/lifecycle.h"
#include "platform/device_facts.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<SocialNetworkClient, StandInSocialNetworkClient>;

StandInSocialNetworkClient*& Live() {
  static StandInSocialNetworkClient* live = nullptr;
  return live;
}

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

StandInSocialNetworkClient::StandInSocialNetworkClient() {
  // Answers are outside events: the frame polls for them at step 0.
  static const bool polled = [] {
    engine::Lifecycle::AddOutsideSource([] {
      // Null while no instance exists; the poll then does nothing.
      if (StandInSocialNetworkClient* client = Live()) client->DeliverAnswers();
    });
    return true;
  }();
  (void)polled;
  Live() = this;
}

StandInSocialNetworkClient::~StandInSocialNetworkClient() {
  // Leaves the pointer alone when a newer instance has already taken it over.
  if (Live() == this) Live() = nullptr;
}

void StandInSocialNetworkClient::Login(SocialNetwork network, std::function<void(bool success)> done) {
  const size_t index = Index(network);
  const bool success = accountAvailable[index] && DeviceFacts::Current().InternetAccess() != NetworkAccess::None;
  answers.push_back([this, index, success, done = std::move(done)] {
    // Precedes the callback, so IsSessionValid already holds inside it.
    if (success) sessionValid[index] = true;
    if (done) done(success);
  });
}

void StandInSocialNetworkClient::GetUserName(std::function<void(std::string name)> done) {
  // Sampled at the call: asked right after a login that is still queued, the answer is an empty
  // name. The name itself is read on delivery.
  const bool known = sessionValid[Index(SocialNetwork::Facebook)];
  answers.push_back([this, known, done = std::move(done)] {
    if (done) done(known ? userName : std::string());
  });
}

size_t StandInSocialNetworkClient::DeliverAnswers() {
  size_t answered = 0;
  // The bound is taken once, so answers queued by a callback wait for the next delivery instead of
  // extending this loop.
  for (size_t due = answers.size(); due > 0 && !answers.empty(); --due, ++answered) {
    std::function<void()> answer = std::move(answers.front());
    answers.pop_front();
    answer();
  }
  return answered;
}

}  // namespace platform
