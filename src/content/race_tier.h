#pragma once
// One tier of the career: a race group of each of the seven kinds, the
// mechanic's place on the tier's race map, and the time margins that grade
// how hard a race of the tier is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/race_groups.h"
#include "content/xml_field.h"
#include "engine/math/vector2.h"

// Margins in milliseconds (target time minus the car's simulated time) above
// which a race counts as easy, challenging and hard.
struct DifficultyThresholdGroup {
  static constexpr std::string_view xmlTypeName = "DifficultyThresholdGroup";

  DifficultyThresholdGroup() = default;
  DifficultyThresholdGroup(float easyTime, float challengingTime, float hardTime)
      : easyTime(easyTime), challengingTime(challengingTime), hardTime(hardTime) {}
  friend bool operator==(const DifficultyThresholdGroup&, const DifficultyThresholdGroup&) = default;

  float easyTime = 0;
  float challengingTime = 0;
  float hardTime = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("easyTime", self.easyTime);
    v.Element("challengingTime", self.challengingTime);
    v.Element("hardTime", self.hardTime);
  }
};

// What booking a finished race changed in a tier. The career manager
// carries out what follows from it: achievements, analytics, the next tier.
struct TierBooking {
  // The boss race won, as it stood before the ladder advanced.
  struct BossWin {
    int32_t boss = 0;
    // 1-based step inside that boss.
    int32_t step = 0;
    // The tier's first boss race won.
    bool first = false;
  };

  // False for a kind the tier has no rule for: nothing changed.
  bool booked = false;
  // Each is set only by the win that completes it.
  bool rankingCompleted = false;
  std::optional<BossWin> bossWon;
  bool bossCompleted = false;
  bool modifiedCompleted = false;
  // After a won race: the ranking, boss, modified and limited ladders are all
  // completed.
  bool allRacesCompleted = false;
};

class RaceTier {
 public:
  static constexpr std::string_view xmlTypeName = "raceTier";
  static constexpr char SaveSeparator = ':';

  // Sets up the seven groups for the tier, in field order; a repeat only
  // refreshes what the groups refresh on every call.
  void Setup(int32_t tier);
  // The seven groups in field order.
  std::vector<RaceGroupBase*> Groups();

  // Books a finished race into the group of its kind: a won ladder race
  // advances its ladder, a daily race goes to the daily service won or lost,
  // a street race changes no group. A kind without a rule here (Brand,
  // Tutorial) changes nothing and is logged.
  TierBooking RaceFinished(RaceVariant variant, bool won);
  // The player's place in the ladder of that kind counted from the top; 1
  // for a kind that is no ladder.
  int32_t GetPositionInRace(RaceVariant variant) const;
  // Every group but the master ladder, and the mechanic; the tutorial opens
  // the first tier step by step.
  void UnlockAllRaces();
  void LockAllRaces();
  // The ranking, street, boss, daily, modified or limited group; other kinds
  // change nothing.
  void UnlockRace(RaceVariant variant);

  // The tier's part of the career save: the ranking step, the street part
  // (empty), the boss step, and the modified, limited and master steps,
  // joined by ":".
  std::string GetSaveString() const;
  // Applies such a text; a shorter text leaves the later ladders as they
  // are. A step that does not read or lies outside its ladder is logged (the
  // ladder keeps what it could take) and answers false.
  bool Load(std::string_view text);

  // 1-based.
  int32_t Tier() const { return tier; }
  void SetTier(int32_t value) { tier = value; }

  InfluenceRaceGroup influenceRaceGroup;
  ZoneRaceGroup zoneRaceGroup;
  BossRaceGroup bossRaceGroup;
  // Only the first tier's is raced.
  DailyRaceGroup dailyRaceGroup;
  ModifiedRaceGroup modifiedGroup;
  LimitedRaceGroup limitedRaceGroup;
  MasterRaceGroup masterRaceGroup;
  // The tutorial opens the mechanic; not part of the document.
  bool mechanicUnlocked = true;
  engine::Vector2 mechanicPosition{-200, 100};
  float mechanicScale = 1;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("tier", self.tier);
    v.Element("influenceRaceGroup", self.influenceRaceGroup);
    v.Element("zoneRaceGroup", self.zoneRaceGroup);
    v.Element("bossRaceGroup", self.bossRaceGroup);
    v.Element("dailyRaceGroup", self.dailyRaceGroup);
    v.Element("modifiedGroup", self.modifiedGroup);
    v.Element("limitedRaceGroup", self.limitedRaceGroup);
    v.Element("masterRaceGroup", self.masterRaceGroup);
    v.Element("mechanicPosition", self.mechanicPosition);
    v.Element("mechanicScale", self.mechanicScale);
  }

 private:
  int32_t tier = 1;
};
