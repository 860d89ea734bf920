#pragma once
// Polls the requests friends sent the player every 5 s, for the whole run:
// keeps one gift per friend and local day (deleting the others on the
// server), sorts the rest into the manager's lists of gifts, asking friends,
// donors, requesters and keys, and stores them so that the gift centre keeps
// its last known gifts offline. A used gift, or one being deleted, is never
// counted again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "platform/services/social_network_client.h"
#include "social/app_request_feed.h"

namespace engine {
class Transform;
}

class SocialMediaRewardChecker : public engine::Behaviour {
  CALLABLE_METHODS(SocialMediaRewardChecker, engine::Behaviour, CheckRewards)

 public:
  static constexpr std::string_view typeName = "SocialMediaRewardChecker";
  static constexpr float kPollSeconds = 5;
  static constexpr const char* kRequestsPath = "me/apprequests";
  // Followed by a friend id: the creation time of the friend's last kept
  // gift, as decimal local ticks.
  static constexpr const char* kLastGiftPrefix = "LRD";

  // The checker's object under the parent, once per run.
  static void Init(engine::Transform* parent);
  // Null before Init.
  static SocialMediaRewardChecker* instance();

  void StartCheck();
  // One poll; the next follows in 5 s.
  void CheckRewards();
  static bool IsSameDay(int64_t a, int64_t b);

  // One answer of the feed, as read.
  void HandleRequests(const std::vector<AppRequest>& requests);

 private:
  void Ask();
  void Answered(const std::string& error, const platform::GraphObject& answer);
  bool KeepOneGiftADay(const std::vector<AppRequest>& requests);
  void Sort(const std::vector<AppRequest>& requests, int32_t& fuel, int32_t& powerBoosts);
  void Store(int32_t fuel, int32_t powerBoosts);
  static void Rebuild();

  // The player's own id: a request from it is no gift.
  std::string playerId;
};
