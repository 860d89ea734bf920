#pragma once
// One tier of the career: a race group of each of the seven kinds, the
// mechanic's place on the tier's race map, and the time margins that grade
// how hard a race of the tier is.

#include <cstdint>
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

class RaceTier {
 public:
  static constexpr std::string_view xmlTypeName = "raceTier";

  // Sets up the seven groups for the tier, in field order; a repeat only
  // refreshes what the groups refresh on every call.
  void Setup(int32_t tier);
  // The seven groups in field order.
  std::vector<RaceGroupBase*> Groups();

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
