#pragma once
// The one manager through which the game reaches the social networks:
// Facebook, where friends gift each other fuel, power boosts and promotion
// keys, and Twitter, for posts. It logs the player in, keeps the gifting
// state in the preferences store, starts a new gifting day on the first use
// of each later local date, pays the daily task of gifting three friends and
// answers the badges. The networks' answers reach it through the two relays
// (facebook_event_relay.h, twitter_event_relay.h).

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
#include "platform/services/social_network_client.h"
#include "social/share_list.h"

enum class SocialRequestKind : int32_t { Send = 0, AskFor = 1 };
enum class SocialGiftKind : int32_t { Fuel = 0, PowerBoost = 1, RewardKeyCode = 2 };

class SocialMedia : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "SocialMedia";

  // The store's keys. Bar lists (bar_list.h) unless said otherwise.
  static constexpr const char* kLastDailyEpochKey = "LAST_DAILY_EPOCH";
  // Friends newly gifted since the count last restarted.
  static constexpr const char* kDailySendersKey = "DAILY_SENDERS";
  // 0: today's task cash not paid yet; 1: paid.
  static constexpr const char* kDailyStateKey = "DAILY_STATE";
  // Friends sent or asked today; emptied each new day.
  static constexpr const char* kExcludedSendKey = "EXCLUDED_SEND_IDS";
  static constexpr const char* kExcludedAskKey = "EXCLUDED_ASK_IDS";
  // Friends ever sent or asked a key code; never emptied.
  static constexpr const char* kExcludedSendKeyCodeKey = "EXCLUDED_SEND_KC_IDS";
  static constexpr const char* kExcludedAskKeyCodeKey = "EXCLUDED_ASK_KC_IDS";
  // Counts of usable fuel and power-boost gifts.
  static constexpr const char* kFuelCountKey = "FUEL_CNT";
  static constexpr const char* kPowerBoostCountKey = "PB_CNT";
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
  // The read login asks for the public profile only; posting needs the
  // publish permission, asked for only through CheckPermissions.
  static constexpr const char* kReadPermission = "public_profile";
  static constexpr const char* kPublishPermission = "publish_actions";
  // The plug-in parameters holding Twitter's consumer key and secret.
  static constexpr const char* kTwitterKeyParameter = "social_twitter_key";
  static constexpr const char* kTwitterSecretParameter = "social_twitter_key_secret";
  static constexpr int32_t kDefaultDailyCash = 1000;

  // Once per process: the social object and both relays under the persistent
  // anchor, the relays heard, both clients initialised (Twitter only with a
  // key and a secret), and a login still valid from an earlier run completed.
  static void Init();
  // Null before Init.
  static SocialMedia* Instance();

  bool IsLoggedIn(platform::SocialNetwork network) const;
  bool IsFbSessionValid() const;
  // Starts the Facebook login; once the session opens, the action runs.
  // Offline it shows the no-connection popup and forgets the action.
  static void LoginToFb(std::function<void()> action = {});
  void LoginWithPublishActions();
  // Runs the action once the publish permission is granted, logging in for
  // it first when needed. An answer with an error runs nothing.
  void CheckPermissions(std::function<void()> action);
  // A Facebook session opened or a Twitter login succeeded: a waiting share
  // is retried, otherwise the after-login action runs; either way the action
  // is then forgotten.
  static void LoginSuccess();
  // Logged out of Facebook; the waiting share and action are dropped.
  static void LoginFailed(const platform::SocialError& error);
  // The player's own Facebook name to the callback; an answer without one
  // calls nothing.
  static void GetFBName(std::function<void(const std::string& name)> callback);

  // Posts the share on the network, logging in first when needed (the post
  // follows the login). Only the race, level and fuel shares are posted.
  static void TryShare(const Share& share, platform::SocialNetwork network);
  // The share waiting for its login, and the ones posted.
  std::optional<Share> pendingShare;
  std::vector<Share> postedShares;
  // The outcome of the latest share; none yet.
  std::optional<bool> lastShareSucceeded;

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

  // A new gifting day when the local date is later than the stored day's:
  // the day's exclusion lists and task start again; the key-code lists stay.
  // A fresh install stores today and resets nothing; a clock set back starts
  // no day.
  void InitDaily();
  // One more friend gifted today; the third pays the task's cash, once a day.
  void DailySenderAdd();
  // Pays the tier's cash when the state is 0; tells the gift centre.
  void DailyTaskCompleted(int32_t state);
  // The task's cash for the unlocked tier, also kept in dailyCashAmount.
  int32_t GetDailyCashAmount();
  // Whole seconds until the next local midnight.
  static int32_t SecondsUntilDayEnd();
  // Local ticks of 1970-01-01 00:00 plus the seconds.
  static int64_t ToDateTimeFromEpoch(int64_t seconds);

  // The gift centre's badge: online, not cleared, the tutorial done, and
  // gifts, donors, requesters or today's open task.
  bool IsNewNotificationCenterNotif() const;
  bool IsNewFreeCarNotif() const;
  static bool GetSocialPromoStatus();
  std::string GetFuelCount() const { return std::to_string(prevFuelCnt); }
  int32_t GetFuelCountInt() const { return prevFuelCnt; }
  std::string GetPowerBoostsCount() const { return std::to_string(prevPowerBoostCnt); }
  int32_t GetPowerBoostsCountInt() const { return prevPowerBoostCnt; }
  int32_t GetDonorsCount() const { return donorsCnt; }
  int32_t GetRequestersCount() const { return requestersCnt; }
  // One usable gift fewer (never below 0), stored.
  void UpdateFuelCnt();
  void UpdatePowerBoostCount();

  // The gift centre hears these: a new day began, the task was completed.
  engine::Event<> DailyReactivated;
  engine::Event<> DailyCompleted;

  // Request ids of received, unused gifts, oldest first.
  std::vector<std::string> fuelRequestIds;
  std::vector<std::string> powerBoostsRequestIds;
  // Friends asking the player for fuel, for a power boost.
  std::vector<std::string> fuelAskIds;
  std::vector<std::string> powerBoostsAskIds;
  // Friends who sent, who asked.
  std::vector<std::string> fbDonorsIds;
  std::vector<std::string> fbRequesterIds;
  // Friends who sent the player a key code.
  std::vector<std::string> receivedKeys;
  std::vector<std::string> addedDonors;
  std::vector<std::string> addedRequesters;
  int32_t donorsCnt = 0;
  int32_t requestersCnt = 0;
  int32_t donorFuelCnt = 0;
  int32_t donorPbCnt = 0;
  // Usable gifts the screens show.
  int32_t prevFuelCnt = 0;
  int32_t prevPowerBoostCnt = 0;
  bool isClaimingKeyCode = false;
  SocialRequestKind lastRequestKind = SocialRequestKind::Send;
  SocialGiftKind lastGiftKind = SocialGiftKind::Fuel;
  // Runs once after the next successful login.
  std::function<void()> afterLoginAction;
  int32_t dailyCashAmount = kDefaultDailyCash;
  int32_t dailySenders = 0;
  int32_t playerBoxRow = 0;
  // The gift centre and the free-car badge, once cleared.
  bool dailyNotifCenterNotifOnce = false;
  bool dailyFreeCarNotifOnce = false;
  bool socialPromoActive = false;
  bool askPopupsShown = false;
  int32_t alreadySentNamesFetched = 0;

 private:
  void Post();
  void Hear();
  void SessionOpened();
  void ShareAnswered(bool success);

  std::array<bool, 2> loggedIn{};
  std::vector<engine::Subscription> subscriptions;
};
