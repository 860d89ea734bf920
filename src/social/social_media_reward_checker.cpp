/*
 * Polls the player's requests and turns them into the donor, requester and gift lists that
 * SocialMedia holds. With a session and a connection, CheckRewards leads through Ask and Answered
 * to HandleRequests, which drops surplus gifts, sorts the rest and stores the result. Without
 * them, Rebuild fills the lists from the preferences. The lists live in SocialMedia and grow from
 * poll to poll without duplicates, while the fuel and boost counts start from zero with each
 * answer. Sort, Store and Rebuild need a living SocialMedia, which their callers check first.
 */
#include "social/social_media_reward_checker.h"

#include <algorithm>
#include <map>

#include "core/behaviour_extensions.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/device/device.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/world/resettable_static.h"
#include "platform/local_clock.h"
#include "social/bar_list.h"
#include "social/key_promotion.h"
#include "social/social_media.h"
#include "social/social_media_deleter.h"

namespace {

using engine::Preferences;
using platform::LocalClock;

constexpr const char* kTag = "[SocialMediaRewardChecker] ";

struct State {
  engine::Ref<SocialMediaRewardChecker> instance;
};

State& S() { return engine::ResettableStatic<SocialMediaRewardChecker, State>(); }

void AddOnce(std::vector<std::string>& ids, const std::string& id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A missing, unreadable or out-of-range time gives no value, and KeepOneGiftADay then treats the
// friend as one without an earlier gift.
std::optional<int64_t> LastGift(const std::string& friendId) {
  const std::string stored =
      Preferences::GetString(std::string(SocialMediaRewardChecker::kLastGiftPrefix) + friendId, "");
  if (stored.empty()) return std::nullopt;
  const std::optional<int64_t> ticks = StringExtensions::ParseWhole<int64_t>(stored);
  if (!ticks || *ticks < 0 || *ticks > LocalClock::kMaxTicks) return std::nullopt;
  return ticks;
}

// Used gifts whose deletion is under way or failed are gone for the player.
bool BeingDeleted(const std::string& requestId) {
  return Holds(SocialMediaDeleter::requestIdsToDelete(), requestId) ||
         BarList::Contains(Preferences::GetString(SocialMediaDeleter::kRequestsToDeleteKey, ""), requestId);
}

// Adds to what is in memory instead of replacing it, and skips stored parts that are not valid
// ids.
void AddFromStore(std::vector<std::string>& ids, const char* key) {
  for (const std::string& id : BarList::Split(Preferences::GetString(key, "")))
    if (SocialId::IsValid(id)) AddOnce(ids, id);
}

}  // namespace

void SocialMediaRewardChecker::Init(engine::Transform* parent) {
  // While the first instance lives, a further Init does nothing, so there is one poller.
  if (S().instance) return;
  S().instance = CreationHelper::SpawnScriptInstance<SocialMediaRewardChecker>(parent);
}

SocialMediaRewardChecker* SocialMediaRewardChecker::instance() { return S().instance.Get(); }

void SocialMediaRewardChecker::StartCheck() { CheckRewards(); }

// Compares calendar dates, not spans: 23:59 and 00:01 are two minutes apart yet different days.
// Negative ticks are raised to 0 before the conversion.
bool SocialMediaRewardChecker::IsSameDay(int64_t a, int64_t b) {
  return LocalClock::DateFromTicks(std::max<int64_t>(a, 0)) == LocalClock::DateFromTicks(std::max<int64_t>(b, 0));
}

void SocialMediaRewardChecker::CheckRewards() {
  // The next run is scheduled before the early return below; otherwise one poll without
  // SocialMedia would end the polling.
  BehaviourExtensions::Invoke(*this, METHOD_NAME(SocialMediaRewardChecker, CheckRewards), kPollSeconds);
  SocialMedia* social = SocialMedia::Instance();
  if (!social) return;
  if (social->IsFbSessionValid() && Device::IsConnected())
    Ask();
  else
    Rebuild();
  // The previous answer's counts: more gifts than the screens show bring
  // the gift centre's badge back.
  if (social->prevFuelCnt < social->donorFuelCnt || social->prevPowerBoostCnt < social->donorPbCnt)
    social->dailyNotifCenterNotifOnce = false;
}

// Fetches the requests, after learning the player's id if it is still unknown. The id is kept, so
// later polls skip the profile; if the profile fails, it stays empty and the next poll tries
// again.
void SocialMediaRewardChecker::Ask() {
  platform::SocialNetworkClient& client = platform::SocialNetworkClient::Current();
  engine::Ref<SocialMediaRewardChecker> self(this);
  auto fetch = [self] {
    platform::SocialNetworkClient::Current().GraphRequest(
        kRequestsPath, platform::GraphVerb::Get, {},
        [self](const std::string& error, const platform::GraphObject& answer) {
          if (self) self->Answered(error, answer);
        });
  };
  if (!playerId.empty()) {
    fetch();
    return;
  }
  // Whose requests these are comes first: the player's own are no gifts.
  client.GetProfile([self, fetch](const std::optional<platform::SocialError>& error,
                                  const std::optional<platform::SocialProfile>& profile) {
    if (!self || error || !profile || !SocialId::IsValid(profile->id)) return;
    self->playerId = profile->id;
    fetch();
  });
}

void SocialMediaRewardChecker::Answered(const std::string& error, const platform::GraphObject& answer) {
  // A failed answer leaves lists, counts and preferences untouched.
  if (!error.empty()) {
    Debug::Log(std::string(kTag) + "the requests did not come; the next poll asks again");
    return;
  }
  HandleRequests(AppRequestFeed::Read(answer, playerId, LocalClock::ZoneOffsetTicks()));
}

void SocialMediaRewardChecker::HandleRequests(const std::vector<AppRequest>& all) {
  // The answer may come after SocialMedia is gone, and Sort and Store use its instance without a
  // test of their own.
  if (!SocialMedia::Instance()) return;
  std::vector<AppRequest> requests;
  for (const AppRequest& request : all)
    if (!BeingDeleted(request.id)) requests.push_back(request);
  // The next poll sees the cleaned list.
  if (KeepOneGiftADay(requests)) return;
  int32_t fuel = 0;
  int32_t powerBoosts = 0;
  Sort(requests, fuel, powerBoosts);
  Store(fuel, powerBoosts);
}

// Lets each friend give one fuel or boost a day, both kinds together; asks and key codes are
// passed over. It walks from the end of the list, so of two gifts on one day the one nearer the
// end stays and the other is deleted. Returns true if something was deleted.
bool SocialMediaRewardChecker::KeepOneGiftADay(const std::vector<AppRequest>& requests) {
  std::map<std::string, int64_t> kept;
  bool deleted = false;
  for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
    if (request->kind != SocialRequestKind::Send || request->gift == SocialGiftKind::RewardKeyCode) continue;
    const std::string key = std::string(kLastGiftPrefix) + request->from;
    auto found = kept.find(request->from);
    if (found != kept.end()) {
      // The map holds the last gift kept in this pass. A gift from another day is kept and becomes
      // the new mark for that friend.
      if (IsSameDay(found->second, request->created)) {
        SocialMediaDeleter::DeleteRequest(request->id, false);
        deleted = true;
        continue;
      }
      found->second = request->created;
    } else {
      const std::optional<int64_t> last = LastGift(request->from);
      // The stored time covers earlier polls. A gift still waiting comes back with its own time
      // and must stay, hence the strict comparison: with 10:00 stored, the gift of 10:00 is kept
      // and one of 15:00 on that day is deleted.
      if (last && IsSameDay(*last, request->created) && request->created > *last) {
        SocialMediaDeleter::DeleteRequest(request->id, false);
        deleted = true;
        continue;
      }
      kept[request->from] = request->created;
    }
    Preferences::SetString(key, std::to_string(request->created));
    Preferences::Save();
  }
  return deleted;
}

