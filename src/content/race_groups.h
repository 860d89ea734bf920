#pragma once
// The race groups of a tier, one class per race kind, and the two ladders that
// are not part of a tier.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/race_group.h"

class InfluenceRaceGroup : public ProgressableRaceGroup<InfluenceRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "InfluenceRaceGroup";
  // The map picture, with "_end" once the ladder is won.
  std::string MapPicId() const override;
  std::string_view DefaultNameId() const override { return "map_label_influence"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_influence"; }
};

// Three street races side by side, entry n of `races` being the race of rank n.
class ZoneRaceGroup : public RaceGroup<ZoneRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "ZoneRaceGroup";

  // The races of the ranks Rookie, Amateur and Pro.
  ZoneRaceGroup();

  ZoneRank Rank() const { return currentRank; }
  void SetRank(ZoneRank rank) { currentRank = rank; }
  // The race of that rank; a rank past the last race gives the last race.
  std::shared_ptr<ZoneRaceData> GetRace(ZoneRank rank) const;
  std::shared_ptr<ZoneRaceData> GetCurrentRace() const override { return GetRace(currentRank); }

  std::string_view DefaultNameId() const override { return "map_label_zone"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_zone"; }

 private:
  // The rank picked on the map; not saved.
  ZoneRank currentRank = ZoneRank::Rookie;
};

// Where the current race of a boss ladder stands inside its boss.
struct BossCompletion {
  // 0-based step inside the boss.
  int32_t currentStep = 0;
  // The races of that boss.
  int32_t totalSteps = 0;
  // The race is the last of the whole ladder.
  bool isLast = false;
  friend bool operator==(const BossCompletion&, const BossCompletion&) = default;
};

// A ladder of nine races cut into four bosses of 2, 2, 2 and 3 races.
class BossRaceGroup : public RaceGroup<BossRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "BossRaceGroup";
  static constexpr int32_t bossCount = 4;
  static constexpr std::array<int32_t, bossCount> bossStepCounts = {2, 2, 2, 3};
  // Races up to and including each boss.
  static constexpr std::array<int32_t, bossCount> bossStepTotals = {2, 4, 6, 9};

  BossRaceGroup() { mapPosition = {0, 0}; }

  int32_t MaxStep() const { return static_cast<int32_t>(races.size()); }
  // Boss races won in the whole ladder.
  int32_t CurrentTotalStep() const { return currentTotalStep; }
  void SetCurrentTotalStep(int32_t value) { currentTotalStep = value; }

  std::shared_ptr<BossRaceData> GetCurrentRace() const override;
  bool Advance();
  bool IsCompleted() const { return currentTotalStep >= MaxStep(); }
  bool CanRace() const override { return races.size() >= 2 && isUnlocked && !IsCompleted(); }

  // The boss of the current step (3 once completed), and of the race won last.
  int32_t CurrentBoss() const { return BossOfStep(currentTotalStep); }
  int32_t LastBoss() const { return BossOfStep(std::max(currentTotalStep - 1, 0)); }
  BossCompletion GetCurrentBossCompletion() const;
  // For the race won last; meaningful once one is won.
  BossCompletion GetLastBossCompletion() const;
  // The catalogue car of the opponent of the boss's last race; none (logged)
  // for a boss index or race that has none.
  std::optional<std::string> CarIdFromBoss(int32_t boss) const;

  // The current race's own picture when it has one.
  std::string MapPicId() const override;
  // The last race's own picture when it has one.
  std::string MainBossMapPicId() const;

  // Once the base set-up; on every call the pictures of the four bosses again.
  // A ladder shorter than nine races is logged and leaves the missing bosses'
  // pictures empty.
  void Setup(int32_t tier) override;
  std::string GetSaveString() const override { return std::to_string(currentTotalStep); }
  bool LoadFromString(std::string_view text) override;
  void SetDebugAlmostWon() { currentTotalStep = MaxStep() - 1; }

  std::string_view DefaultNameId() const override { return "map_label_boss"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_boss"; }

  // The picture of each boss: the override of its last race; set by Setup.
  std::array<std::string, bossCount> bossPicIds;

 private:
  static int32_t BossOfStep(int32_t step);
  static int32_t StepsBefore(int32_t boss) { return boss == 0 ? 0 : bossStepTotals[static_cast<size_t>(boss - 1)]; }

  int32_t currentTotalStep = 0;
};

// The daily chain, one race per day; its progress belongs to the daily service.
class DailyRaceGroup : public RaceGroup<DailyRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "DailyRaceGroup";

  DailyRaceGroup() { mapPosition = {-200, -50}; }

  // The number of days the service holds; 0 without a service.
  int32_t MaxStep() const;
  // The day of the chain; 0 without a service.
  int32_t CurrentStep() const;
  // The service's race of the day; null (logged) without a service.
  std::shared_ptr<DailyRaceData> GetCurrentRace() const override;
  bool CanRace() const override;
  void RaceFinished(bool won);

  std::string_view DefaultNameId() const override { return "map_label_daily"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_daily"; }
};

class ModifiedRaceGroup : public ProgressableRaceGroup<ModifiedRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "ModifiedRaceGroup";
  std::string_view DefaultNameId() const override { return "map_label_restriction"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_restriction"; }
};

class LimitedRaceGroup : public ProgressableRaceGroup<LimitedRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "LimitedRaceGroup";
  std::string MapPicId() const override { return mapPicId.value_or(""); }
  std::string_view DefaultNameId() const override { return "map_label_limited"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_limited"; }
};

class MasterRaceGroup : public ProgressableRaceGroup<MasterRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "MasterRaceGroup";
  std::string_view DefaultNameId() const override { return "map_label_master"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_master"; }
};

class RestrictionRaceGroup : public ProgressableRaceGroup<RestrictionRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "RestrictionRaceGroup";
  std::string_view DefaultNameId() const override { return "map_label_restriction"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_restriction"; }
};

class BrandRaceGroup : public ProgressableRaceGroup<BrandRaceData> {
 public:
  static constexpr std::string_view xmlTypeName = "BrandRaceGroup";
  std::string MapPicId() const override { return mapPicId.value_or(""); }
  std::string_view DefaultNameId() const override { return "map_label_brand"; }
  std::string_view DefaultDescriptionId() const override { return "map_desc_brand"; }
};
