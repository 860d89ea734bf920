#pragma once
// The achievements that the career, the profile statistics and the owned
// cars reach. The
// achievements service lives above them (live/achievement_manager.h
// implements this and registers itself when it is created); without one
// nothing is unlocked.

#include <cstdint>

#include "content/upgrade_type.h"
#include "core/registered_service.h"

class IProgressAchievements : public RegisteredService<IProgressAchievements> {
 public:
  virtual ~IProgressAchievements() = default;

  // The ranking ladder, the boss ladder, and every ladder of a tier 1 to 5.
  virtual void InfluenceRaceCompleted(int32_t tier) = 0;
  virtual void BossBattleCompleted(int32_t tier) = 0;
  virtual void AllRacesCompleted(int32_t tier) = 0;
  virtual void AllModifiedRacesWon() = 0;
  virtual void AllMasterRacesWon() = 0;
  virtual void AllDailyRacesWon() = 0;
  // The lifetime cash earned.
  virtual void CashEarned(int64_t totalCash) = 0;
  // A race won with the car of id "51".
  virtual void DivoduvuRaceWon() = 0;
  // Stage 5 of that kind bought for a car.
  virtual void MaxLevelUpgradeBought(UpgradeType type) = 0;
};
