#pragma once
// A car's or a tier's best quarter-mile and half-mile times in whole
// milliseconds, 0 meaning no time yet. Saved as quarter time, ":", half time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/race_variant.h"

class BestTimePair {
 public:
  static constexpr char SaveSeparator = ':';

  BestTimePair() = default;
  BestTimePair(int32_t bestQuarterTime, int32_t bestHalfTime)
      : bestQuarterTime(bestQuarterTime), bestHalfTime(bestHalfTime) {}

  // Empty text is an empty pair. Text that is not two decimal times joined by
  // ":" gives none, logged.
  static std::optional<BestTimePair> Parse(std::string_view text);
  // The same without the log line, for readers that report a whole record.
  static std::optional<BestTimePair> TryParse(std::string_view text);

  int32_t BestQuarterTime() const { return bestQuarterTime; }
  int32_t BestHalfTime() const { return bestHalfTime; }
  bool HasBestQuarterTime() const { return bestQuarterTime > 0; }
  bool HasBestHalfTime() const { return bestHalfTime > 0; }

  // Stores the time when the pair has none for that distance yet or the time
  // is lower; true when it did. A time of 1 ms or less is never stored: 0 is
  // no time, and a forfeit or a run that did not finish reads 0 or 1 ms.
  bool TrySetBest(RaceDistance distance, int32_t timeMillis);

  // The shortest time that counts as a finish.
  static constexpr int32_t kShortestFinishMillis = 2;

  std::string ToSaveString() const;
  friend bool operator==(const BestTimePair&, const BestTimePair&) = default;

 private:
  int32_t bestQuarterTime = 0;
  int32_t bestHalfTime = 0;
};
