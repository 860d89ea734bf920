/*
 * Keeps an upgrade's stages and its delivery, stored as an absolute end time, so the remaining
 * seconds are worked out from the game's clock at each query. Loading and saving use the same end
 * time, which lets a delivery progress between runs.
 */
#include "player/car_upgrade_status.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/device/date_time_store.h"
#include "core/debug.h"
#include "core/string_extensions.h"
#include "platform/local_clock.h"

namespace {

using platform::LocalClock;

}  // namespace

int32_t SecondsUntil(int64_t endTicks) {
  const int64_t left = endTicks - DateTimeStore::Now();
  if (left <= 0) return 0;
  // Whole division rounds down: 2.9 seconds left gives 2, and under one second gives 0, which
  // already counts as delivered.
  const int64_t seconds = left / LocalClock::kTicksPerSecond;
  return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
}

int64_t TicksAfterSeconds(int32_t seconds) {
  const int64_t now = DateTimeStore::Now();
  if (seconds <= 0) return now;
  return std::min(now + seconds * LocalClock::kTicksPerSecond, LocalClock::kMaxTicks);
}

void CarUpgradeStatus::SetUsedLevel(int32_t level) {
  usedLevel = level;
  // Compared after the assignment, so fitting a stage other than the bought one leaves the flag as
  // it was.
  if (usedLevel == unlockedLevel) isNew = false;
}

int32_t CarUpgradeStatus::DeliverySeconds() const { return SecondsUntil(deliveryEndTime); }

void CarUpgradeStatus::SetDeliverySeconds(int32_t seconds) { deliveryEndTime = TicksAfterSeconds(seconds); }

void CarUpgradeStatus::SetDelivery(int32_t deliveryDelay) {
  // Added in 64 bits, since two large 32-bit values could overflow. A 60-second delay with 30
  // seconds left gives 90; a negative delay adds nothing.
  const int64_t total = static_cast<int64_t>(std::max(deliveryDelay, 0)) + DeliverySeconds();
  SetDeliverySeconds(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
}

bool CarUpgradeStatus::Load(std::string_view text) {
  if (TryLoad(text)) return true;
  Debug::LogError("CarUpgradeStatus: '" + std::string(text) + "' is not a bought stage, a fitted stage and a time");
  return false;
}

bool CarUpgradeStatus::TryLoad(std::string_view text) {
  const size_t first = text.find('.');
  // Without a first dot this stays npos too, so the parts remain unparsed and the text is rejected
  // below.
  const size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
  std::optional<int32_t> unlocked;
  std::optional<int32_t> used;
  std::optional<int64_t> ticks;
  if (second != std::string_view::npos) {
    unlocked = StringExtensions::ParseWhole<int32_t>(text.substr(0, first));
    used = StringExtensions::ParseWhole<int32_t>(text.substr(first + 1, second - first - 1));
    ticks = StringExtensions::ParseWhole<int64_t>(text.substr(second + 1));
  }
  // Every check comes before the first assignment, so a rejected text changes no field.
  if (!unlocked || !used || !ticks || *ticks < 0) return false;
  // A saved stage of 7 becomes 5, and -1 becomes 0.
  unlockedLevel = std::clamp(*unlocked, 0, kMaxStage);
  usedLevel = std::clamp(*used, 0, kMaxStage);
  isNew = false;
  deliveryEndTime = std::min(*ticks, LocalClock::kMaxTicks);
  // Must follow the assignment of deliveryEndTime, which DeliverySeconds reads. Zero ticks mean no
  // delivery, so nothing is marked new.
  if (*ticks != 0 && DeliverySeconds() < 1) isNew = true;
  return true;
}

std::string& CarUpgradeStatus::AppendTo(std::string& builder) const {
  builder += std::to_string(unlockedLevel);
  builder += '.';
  builder += std::to_string(usedLevel);
  builder += '.';
  builder += DeliverySeconds() >= 1 ? std::to_string(deliveryEndTime) : "0";
  return builder;
}

std::string CarUpgradeStatus::ToSaveString() const {
  std::string text;
  return AppendTo(text);
}