// Adds the requests to SocialMedia's lists and counts the gifts. Two fuel gifts from one friend
// raise fuel by two but make one donor.
void SocialMediaRewardChecker::Sort(const std::vector<AppRequest>& requests, int32_t& fuel, int32_t& powerBoosts) {
  SocialMedia& social = *SocialMedia::Instance();
  for (const AppRequest& request : requests) {
    const std::string& from = request.from;
    if (request.kind == SocialRequestKind::Send) {
      // A friend who has had both fuel and a boost in return is not listed as a donor again, nor
      // is one in the list of friends already sent to. Their gifts still count below.
      const bool returnedBoth =
          Preferences::GetInt(std::string(SocialMedia::kReturnedFuelPrefix) + from, 0) != 0 &&
          Preferences::GetInt(std::string(SocialMedia::kReturnedPowerBoostPrefix) + from, 0) != 0;
      if (request.gift != SocialGiftKind::RewardKeyCode && !Holds(social.fbDonorsIds, from) &&
          !BarList::Contains(Preferences::GetString(SocialMedia::kExcludedSendKey, ""), from) && !returnedBoth)
        social.fbDonorsIds.push_back(from);
      switch (request.gift) {
        case SocialGiftKind::Fuel:
          ++fuel;
          AddOnce(social.fuelRequestIds, request.id);
          break;
        case SocialGiftKind::PowerBoost:
          ++powerBoosts;
          AddOnce(social.powerBoostsRequestIds, request.id);
          break;
        case SocialGiftKind::RewardKeyCode:
          // The first key from a friend is kept while the reward is not owned, and a second from
          // the same friend changes nothing. Once the reward is owned, the request is deleted.
          if (!Holds(social.receivedKeys, from) && !KeyPromotion::CheckIfRewardAlreadyOwned()) {
            social.receivedKeys.push_back(from);
            social.dailyFreeCarNotifOnce = false;
          } else if (KeyPromotion::CheckIfRewardAlreadyOwned()) {
            SocialMediaDeleter::DeleteRequest(request.id, true);
          }
          break;
      }
      continue;
    }
    if (request.gift != SocialGiftKind::RewardKeyCode && !Holds(social.fbRequesterIds, from)) {
      // A new requester of fuel or a boost: the gift centre has news.
      social.dailyNotifCenterNotifOnce = false;
      social.fbRequesterIds.push_back(from);
    }
    switch (request.gift) {
      case SocialGiftKind::RewardKeyCode:
        // A friend who was already sent a key has the ask deleted; for others the player is asked
        // in a popup.
        if (BarList::Contains(Preferences::GetString(SocialMedia::kExcludedSendKeyCodeKey, ""), from))
          SocialMediaDeleter::DeleteRequest(request.id, true);
        else
          social.CreatePopupAskForKeyCode(request.id, from);
        break;
      case SocialGiftKind::Fuel:
        // Asks are kept by friend, not by request id as gifts are, so two asks from one friend
        // count once.
        AddOnce(social.fuelAskIds, from);
        break;
      case SocialGiftKind::PowerBoost:
        AddOnce(social.powerBoostsAskIds, from);
        break;
    }
  }
}

