#pragma once
// The achievements service. So far it keeps the perfect-start and
// perfect-shift counters the race reports, and unlocks the achievements they
// and the career and profile reach; loading, saving, reporting to the online
// game service and the other achievement kinds join it with the live
// features.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "player/i_progress_achievements.h"
#include "race/physics/i_race_achievements.h"

class AchievementManager : public engine::Behaviour, public IRaceAchievements, public IProgressAchievements {
 public:
  static constexpr std::string_view typeName = "AchievementManager";

  static void Create();
  static AchievementManager& Instance();

  // Ideal-shift total and streak up by one; "3" at a total of 50, "1" at a streak of 10.
  void AddIdealShift() override;
  // Ideal-start total and streak up by one; "4" at a total of 20, "2" at a streak of 3.
  void AddIdealStart() override;
  // Perfect-race total up by one; "5" at 10, "6" at 30, "7" at 60.
  void AddPerfectRace() override;

  // The ranking ladder of tier 1 to 5: "37" to "41".
  void InfluenceRaceCompleted(int32_t tier) override;
  // The boss ladder of tier 1 to 5: "14", "16", "18", "20", "22".
  void BossBattleCompleted(int32_t tier) override;
  // Every ladder of tier 1 to 5: "15", "17", "19", "21", "23".
  void AllRacesCompleted(int32_t tier) override;
  void AllModifiedRacesWon() override { Unlock("36"); }
  void AllMasterRacesWon() override { Unlock("34"); }
  void AllDailyRacesWon() override { Unlock("35"); }
  // "32" from a lifetime 1 000 000 cash earned.
  void CashEarned(int64_t totalCash) override;
  void DivoduvuRaceWon() override { Unlock("33"); }
  // The tweaker of the kind: Engine "24", Nitro "25", Intake "26", Turbo
  // "27", Body "28", Tires "29", Gearbox "30".
  void MaxLevelUpgradeBought(UpgradeType type) override;

  // A race won: one more in the streak and in the day.
  void AddWonRace();
  // A race lost: the streak starts again.
  void ResetWonRaceStreak() { wonRaceStreak = 0; }
  // Cash spent on cars ("12" above 1 000 000) and on upgrades ("13" above
  // 500 000); each total stops at the largest 32-bit value.
  void CarCashSpent(int32_t amount);
  // After a car joins the collection: "10" once every buyable car of a tier
  // is owned, "11" once a car of each tier 1 to 5 is.
  void CarBought();
  void UpgradeCashSpent(int32_t amount);

  bool IsUnlocked(std::string_view id) const;

  // Neither passes the largest 32-bit value.
  int32_t idealShiftTotal = 0;
  int32_t idealShiftStreak = 0;
  int32_t idealStartTotal = 0;
  int32_t idealStartStreak = 0;
  int32_t perfectRaceTotal = 0;
  int32_t wonRaceStreak = 0;
  int32_t wonRacesToday = 0;
  int32_t carCashSpent = 0;
  int32_t upgradeCashSpent = 0;
  // In the order unlocked.
  std::vector<std::string> unlocked;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Unlock(std::string_view id);

  static inline engine::Ref<AchievementManager> instance;
};
