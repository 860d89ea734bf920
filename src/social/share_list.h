#pragma once
// What the player can post: one share per kind, its texts built from the
// kind's text ids ("share_" + key + "_linkName", "_caption",
// "_description", "_fuelReward", "_silverReward") with the caller's
// arguments. Callers update their kind's share, then post it
// (SocialMedia::TryShare).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/social_network_client.h"

enum class ShareKind : int32_t { ShareForFuel = 0, LevelUp = 1, RaceWon = 2, CarBought = 3, DecalBought = 4, CarPhoto = 5 };

struct Share {
  ShareKind kind = ShareKind::ShareForFuel;
  std::string name;
  std::string caption;
  std::string description;
  // Paid when the post succeeds.
  int32_t fuel = 0;
  int32_t silver = 0;
  // The network of the current attempt.
  platform::SocialNetwork shareType = platform::SocialNetwork::Facebook;
};

class ShareList {
 public:
  // "sff", "levelUp", "raceWon", "carBought", "decalBought", "carPhoto".
  static std::string_view Key(ShareKind kind);
  // One entry per kind; each stays empty until its first update.
  static std::map<ShareKind, Share>& shares();
  // The translation of the id, formatted with the arguments when given.
  static std::string SetText(std::string_view id, const std::optional<std::vector<std::string>>& arguments);
  static Share SetNewShare(ShareKind kind, const std::optional<std::vector<std::string>>& nameArguments,
                           const std::vector<std::string>& descriptionArguments, const std::string& fuelArgument,
                           const std::string& silverArgument);
  static void UpdateShareParameters(ShareKind kind, const std::optional<std::vector<std::string>>& nameArguments,
                                    const std::vector<std::string>& descriptionArguments,
                                    const std::string& fuelArgument, const std::string& silverArgument);
};