// Writes the sorted state to the preferences, from which Rebuild can restore the gift and ask
// lists when there is no connection.
void SocialMediaRewardChecker::Store(int32_t fuel, int32_t powerBoosts) {
  SocialMedia& social = *SocialMedia::Instance();
  social.donorFuelCnt = fuel;
  social.donorPbCnt = powerBoosts;
  Preferences::SetString(SocialMedia::kFuelIdsKey, BarList::Join(social.fuelRequestIds));
  Preferences::SetString(SocialMedia::kPowerBoostIdsKey, BarList::Join(social.powerBoostsRequestIds));
  Preferences::SetString(SocialMedia::kFuelAskIdsKey, BarList::Join(social.fuelAskIds));
  Preferences::SetString(SocialMedia::kPowerBoostAskIdsKey, BarList::Join(social.powerBoostsAskIds));
  social.UpdateSavedKeyCodes();
  // Merges into the stored donors, so ids from earlier sessions stay. The requesters below are
  // treated alike.
  std::string donors = Preferences::GetString(SocialMedia::kDonorsKey, "");
  for (const std::string& id : social.fbDonorsIds) donors = BarList::Add(donors, id);
  Preferences::SetString(SocialMedia::kDonorsKey, donors);
  std::string requesters = Preferences::GetString(SocialMedia::kRequestersKey, "");
  for (const std::string& id : social.fbRequesterIds) requesters = BarList::Add(requesters, id);
  Preferences::SetString(SocialMedia::kRequestersKey, requesters);
  // The old counts must be read before they are overwritten below. With 2 stored and 3 gifts now,
  // prevFuelCnt is 2 and donorFuelCnt 3, and CheckRewards sees the rise; in the other order both
  // would be 3.
  social.prevFuelCnt = Preferences::GetInt(SocialMedia::kFuelCountKey, 0);
  social.prevPowerBoostCnt = Preferences::GetInt(SocialMedia::kPowerBoostCountKey, 0);
  social.donorsCnt = static_cast<int32_t>(social.fbDonorsIds.size());
  social.requestersCnt = static_cast<int32_t>(social.fbRequesterIds.size());
  Preferences::SetInt(SocialMedia::kFuelCountKey, fuel);
  Preferences::SetInt(SocialMedia::kPowerBoostCountKey, powerBoosts);
  Preferences::SetInt(SocialMedia::kFuelAskCountKey, static_cast<int32_t>(social.fuelAskIds.size()));
  Preferences::SetInt(SocialMedia::kPowerBoostAskCountKey, static_cast<int32_t>(social.powerBoostsAskIds.size()));
  Preferences::Save();
}

// Stands in for an answer when there is no session or connection. Gift and ask ids come from the
// preferences, but donorFuelCnt and donorPbCnt keep the values of the last answer.
void SocialMediaRewardChecker::Rebuild() {
  SocialMedia& social = *SocialMedia::Instance();
  social.prevFuelCnt = Preferences::GetInt(SocialMedia::kFuelCountKey, 0);
  social.prevPowerBoostCnt = Preferences::GetInt(SocialMedia::kPowerBoostCountKey, 0);
  AddFromStore(social.fuelRequestIds, SocialMedia::kFuelIdsKey);
  AddFromStore(social.powerBoostsRequestIds, SocialMedia::kPowerBoostIdsKey);
  AddFromStore(social.fuelAskIds, SocialMedia::kFuelAskIdsKey);
  AddFromStore(social.powerBoostsAskIds, SocialMedia::kPowerBoostAskIdsKey);
  // Only the two counts go to zero; the donor and requester vectors stay, and the next Store takes
  // the counts from their sizes again.
  social.donorsCnt = 0;
  social.requestersCnt = 0;
}
