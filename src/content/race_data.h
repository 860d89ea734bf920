#pragma once
// The race records of the career: one class per race kind, all derived from
// RaceData. Read from the content as the "race" entries of the race groups,
// each group giving its races' class; the tutorial and online play build
// further records at run time. Once loaded only the run-time fields (tier,
// default texts, progress) change, set by the group.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/opponent.h"
#include "content/race_variant.h"
#include "content/reward.h"
#include "content/xml_field.h"
#include "content/xml_serializer.h"

class CarParams;

class RaceData {
 public:
  static constexpr std::string_view xmlTypeName = "RaceData";

  RaceData();
  virtual ~RaceData() = default;
  RaceData(const RaceData&) = default;
  RaceData& operator=(const RaceData&) = default;

  // The record's own text id, else the group's default.
  std::string NameId() const;
  std::string DescriptionId() const;
  void SetDefaultStrings(std::string nameId, std::string descriptionId);
  int32_t Tier() const { return tier; }
  void SetTier(int32_t value) { tier = value; }

  // The opponent's rating; 0 without an opponent.
  virtual int32_t DifficultyRating() const;
  // Whether that car may enter. Base rule: its catalogue tier is allowed.
  virtual bool IsCarValid(CarParams& params) const;
  virtual std::shared_ptr<Opponent> GetOpponent() const;
  virtual std::shared_ptr<Opponent> GetOpponentForCar(const std::string& carId) const;
  virtual RaceVariant Variant() const { return RaceVariant::Influence; }
  // 5 without a tier list, else its largest tier.
  virtual int32_t GetHighestAllowedCarTier() const;

  // True without a tier list; else whether the list contains the text.
  bool IsTierAllowed(std::string_view tierText) const;
  // The opponent's time against that car when it has one, else targetTime.
  int32_t GetTargetTime(const std::string& carId) const;

  // A copy of the record with a copy of its opponent of its own.
  std::shared_ptr<RaceData> Clone() const;
  template <class T>
  std::shared_ptr<T> Clone() const {
    return std::dynamic_pointer_cast<T>(Clone());
  }
  virtual std::string ToString() const;

  RaceDistance distance = RaceDistance::Quarter;
  // Null for a race without opponent (the tutorial's solo race).
  std::shared_ptr<Opponent> opponent;
  Reward winReward;
  Reward loseReward;
  std::string nameId;
  std::string descriptionId;
  // Set by the owning group; not part of the document.
  std::optional<std::string> defaultNameId;
  std::optional<std::string> defaultDescId;
  // Car tiers allowed to enter, joined by ";"; none or empty allows every tier.
  std::optional<std::string> allowedTiers;
  int32_t fuelCost = 1;
  // Carried with the record; nothing reads it.
  std::optional<std::string> customRewards;
  int32_t idealStartCashBonus = 0;
  int32_t idealShiftCashBonus = 0;
  // The opponent's expected time in milliseconds.
  int32_t targetTime = 0;
  // Tier whose scenery the race uses instead of its own.
  std::optional<int32_t> mapTierOverride;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("distance", self.distance);
    v.Element("opponent", self.opponent);
    v.Element("winReward", self.winReward);
    v.Element("loseReward", self.loseReward);
    v.Element("nameId", self.nameId, XmlWrite::UnlessEmpty);
    v.Element("descriptionId", self.descriptionId, XmlWrite::UnlessEmpty);
    v.Element("allowedTiers", self.allowedTiers);
    v.Element("fuelCost", self.fuelCost);
    v.Element("customRewards", self.customRewards);
    v.Element("idealStartCashBonus", self.idealStartCashBonus);
    v.Element("idealShiftCashBonus", self.idealShiftCashBonus);
    v.Element("targetTime", self.targetTime);
    v.Element("mapTierOverride", self.mapTierOverride);
  }

 protected:
  virtual std::shared_ptr<RaceData> CopySelf() const { return std::make_shared<RaceData>(*this); }

 private:
  int32_t tier = 0;
};

// A race with a place in a ladder.
class ProgressableRaceData : public RaceData {
 public:
  static constexpr std::string_view xmlTypeName = "ProgressableRaceData";

  // 0 to 1, set by the owning group; not part of the document.
  float Progress() const { return progress; }
  void SetProgress(float value) { progress = value; }

  int32_t step = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    RaceData::Describe(v, self);
    v.Element("step", self.step);
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override {
    return std::make_shared<ProgressableRaceData>(*this);
  }

 private:
  float progress = 0;
};

// The ranking ladder.
class InfluenceRaceData : public ProgressableRaceData {
 public:
  static constexpr std::string_view xmlTypeName = "InfluenceRaceData";
  RaceVariant Variant() const override { return RaceVariant::Influence; }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<InfluenceRaceData>(*this); }
};

// A street race by rank against one of several opponents.
class ZoneRaceData : public RaceData {
 public:
  static constexpr std::string_view xmlTypeName = "ZoneRaceData";

  // One new empty opponent.
  ZoneRaceData();
  explicit ZoneRaceData(ZoneRank rank);
  ZoneRaceData(ZoneRank rank, std::vector<std::shared_ptr<Opponent>> opponents);

