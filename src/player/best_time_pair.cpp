/*
 * Converts a pair of times to and from its saved text, and replaces a stored time only with a
 * better one. Parse adds a log line to the result of TryParse.
 */
#include "player/best_time_pair.h"

#include <charconv>

#include "core/debug.h"

namespace {

std::optional<int32_t> ParseTime(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end check rejects "123x"; an
  // out-of-range number sets the error code.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<BestTimePair> BestTimePair::TryParse(std::string_view text) {
  if (text.empty()) return BestTimePair();
  // Splits at the first separator; "1:2:3" fails because "2:3" is not a whole number.
  const size_t separator = text.find(SaveSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  const std::optional<int32_t> quarter = ParseTime(text.substr(0, separator));
  const std::optional<int32_t> half = ParseTime(text.substr(separator + 1));
  if (!quarter || !half) return std::nullopt;
  return BestTimePair(*quarter, *half);
}

std::optional<BestTimePair> BestTimePair::Parse(std::string_view text) {
  std::optional<BestTimePair> pair = TryParse(text);
  if (!pair) Debug::LogError("BestTimePair: '" + std::string(text) + "' is not two times joined by ':'");
  return pair;
}

bool BestTimePair::TrySetBest(RaceDistance distance, int32_t timeMillis) {
  if (timeMillis < kShortestFinishMillis) return false;
  int32_t* best = nullptr;
  if (distance == RaceDistance::Quarter) best = &bestQuarterTime;
  if (distance == RaceDistance::Half) best = &bestHalfTime;
  if (!best) return false;
  // From 0, a time of 9500 is stored; another 9500 is then refused, and 9400 replaces it.
  if (*best >= 1 && timeMillis >= *best) return false;
  *best = timeMillis;
  return true;
}

std::string BestTimePair::ToSaveString() const {
  return std::to_string(bestQuarterTime) + SaveSeparator + std::to_string(bestHalfTime);
}
