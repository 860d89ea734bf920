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
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "platform/local_clock.h"
#include "platform/services/social_network_client.h"
#include "social/share_list.h"
#include "social/social_request_kind.h"

class Roller;
namespace engine {
class Transform;
}

class SocialMedia : public engine::Behaviour {
  CALLABLE_METHODS(SocialMedia, engine::Behaviour, CheckFreeCar)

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
  // The build's addresses, plug-in parameters (https only): the maker's page
  // every Facebook share links to, the picture it carries, the game's short
  // download link in the post for fuel, and the follow page.
  static constexpr const char* kShareLinkParameter = "social_share_link";
  static constexpr const char* kSharePictureParameter = "social_share_picture";
  static constexpr const char* kDownloadLinkParameter = "social_download_link";
  static constexpr const char* kFollowPageParameter = "social_follow_page";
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
  // Offline: the no-connection popup. While a post waits for its answer a
  // new share is refused, so no answer pays a share it was not for.
  static void TryShare(const Share& share, platform::SocialNetwork network);
  // A post went through: a Facebook share pays its fuel and its cash, the
  // post for fuel one fuel unit with its popup. Nothing is paid twice.
  static void ShareSuccess(const std::string& text);
  // The post failed: the share is forgotten and pays nothing; a failed post
  // for fuel does not start its wait.
  static void ShareFailed(const std::string& error);
  // The build's address of that parameter when it is https; empty (logged
  // once per call) otherwise.
  static std::string BuildAddress(const char* parameter);
  // A share is under way, from the press to its answer (or a failed login).
  bool isSharing = false;
  // The post is out and its answer has not come.
  bool postInFlight = false;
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
  // The post for a fuel unit, at most once in 12 hours. The time is stored
  // before posting; a post that fails, or whose login fails, puts the old
  // time back, so the offer is open again at once. A press while a post for
  // fuel runs does nothing. Offline: the no-connection popup.
  void TweetForFuel();
  // Once per install: the follow page in the browser, then the flag and 10
  // fuel units (none past a full tank). A follow page that is not https is
  // not opened and pays nothing. Offline: the no-connection popup.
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

  // Friend requests. The store's keys for them: the friends whose key
  // arrived, the postponed key questions, the received gifts and the friends
  // asking, their counts, and the donors and requesters to thank.
  static constexpr const char* kKeyCodeIdsKey = "KC_IDS";
  static constexpr const char* kAskKeyCodeLaterKey = "ASK_KC_LATER";
  static constexpr const char* kFuelIdsKey = "FUEL_IDS";
  static constexpr const char* kPowerBoostIdsKey = "PB_IDS";
  static constexpr const char* kFuelAskIdsKey = "FUEL_ASK_IDS";
  static constexpr const char* kPowerBoostAskIdsKey = "PB_ASK_IDS";
  static constexpr const char* kFuelAskCountKey = "FUEL_ASK_CNT";
  static constexpr const char* kPowerBoostAskCountKey = "PB_ASK_CNT";
  static constexpr const char* kDonorsKey = "Donors";
  static constexpr const char* kRequestersKey = "Requesters";
  // Followed by a friend id: the player returned fuel, a power boost.
  static constexpr const char* kReturnedFuelPrefix = "RFF";
  static constexpr const char* kReturnedPowerBoostPrefix = "RFPB";
  // Followed by a friend id: the player sent the fuel, the power boost the
  // friend asked for.
  static constexpr const char* kSentAskedFuelPrefix = "SAF";
  static constexpr const char* kSentAskedPowerBoostPrefix = "SAPB";
  static constexpr const char* kDonorBoxTemplate = "Prefabs/ReturnFavorPlayerBox";
  static constexpr const char* kRequesterBoxTemplate = "Prefabs/ReturnAskPlayerBox";
  static constexpr float kPlayerBoxRowStep = -136.6f;

