#pragma once
// The career at run time: the tiers of the game data, the highest tier the
// player may race in, three race counters, and the booking of every finished
// or forfeited race into group progress, tutorial events, achievements and
// analytics. Beating a tier's boss ladder unlocks the next tier. Saved as the
// sections "RM", "totalraces", "totalstreetraces" and "totalmodifiedraces";
// the race count also goes to the preference "TMP_PROGRESS", which the
// save's cloud copy compares, in the same write as the save once it moves.
//
// It sits with the race record it books; the tiers themselves are content.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/race_tier.h"
#include "core/race_difficulty.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class GameData;
class Race;

class RaceManager : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "RaceManager";
  static constexpr const char* kProgressSection = "RM";
  static constexpr const char* kRacesSection = "totalraces";
  static constexpr const char* kStreetRacesSection = "totalstreetraces";
  static constexpr const char* kModifiedRacesSection = "totalmodifiedraces";
  static constexpr const char* kProgressKey = "TMP_PROGRESS";
  static constexpr char SaveSeparator = ':';
  // Tiers whose unlock has a presentation on the map: 2 to 5.
  static constexpr int32_t kDemoTiers = 4;
  static constexpr int32_t kMaxTier = 5;

  // Creates the manager under the persistent anchor unless it exists, then
  // sets it up and loads it.
  static void Create();
  static RaceManager& Instance();
  // Set-up and load again on the existing manager.
  void Init();

  // Takes the game data's tiers (shared, not copied), sets each up for its
  // number, hands the first tier's daily races to the daily chain, takes the
  // difficulty thresholds.
  void Setup();
  void Load();
  void Save();
  // The "RM" text. Empty starts a new career with tier 1 open. Saved tier
  // fields past the tiers the content has are kept as they are and written
  // back, so a career is never cut by content with fewer tiers.
  void LoadFromString(std::string_view text);
  std::string GetSaveString() const;

  // Of a 1-based tier; null (logged) outside the career.
  RaceTier* GetTierData(int32_t tier);
  std::vector<RaceTier>& GetTierDatas();
  int32_t TierCount() const;
  // Of a 0-based tier index; null (logged) outside the career.
  BossRaceGroup* GetBossGroup(int32_t index);
  // Always the first tier's, whatever the tier.
  DailyRaceGroup* GetDailyRaceGroup(int32_t tier);

  int32_t UnlockedTier() const { return unlockedTier; }
  void SetUnlockedTier(int32_t value) { unlockedTier = value; }
  // Within 1 to 5: after the last boss ladder UnlockedTier is 6.
  int32_t ClampedUnlockedTier() const;
  bool IsLimitedUnlocked() const { return unlockedTier > 1; }
  bool IsModifiedUnlocked() const { return unlockedTier > 2; }
  // Unlocks that tier (also when lower than before): its presentation is
  // pending, online play fetches the unlocked tiers' rankings, the
  // promotions hear of it; saves.
  void UnlockTier(int32_t tier);

  void SetDemoForTier(int32_t tier);
  // Clears the tier's pending presentation and saves.
  void ShownDemoForTier(int32_t tier);
  std::optional<int32_t> GetLowestPendingDemoTier() const;

  // Easy when the margin (target minus simulated time) is above the tier's
  // easy time, else challenging above its challenging time, else difficult
  // above its hard time, else impossible; a margin equal to a threshold
  // falls to the harder grade.
  RaceDifficulty CalcRelativeDifficultyByTime(int32_t tier, int32_t targetTime, int32_t simTime) const;
  // "boss_" tier "_" (boss index + 1) "_" step.
  static std::string GetBossAnalyticsId(int32_t tier, int32_t bossIndex, int32_t step);
  // Of the boss race won last, in the highest unlocked tier with one.
  std::optional<std::string> GetLastBossAnalyticsId();

  // Books a race that ended: tutorial events while the tutorial runs, the
  // race count when completed, then (except for the tutorial's race) the
  // tier's groups, achievements, counters and the save.
  void RaceFinished(const Race& race, bool won, bool completed);
  void RaceForfeited(const Race& race) { RaceFinished(race, false, false); }

  int32_t TotalRacesCompleted() const { return totalRacesCompleted; }
  // Forfeits included.
  int32_t TotalStreetRacesCompleted() const { return totalStreetRacesCompleted; }
  // Limited races, forfeits included.
  int32_t TotalModifiedRacesCompleted() const { return totalModifiedRacesCompleted; }
  static std::string_view GetTag() { return "[RaceManager] "; }

  // Entry n: the unlock presentation of tier n + 2 is still to be shown.
  // Held in memory only.
  std::array<bool, kDemoTiers> pendingTierDemos{};
  // Read by the race map.
  bool debugUnlockRaces = false;
  // One group per tier, index tier - 1.
  std::vector<DifficultyThresholdGroup> difficultyThresholds{DifficultyThresholdGroup(500, 250, 0)};

 protected:
  void OnDestroy() override;

 private:
  void ReportTutorialEvents(const Race& race, bool won);
  void CarryOut(const TierBooking& booking, int32_t tier);

  static inline engine::Ref<RaceManager> instance;

  std::shared_ptr<GameData> gameData;
  int32_t unlockedTier = 0;
  int32_t totalRacesCompleted = 0;
  int32_t totalStreetRacesCompleted = 0;
  int32_t totalModifiedRacesCompleted = 0;
  // Saved tier fields the content has no tier for.
  std::vector<std::string> extraTierFields;
};
