#pragma once
// The social networks: Facebook, through which friends send each other fuel,
// power boosts and promotion keys as app requests, and Twitter, for shares.
// Each network's answers arrive on its relay object (social_event_listener.h).
// So far it keeps each network's login and the request and gift lists, empty
// at every start; gifting, sharing and the gift centre join it with the social
// screens.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/object.h"
#include "platform/local_clock.h"
#include "platform/social_network_client.h"
#include "social/share_list.h"

class SocialMedia : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "SocialMedia";
  // Whether a friend who sent a gift may be thanked with one: never at start.
  static constexpr const char* kCanAddDonorKey = "CAN_ADD_DONOR";
  // 1 once the follow reward was taken.
  static constexpr const char* kFollowedKey = "TWFollowed";
  // The local date-time of the last rewarded post, as decimal ticks; empty
  // when there was none.
  static constexpr const char* kPrevTweetKey = "PrevTweetTimeTicks";
  // One rewarded post per this long.
  static constexpr int64_t kTweetWaitTicks = 12 * platform::LocalClock::kTicksPerHour;
  static constexpr int32_t kFollowFuel = 10;
  static constexpr const char* kFollowPage = "https://twitter.com/intent/follow?screen_name=dragstrip_game";
  static constexpr const char* kDownloadLink = "https://example.com/dragstrip";

  // Once per process: the social object and both relays under the persistent
  // anchor, both clients initialised, and a login still valid from an earlier
  // run completed at once.
  static void Init();
  // Null before Init.
  static SocialMedia* Instance();

  bool IsLoggedIn(platform::SocialNetwork network) const;
  // Starts the Facebook login; once it opens the session, the follow-up runs.
  void LoginToFb(std::function<void()> followUp = {});
  // Posts the share on the network, logging in first when needed (the post
  // follows the login). Only the race, level and fuel shares are posted.
  static void TryShare(const Share& share, platform::SocialNetwork network);
  // The share waiting to be posted or answered, and the ones posted.
  std::optional<Share> pendingShare;
  std::vector<Share> postedShares;

  // The last rewarded post's time. A stored text that is no date-time (not
  // all digits, or past the last date-time there is) is logged and read as
  // no post at all, so the offer is open again rather than lost.
  static std::optional<int64_t> PrevTweetTicks();
  // A rewarded post lies 12 hours or less back (or ahead, on a clock set
  // back since).
  static bool TweetedRecently();
  static bool FollowedOnTwitter();
  // The post for a fuel unit, at most once in 12 hours: the time is stored
  // before posting, so a post that fails still starts the wait. Callers check
  // the connection first (the no-connection popup is theirs); without one
  // nothing happens here.
  void TweetForFuel();
  // Once per install: the flag, 10 fuel units (none past a full tank) and
  // the account's page in the browser. Without a connection nothing.
  void FollowOnTwitter();

  // The Facebook user's name to the callback, once logged in.
  void GetFBName(std::function<void(const std::string& name)> callback);
  // The social promotion: nothing turns it on in this game.
  static bool GetSocialPromoStatus() { return false; }
  // The gift centre's badge: online, the tutorial done, not shown today, and
  // gifts or requests waiting.
  bool IsNewNotificationCenterNotif() const;
  // The gift centre was looked at today.
  bool notificationCenterShownToday = false;

  // App requests waiting on Facebook, and the gifts among them, by request id.
  std::vector<std::string> requests;
  std::vector<std::string> gifts;
  // The outcome of the latest share and the latest request dialog; none yet.
  std::optional<bool> lastShareSucceeded;
  std::optional<bool> lastDialogSucceeded;

 private:
  void Post();
  void Connect(platform::SocialNetwork network, engine::GameObject* relay);
  void LoginFinished(platform::SocialNetwork network, bool success);

  std::array<bool, 2> loggedIn{};
  std::vector<engine::Subscription> subscriptions;
};