  // Stores the request and opens its dialog once the publish permission is
  // granted. Recipients: friend ids joined by ','.
  void CreateRequest(SocialRequestKind kind, SocialGiftKind gift, bool ownerFlag,
                     std::optional<std::string> recipients = std::nullopt,
                     std::optional<std::string> excluded = std::nullopt);
  // Finds the gift's object on the account (making it when missing), then
  // opens the dialog.
  void ContinueCreateRequest();
  static std::optional<std::string> GetObjectId(const platform::GraphObject& answer);
  void ShowDialog(const std::string& message, const std::string& title, const std::string& data,
                  const std::string& actionType, const std::string& objectId, const std::string& recipients,
                  const std::string& excluded);
  // The request dialog's result: its "to" recipients.
  static void GameDialogSuccess(const platform::GraphObject& result);
  // The dialog's result as the encoded "to[n]=id" text.
  void UpdateExcludedRecipents(const std::string& encoded);
  // Records one dialog result: the exclusion list, the day's task, then the
  // already-sent popup or itemWasSend.
  void UpdateRecipents(const std::vector<std::string>& recipients, const std::string& joined);
  void CreatePopupAlreadySentToday(const std::string& ids, bool donorLeftOut, const std::string& joined);
  void TryShowAlreadySentPopup(int32_t expected, const std::vector<std::string>& names, bool donorLeftOut);
  // The gift centre's donor (or requester) rows, one per stored friend, in
  // the order the profiles answer.
  void InitReturnData(engine::Transform* container, Roller* roller, bool requester);
  void CreatePlayerBox(engine::Transform* container, float rowStep, const platform::GraphObject& profile,
                       bool requester);
  // The friend's favour was returned: off the stored list and the manager's.
  static void RemoveFromPlayerList(const std::string& friendId, bool requester);
  // Spends the oldest received gift, deleted on the server when consume.
  void UseFuel(bool consume);
  void UsePowerBoost(bool consume);
  // A request dialog of the game's is open: its result may come back as the
  // encoded text instead of the dialog's event.
  bool requestDialogOpen = false;
  // Counts the already-sent popups begun: a name answering for an earlier
  // one is dropped.
  int32_t alreadySentRound = 0;
  // The rollers the donor and requester rows scroll with.
  engine::Ref<Roller> donorRoller;
  engine::Ref<Roller> requesterRoller;
  // The recipients of a send or ask none of whom needed the popup, joined
  // with '|' after each.
  static inline engine::Event<const std::string&> itemWasSend;
  SocialRequestKind pendingRequestKind = SocialRequestKind::Send;
  SocialGiftKind pendingGiftKind = SocialGiftKind::Fuel;
  bool pendingOwnerFlag = false;
  std::optional<std::string> pendingRecipients;
  std::optional<std::string> pendingExcluded;

  // Key codes. A friend asking for one: the question now, or postponed.
  void CreatePopupAskForKeyCode(const std::string& requestId, const std::string& friendId);
  void AskNotNow(const std::string& friendId);
  void AskResend(const std::string& friendId);
  void DeleteAskUserId(const std::string& friendId);
  // The postponed questions again, once per run.
  void CheckAskPopups();
  bool HasPendingKeyCodesRequests() const;
  void InitFreeCarIndicator();
  // Keys newly in receivedKeys are stored, and announced unless the free
  // car is claimed already.
  void UpdateSavedKeyCodes();
  void CreatePopupNewKeyReceived(const std::string& friendId);
  // Offers the free car once three keys are stored; otherwise looks again
  // in 5 s.
  void CheckFreeCar();
  void TryShowPromotionWindow();
  // The menu's main screen has finished showing: the first time in a run,
  // the postponed questions and the first free-car check.
  void MainScreenShown();
  bool mainScreenShown = false;
  // The key promotion's window, asked to show and play its key.
  static inline engine::Event<> promotionWindowAsked;
  // Once, at start-up: the two events above forget their listeners at reset.
  static void ClearEventsOnReset();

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
  void PayShare(const Share& share);
  // The post for fuel's stored time is put back as it was before the post.
  void RestoreTweetTime();
  // The stored text before the running post for fuel; none when none runs.
  std::optional<std::string> tweetTimeBefore;

  std::array<bool, 2> loggedIn{};
  std::vector<engine::Subscription> subscriptions;
};
