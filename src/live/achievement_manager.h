#pragma once
// The achievement book: 41 achievements and the counters behind them. The
// race, the career, the garage, the profile and the results report events
// here, and the book decides what each unlocks. An unlock is reported to the
// online service at once; the service's confirmation marks the entry. Both
// are written to the save as they happen ("Achievs"), so an unlock made while
// signed out is still there to report at the next sign-in, restart or not;
// the counters are written after every change ("AchievData"), and with them
// the perfect shifts and starts go to their leaderboards.
//
// The book reads outside text ("Achievs" and "AchievData" may come from the
// cloud): an entry whose id is not "1" to "41" is dropped and a missing id
// is added locked; a counter whose key is missing or not a number keeps its
// value (one log line each) and the others are read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_dictionary.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "live/achievement.h"
#include "player/i_achievement_book.h"
#include "player/i_progress_achievements.h"
#include "race/physics/i_race_achievements.h"

class AchievementManager : public engine::Behaviour,
                           public IRaceAchievements,
                           public IProgressAchievements,
                           public IAchievementBook {
 public:
  static constexpr std::string_view typeName = "AchievementManager";
  static constexpr const char* kBookSection = "Achievs";
  static constexpr const char* kDataSection = "AchievData";
  static constexpr const char* kMinutesKey = "MinutesPlayedToday";
  static constexpr const char* kDayKey = "SavedDay";
  static constexpr const char* kMonthKey = "SavedMonth";
  static constexpr int32_t kAchievementCount = 41;
  // "31": this many minutes of play counted within one calendar day.
  static constexpr int32_t kMinutesForOneMoreRace = 30;

  CALLABLE_METHODS(AchievementManager, engine::Behaviour, CountTime)

  // Made under the persistent anchor and loaded; counts the minutes of play
  // every 60 s unless "31" is unlocked.
  static void Create();
  static AchievementManager& Instance();

  // Reads both sections; a missing or empty book is set up fresh (41 locked
  // entries) and written.
  void Load();
  void Save() override;

  // Ideal-shift total and streak up by one; "3" at a total of 50, "1" at a streak of 10.
  void AddIdealShift() override;
  // Ideal-start total and streak up by one; "4" at a total of 20, "2" at a streak of 3.
  void AddIdealStart() override;
  // Perfect-race total up by one; "5" at 10, "6" at 30, "7" at 60.
  void AddPerfectRace() override;
  // Nothing in the game calls these: as it stands, a gear change or a start
  // that is not perfect does not end a streak.
  void ResetShiftStreak();
  void ResetStartStreak();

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

  // A race won: one more in the streak, and in the 24-hour window that the
  // first win of a window opens; "8" at its 3rd win, "9" from its 10th.
  void AddWonRace();
  // A race lost: the streak starts again.
  void ResetWonRaceStreak();
  // Cash spent on cars ("12" from 1 000 001) and on upgrades ("13" from
  // 500 001); each total stops at the largest 32-bit value.
  void CarCashSpent(int32_t amount);
  void UpgradeCashSpent(int32_t amount);
  // After a car joins the collection: "10" once every buyable car of a tier
  // is owned, "11" once a car of each tier 1 to 5 is.
  void CarBought();

  // One minute of play: "31" at the 30th of a calendar day.
  void CountTime();

  std::vector<std::string> UnreportedUnlocks() const override;
  void MarkReported(const std::string& id) override;

  bool IsUnlocked(std::string_view id) const;
  const Achievement* Find(std::string_view id) const;

  // The book, "1" to "41" in order.
  OrderedDictionary<std::string, Achievement> achievements;
  // The counters stop at the largest 32-bit value.
  int32_t idealShifts = 0;
  int32_t idealStarts = 0;
  int32_t idealShiftStreak = 0;
  int32_t idealStartStreak = 0;
  int32_t perfectRaceCount = 0;
  int32_t racesWonStreak = 0;
  // Local date-time ticks of the start of the current win window.
  int64_t winDayStart = 0;
  bool winDayActive = false;
  int32_t racesWonInDay = 0;
  int32_t cashSpentOnCars = 0;
  int32_t cashSpentOnUpgrades = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetUpFreshBook();
  void LoadBook(std::string_view text);
  void LoadData(std::string_view text);
  void SaveBook();
  void SaveData();
  void Unlock(std::string_view id);

  static inline engine::Ref<AchievementManager> instance;
};
