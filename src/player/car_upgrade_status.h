#pragma once
// One upgrade kind of one owned car: the stage bought, the stage fitted, and
// the delivery of a bought stage that is on its way. A delivery end is a
// date-time of the game's clock (DateTimeStore), which every countdown reads
// too.
//
// Saved text: bought stage, ".", fitted stage, ".", the delivery end as ticks
// while a second or more of it is left, else 0 ("2.1.638500000000000000").

#include <cstdint>
#include <string>
#include <string_view>

#include "core/appendable.h"

class CarUpgradeStatus : public IAppendable {
 public:
  static constexpr int32_t kMaxStage = 5;

  int32_t UnlockedLevel() const { return unlockedLevel; }
  void SetUnlockedLevel(int32_t level) { unlockedLevel = level; }
  int32_t UsedLevel() const { return usedLevel; }
  // Fitting the bought stage clears isNew.
  void SetUsedLevel(int32_t level);

  // Whole seconds left of the delivery (rounded down), 0 when none runs.
  int32_t DeliverySeconds() const;
  // The delivery ends that many seconds from now; 0 or less ends it now.
  void SetDeliverySeconds(int32_t seconds);
  bool IsBeingDelivered() const { return DeliverySeconds() > 0; }
  // A new delivery of `deliveryDelay` seconds, after what is left of the
  // running one.
  void SetDelivery(int32_t deliveryDelay);

  // Reads the saved text; a stage outside 0..5 is taken at the nearest end.
  // A delivery found ended marks the bought stage new (it arrived while the
  // game was not running). False, logged, for a text that is not three
  // numbers; the status then keeps what it had.
  bool Load(std::string_view text);
  // The same without the log line, for readers that report a whole record.
  bool TryLoad(std::string_view text);
  std::string& AppendTo(std::string& builder) const override;
  std::string ToSaveString() const;

  int32_t unlockedLevel = 0;
  int32_t usedLevel = 0;
  // A bought stage arrived while the game was not running and is not fitted.
  bool isNew = false;
  // Date-time ticks of the game's clock; 0 when no delivery ever ran.
  int64_t deliveryEndTime = 0;
};

// Seconds from the game's clock now to a delivery end, rounded down and kept
// within 0 and the largest 32-bit value; and the end that many seconds on.
int32_t SecondsUntil(int64_t endTicks);
int64_t TicksAfterSeconds(int32_t seconds);