  RaceVariant Variant() const override { return RaceVariant::Zone; }
  // One of the opponents, drawn anew on every call; null when there are none.
  std::shared_ptr<Opponent> GetOpponent() const override;
  // The mean of the opponents' ratings, truncated; 0 without opponents.
  int32_t DifficultyRating() const override;
  std::string ToString() const override;

  // Carried; nothing reads them.
  int32_t targetTimeModMinus = 0;
  int32_t targetTimeModPlus = 0;
  ZoneRank rank = ZoneRank::Rookie;
  std::vector<std::shared_ptr<Opponent>> opponents;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    RaceData::Describe(v, self);
    v.Element("targetTimeModMinus", self.targetTimeModMinus);
    v.Element("targetTimeModPlus", self.targetTimeModPlus);
    v.Attribute("rank", self.rank);
    v.Array("opponents", self.opponents, "opponent");
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<ZoneRaceData>(*this); }
};

// A race of a boss ladder.
class BossRaceData : public RaceData {
 public:
  static constexpr std::string_view xmlTypeName = "BossRaceData";
  RaceVariant Variant() const override { return RaceVariant::Boss; }

  // The boss's picture on the group's map item.
  std::optional<std::string> picIdOverride;
  // Carried; nothing reads them.
  std::optional<std::string> winTextId;
  std::optional<std::string> loseTextId;
  // Shown by the boss loading screens.
  std::optional<std::string> entryTextId;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    RaceData::Describe(v, self);
    v.Element("picIdOverride", self.picIdOverride);
    v.Element("winTextId", self.winTextId);
    v.Element("loseTextId", self.loseTextId);
    v.Element("entryTextId", self.entryTextId);
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<BossRaceData>(*this); }
};

// A day of the wanted-opponent chain: any car may enter.
class DailyRaceData : public RaceData {
 public:
  static constexpr std::string_view xmlTypeName = "DailyRaceData";
  RaceVariant Variant() const override { return RaceVariant::Daily; }
  bool IsCarValid(CarParams& params) const override;

  int32_t day = 0;
  // Seconds the chain stays locked after a lost attempt.
  int32_t cooldownSeconds = 0;
  // Carried; nothing reads them.
  std::string carModelOverride = "Police_1";
  std::string carNameOverride;
  // The wanted driver's picture in the daily screens.
  int32_t criminalPicIndex = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    RaceData::Describe(v, self);
    v.Element("day", self.day);
    v.Element("cooldownSeconds", self.cooldownSeconds);
    v.Element("carModelOverride", self.carModelOverride);
    v.Element("carNameOverride", self.carNameOverride);
    v.Element("criminalPicIndex", self.criminalPicIndex);
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<DailyRaceData>(*this); }
};

// A ladder race for cars up to a rating.
class RestrictionRaceData : public ProgressableRaceData {
 public:
  static constexpr std::string_view xmlTypeName = "RestrictionRaceData";
  RaceVariant Variant() const override { return RaceVariant::Modified; }
  // The base rule, and the car's rating at most maxRating.
  bool IsCarValid(CarParams& params) const override;

  int32_t maxRating = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    ProgressableRaceData::Describe(v, self);
    v.Element("maxRating", self.maxRating);
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<RestrictionRaceData>(*this); }
};

class ModifiedRaceData : public RestrictionRaceData {
 public:
  static constexpr std::string_view xmlTypeName = "ModifiedRaceData";
  RaceVariant Variant() const override { return RaceVariant::Modified; }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<ModifiedRaceData>(*this); }
};

// A ladder for one catalogue car: that car enters whatever its tier and rating.
class LimitedRaceData : public RestrictionRaceData {
 public:
  static constexpr std::string_view xmlTypeName = "LimitedRaceData";
  RaceVariant Variant() const override { return RaceVariant::Limited; }
  bool IsCarValid(CarParams& params) const override;

  std::optional<std::string> requiredCarId;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    RestrictionRaceData::Describe(v, self);
    v.Element("requiredCarId", self.requiredCarId);
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<LimitedRaceData>(*this); }
};

// A ladder for one manufacturer's cars, whatever their tier and rating.
class BrandRaceData : public RestrictionRaceData {
 public:
  static constexpr std::string_view xmlTypeName = "BrandRaceData";
  RaceVariant Variant() const override { return RaceVariant::Brand; }
  bool IsCarValid(CarParams& params) const override;

  std::optional<std::string> requiredManufacturerId;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    RestrictionRaceData::Describe(v, self);
    v.Element("requiredManufacturerId", self.requiredManufacturerId);
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<BrandRaceData>(*this); }
};

// The master ladder; entry follows the base rule, whatever requiredCarId says.
class MasterRaceData : public ProgressableRaceData {
 public:
  static constexpr std::string_view xmlTypeName = "MasterRaceData";
  RaceVariant Variant() const override { return RaceVariant::Master; }

  // Carried with the record.
  std::optional<std::string> requiredCarId;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    ProgressableRaceData::Describe(v, self);
    v.Element("requiredCarId", self.requiredCarId);
  }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<MasterRaceData>(*this); }
};

// Built by the tutorial; never read from the content.
class TutorialRaceData : public RaceData {
 public:
  static constexpr std::string_view xmlTypeName = "TutorialRaceData";
  RaceVariant Variant() const override { return RaceVariant::Tutorial; }

 protected:
  std::shared_ptr<RaceData> CopySelf() const override { return std::make_shared<TutorialRaceData>(*this); }
};
