#include "player/best_time_pair.h"

#include <charconv>

#include "core/debug.h"

namespace {

std::optional<int32_t> ParseTime(std::string_view text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<BestTimePair> BestTimePair::Parse(std::string_view text) {
  if (text.empty()) return BestTimePair();
  const size_t separator = text.find(SaveSeparator);
  std::optional<int32_t> quarter;
  std::optional<int32_t> half;
  if (separator != std::string_view::npos) {
    quarter = ParseTime(text.substr(0, separator));
    half = ParseTime(text.substr(separator + 1));
  }
  if (!quarter || !half) {
    Debug::LogError("BestTimePair: '" + std::string(text) + "' is not two times joined by ':'");
    return std::nullopt;
  }
  return BestTimePair(*quarter, *half);
}

bool BestTimePair::TrySetBest(RaceDistance distance, int32_t timeMillis) {
  if (timeMillis <= 0) return false;
  int32_t* best = nullptr;
  if (distance == RaceDistance::Quarter) best = &bestQuarterTime;
  if (distance == RaceDistance::Half) best = &bestHalfTime;
  if (!best) return false;
  if (*best >= 1 && timeMillis >= *best) return false;
  *best = timeMillis;
  return true;
}

std::string BestTimePair::ToSaveString() const {
  return std::to_string(bestQuarterTime) + SaveSeparator + std::to_string(bestHalfTime);
}
