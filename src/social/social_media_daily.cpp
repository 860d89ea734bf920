// The gifting day, its task of three friends, and the badges.

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "core/device/device.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "player/i_tutorial.h"
#include "player/player_data.h"
#include "race/career/race_manager.h"
#include "social/social_media.h"

namespace {

using platform::LocalClock;
using engine::Preferences;

// With no tutorial object there is nothing left to finish, so the badges are not held back.
bool TutorialDone() {
  const ITutorial* tutorial = ITutorial::Current();
  return !tutorial || tutorial->IsDone();
}

// The local day number of a stored day-start value.
int64_t DayOf(int64_t secondsSince1970) {
  const int64_t ticks = SocialMedia::ToDateTimeFromEpoch(secondsSince1970);
  // The stored value can be any number, so its ticks are held to the calendar's range: one far
  // before 1970 gives day 0 rather than a negative day.
  return std::clamp<int64_t>(ticks, 0, LocalClock::kMaxTicks) / LocalClock::kTicksPerDay;
}

}  // namespace

int64_t SocialMedia::ToDateTimeFromEpoch(int64_t seconds) {
  // Clamping the seconds before the multiplication keeps the product from overflowing. The lower
  // end can still come out below zero ticks, which DayOf cuts off.
  constexpr int64_t limit = (LocalClock::kMaxTicks - LocalClock::kTicksAt1970) / LocalClock::kTicksPerSecond;
  return LocalClock::kTicksAt1970 + std::clamp<int64_t>(seconds, -limit, limit) * LocalClock::kTicksPerSecond;
}

void SocialMedia::InitDaily() {
  // Whole seconds cut, not rounded: half a second before midnight must not
  // store the next day, whose own reset would then never come.
  const int64_t sinceEpoch = LocalClock::LocalTicks() - LocalClock::kTicksAt1970;
  // C++ division cuts toward zero, so times before 1970 need the second branch to round down: with
  // T ticks per second, one tick before 1970 gives -((T - 1 + 1) / T) = -1.
  const int64_t now = sinceEpoch >= 0 ? sinceEpoch / LocalClock::kTicksPerSecond
                                      : -((LocalClock::kTicksPerSecond - 1 - sinceEpoch) / LocalClock::kTicksPerSecond);
  const std::string stored = Preferences::GetString(kLastDailyEpochKey, "");
  if (stored.empty()) {
    Preferences::SetString(kLastDailyEpochKey, std::to_string(now));
    Preferences::Save();
    return;
  }
  // Text that is no number counts as 0, the first day of 1970, so on any later date the reset
  // below runs and replaces it with a usable value.
  const std::optional<int64_t> parsed = StringExtensions::ParseWhole<int64_t>(stored);
  if (!parsed) Debug::LogWarning("[SocialMedia] the stored gifting day is no number; a new day starts");
  // Only a later date: a clock set back must not pay the day's cash again.
  if (LocalClock::LocalTicks() / LocalClock::kTicksPerDay <= DayOf(parsed.value_or(0))) return;
  // Fired before the values below are reset: a listener that reads the store during the call gets
  // the old day's count and state.
  DailyReactivated.Fire();
  Preferences::SetInt(kDailySendersKey, 0);
  Preferences::SetInt(kDailyStateKey, 0);
  Preferences::SetString(kExcludedSendKey, "");
  Preferences::SetString(kExcludedAskKey, "");
  Preferences::SetString(kLastDailyEpochKey, std::to_string(now));
  Preferences::Save();
}

void SocialMedia::DailySenderAdd() {
  dailySenders = Preferences::GetInt(kDailySendersKey, 0) + 1;
  // From a count of 0 the calls store 1, then 2; the third reaches 3, pays and restarts at 0. A
  // sixth friend on the same day gets here again, but the state is 1 by then.
  if (dailySenders > 2) {
    // The state is read before the 1 is stored below; the other way round the cash would not be
    // paid.
    DailyTaskCompleted(Preferences::GetInt(kDailyStateKey, 0));
    dailySenders = 0;
    Preferences::SetInt(kDailyStateKey, 1);
  }
  Preferences::SetInt(kDailySendersKey, dailySenders);
  Preferences::Save();
}

void SocialMedia::DailyTaskCompleted(int32_t state) {
  // The tier's amount at the moment of paying, whether or not the gift
  // centre asked for it first.
  if (state == 0) PlayerData::AddCash(GetDailyCashAmount());
  // Fired for a state of 1 as well, when no cash was added.
  DailyCompleted.Fire();
}

int32_t SocialMedia::GetDailyCashAmount() {
  static constexpr int32_t cash[] = {4750, 7500, 10000, 14500, 27750};
  // The clamp keeps the index inside the table: tier 3 pays cash[2], 10000, and a tier of 0 pays
  // as tier 1.
  const int32_t tier = std::clamp(RaceManager::Instance().ClampedUnlockedTier(), 1, 5);
  dailyCashAmount = cash[tier - 1];
  return dailyCashAmount;
}

int32_t SocialMedia::SecondsUntilDayEnd() {
  const int64_t ticks = LocalClock::LocalTicks();
  // At exactly midnight the remainder is 0, so a whole day is left, not nothing. With 1.5 seconds
  // to go the result is 1.
  const int64_t left = LocalClock::kTicksPerDay - ticks % LocalClock::kTicksPerDay;
  // The upper bound is the largest float below 2^31, so the cast to int32_t stays defined.
  const float seconds = std::clamp(static_cast<float>(left) / LocalClock::kTicksPerSecond, 0.0f, 2147483520.0f);
  return static_cast<int32_t>(std::floor(seconds));
}

bool SocialMedia::IsNewNotificationCenterNotif() const {
  if (!Device::IsConnected() || dailyNotifCenterNotifOnce || !TutorialDone()) return false;
  // A missing state reads as 0, so today's unpaid task lights the badge even without gifts or
  // friends.
  return prevFuelCnt != 0 || prevPowerBoostCnt != 0 || donorsCnt > 0 || requestersCnt > 0 ||
         Preferences::GetInt(kDailyStateKey, 0) == 0;
}

bool SocialMedia::IsNewFreeCarNotif() const {
  // InitFreeCarIndicator sets the flag when no key question is postponed; AskNotNow clears it,
  // which brings the badge back.
  return Device::IsConnected() && !dailyFreeCarNotifOnce && TutorialDone();
}

void SocialMedia::UpdateFuelCnt() {
  // Only the count changes here; the request ids in fuelRequestIds are taken off separately.
  prevFuelCnt = std::max(0, prevFuelCnt - 1);
  Preferences::SetInt(kFuelCountKey, prevFuelCnt);
  Preferences::Save();
}

void SocialMedia::UpdatePowerBoostCount() {
  prevPowerBoostCnt = std::max(0, prevPowerBoostCnt - 1);
  Preferences::SetInt(kPowerBoostCountKey, prevPowerBoostCnt);
  Preferences::Save();
}
