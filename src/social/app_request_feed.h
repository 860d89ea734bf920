#pragma once
// The requests friends sent the player, as the graph's "me/apprequests"
// answers them, read into what the poll may handle. Only a request with an
// id, one of the six data texts, a sender that is a valid id and not the
// player, and a creation time that parses is kept; every other is skipped
// (one log line each, naming no id), never counted, listed or credited.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/social_network_client.h"
#include "social/social_request_kind.h"

struct AppRequest {
  std::string id;
  SocialRequestKind kind = SocialRequestKind::Send;
  SocialGiftKind gift = SocialGiftKind::Fuel;
  std::string from;
  // The creation time as local date-time ticks.
  int64_t created = 0;
};

namespace AppRequestFeed {

// The answer's requests in their order. `playerId` is the player's own id;
// `zoneOffsetTicks` turns the network's UTC times into local ones.
std::vector<AppRequest> Read(const platform::GraphObject& answer, std::string_view playerId, int64_t zoneOffsetTicks);
// "2024-05-01T10:00:00+0000" (also "+00:00", "Z" or no zone) as UTC ticks.
std::optional<int64_t> ParseCreatedTime(std::string_view text);
// "SEND|FUEL" ... "ASK|KC"; none for any other text.
std::optional<std::pair<SocialRequestKind, SocialGiftKind>> ParseData(std::string_view data);

}  // namespace AppRequestFeed
