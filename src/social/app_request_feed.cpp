/*
 * Turns the network's answer into a list of AppRequest values. Read takes each entry of the "data"
 * array through the same checks in order: id, data text, sender, creation time. The first check
 * that fails logs its reason and the loop goes on with the next entry. ParseData and
 * ParseCreatedTime answer nullopt for text they do not accept, so a bad entry does not cost the
 * others their place. Nothing is kept between calls.
 */
#include "social/app_request_feed.h"

#include <array>
#include <utility>

#include "core/debug.h"
#include "platform/local_clock.h"
#include "social/bar_list.h"

namespace AppRequestFeed {
namespace {

using platform::GraphObject;
using platform::LocalClock;

constexpr const char* kTag = "[SocialMediaRewardChecker] ";

// The object, key and string tests come before the read, so an entry that is a number or a list,
// or an id sent as a number, gives nullopt.
std::optional<std::string> Text(const GraphObject& object, const char* key) {
  if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
  return object[key].get<std::string>();
}

// Exactly `count` digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  // The length is tested first so the loop stays inside the text. Callers ask for at most four
  // digits, so the value cannot overflow.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, because it indexes the table.
int DaysIn(int year, int month) {
  static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : days[static_cast<size_t>(month - 1)];
}

void Skip(const char* why) { Debug::LogWarning(std::string(kTag) + "a request was skipped: " + why); }

}  // namespace

std::optional<int64_t> ParseCreatedTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The month is tested before DaysIn is called, and || stops at the first failure, so DaysIn
  // never sees a month outside its table.
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysIn(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 59)
    return std::nullopt;
  int64_t offset = 0;
  const std::string_view zone = text.substr(19);
  if (zone == "Z" || zone.empty()) {
    offset = 0;
  } else if ((zone[0] == '+' || zone[0] == '-') && (zone.size() == 5 || (zone.size() == 6 && zone[3] == ':'))) {
    const auto zoneHours = Digits(zone, 1, 2);
    // The minutes start at 3 in "+0530" and at 4 in "+05:30".
    const auto zoneMinutes = Digits(zone, zone.size() == 5 ? 3 : 4, 2);
    if (!zoneHours || !zoneMinutes || *zoneHours > 14 || *zoneMinutes > 59) return std::nullopt;
    // The offset is how far the written time is ahead of UTC, so it is subtracted below: 10:00 at
    // +02:00 becomes 08:00.
    offset = (*zoneHours * LocalClock::kTicksPerHour + *zoneMinutes * LocalClock::kTicksPerMinute) *
             (zone[0] == '-' ? -1 : 1);
  } else {
    return std::nullopt;
  }
  const int64_t ticks = LocalClock::TicksFromDate(*year, *month, *day, *hour, *minute, *second) - offset;
  // The offset can move a date near either end of the calendar out of the tick range, so the range
  // is tested after it is applied.
  if (ticks < 0 || ticks > LocalClock::kMaxTicks) return std::nullopt;
  return ticks;
}

std::optional<std::pair<SocialRequestKind, SocialGiftKind>> ParseData(std::string_view data) {
  // The text is cut at the first bar only, so "SEND|FUEL|X" leaves "FUEL|X" as the gift, which
  // matches none.
  const size_t bar = data.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const std::string_view kind = data.substr(0, bar);
  const std::string_view gift = data.substr(bar + 1);
  std::pair<SocialRequestKind, SocialGiftKind> parsed;
  if (kind == "SEND")
    parsed.first = SocialRequestKind::Send;
  else if (kind == "ASK")
    parsed.first = SocialRequestKind::AskFor;
  else
    return std::nullopt;
  if (gift == "FUEL")
    parsed.second = SocialGiftKind::Fuel;
  else if (gift == "PB")
    parsed.second = SocialGiftKind::PowerBoost;
  else if (gift == "KC")
    parsed.second = SocialGiftKind::RewardKeyCode;
  else
    return std::nullopt;
  return parsed;
}

std::vector<AppRequest> Read(const GraphObject& answer, std::string_view playerId, int64_t zoneOffsetTicks) {
  std::vector<AppRequest> requests;
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) {
    // An object without "data" is read as an empty list with no log line; an answer of another
    // type, or "data" that is no array, logs one.
    if (!answer.is_object() || answer.contains("data")) Skip("the answer holds no list");
    return requests;
  }
  for (const GraphObject& entry : answer["data"]) {
    const std::optional<std::string> id = Text(entry, "id");
    if (!id || !SocialId::IsValid(*id)) {
      Skip("no valid id");
      continue;
    }
    const std::optional<std::string> data = Text(entry, "data");
    const auto kinds = data ? ParseData(*data) : std::nullopt;
    if (!kinds) {
      Skip("its data is none of the game's");
      continue;
    }
    const std::optional<std::string> from = entry.is_object() && entry.contains("from") ? Text(entry["from"], "id")
                                                                                        : std::nullopt;
    if (!from || !SocialId::IsValid(*from) || *from == playerId) {
      Skip("no valid sender");
      continue;
    }
    const std::optional<std::string> createdText = Text(entry, "created_time");
    const std::optional<int64_t> created = createdText ? ParseCreatedTime(*createdText) : std::nullopt;
    if (!created) {
      Skip("its time does not parse");
      continue;
    }
    const int64_t local = *created + zoneOffsetTicks;
    // The shift to local time can leave the range again even when the UTC time was inside it.
    if (local < 0 || local > LocalClock::kMaxTicks) {
      Skip("its time does not parse");
      continue;
    }
    requests.push_back({*id, kinds->first, kinds->second, *from, local});
  }
  return requests;
}

}  // namespace AppRequestFeed
