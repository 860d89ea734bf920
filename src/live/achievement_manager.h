#pragma once
// The achievements service. So far it keeps the perfect-start and
// perfect-shift counters the race reports and unlocks the achievements they
// reach; loading, saving, reporting to the online game service and the other
// achievement kinds join it with the live features.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "race/i_race_achievements.h"

class AchievementManager : public engine::Behaviour, public IRaceAchievements {
 public:
  static constexpr std::string_view typeName = "AchievementManager";

  static void Create();
  static AchievementManager& Instance();

  // Ideal-shift total and streak up by one; "3" at a total of 50, "1" at a streak of 10.
  void AddIdealShift() override;
  // Ideal-start total and streak up by one; "4" at a total of 20, "2" at a streak of 3.
  void AddIdealStart() override;

  bool IsUnlocked(std::string_view id) const;

  // Neither passes the largest 32-bit value.
  int32_t idealShiftTotal = 0;
  int32_t idealShiftStreak = 0;
  int32_t idealStartTotal = 0;
  int32_t idealStartStreak = 0;
  // In the order unlocked.
  std::vector<std::string> unlocked;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unlock(std::string_view id);

  static inline engine::Ref<AchievementManager> instance;
};
