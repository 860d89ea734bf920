#pragma once
// The upgrade catalogue of one car: one `Upgrade` per stage, six stages per
// `UpgradeGroup`, and the gearbox stage that also carries per-gear engine
// speed thresholds. Owned by the game data and never changed after loading.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/price.h"
#include "content/stat_group.h"
#include "content/upgrade_type.h"
#include "content/xml_field.h"

class Upgrade {
 public:
  static constexpr std::string_view xmlTypeName = "upgrade";

  Upgrade() = default;
  virtual ~Upgrade() = default;
  Upgrade(const Upgrade&) = default;
  Upgrade& operator=(const Upgrade&) = default;

  bool HasDelivery() const { return deliveryDelay > 0; }

  // Informational only: a stage is found by its position in the group.
  int32_t level = 0;
  Price price;
  StatGroup statChange;
  // The car's rating points from this kind while this stage is fitted.
  int32_t rankModifier = 0;
  std::string description = "upgrade_stock";
  // Seconds from purchase to arrival; 0 or less fits the stage at once.
  int32_t deliveryDelay = 0;
  int32_t deliverySkipCost = 0;
  int32_t xp = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("level", self.level);
    v.Element("price", self.price);
    v.Element("statChange", self.statChange);
    v.Element("rankModifier", self.rankModifier);
    v.Element("description", self.description);
    v.Element("deliveryDelay", self.deliveryDelay);
    v.Element("deliverySkipCost", self.deliverySkipCost);
    v.Element("xp", self.xp);
  }
};

class GearboxUpgrade : public Upgrade {
 public:
  static constexpr std::string_view xmlTypeName = "GearboxUpgrade";

  // Engine speeds in revolutions per minute.
  struct Threshold {
    static constexpr std::string_view xmlTypeName = "Threshold";

    Threshold() = default;
    Threshold(int32_t gear, int32_t minRPM, int32_t goodRPM, int32_t perfectRPM,
              int32_t maxPerfectRPM)
        : gear(gear),
          minRPM(minRPM),
          goodRPM(goodRPM),
          perfectRPM(perfectRPM),
          maxPerfectRPM(maxPerfectRPM) {}

    // {minRPM, goodRPM, perfectRPM, maxPerfectRPM}; the gear number is left out.
    std::array<int32_t, 4> GetArray() const { return {minRPM, goodRPM, perfectRPM, maxPerfectRPM}; }
    friend bool operator==(const Threshold&, const Threshold&) = default;

    int32_t gear = 0;
    int32_t minRPM = 0;
    int32_t goodRPM = 0;
    int32_t perfectRPM = 0;
    int32_t maxPerfectRPM = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
      v.Attribute("num", self.gear);
      v.Attribute("min", self.minRPM);
      v.Attribute("good", self.goodRPM);
      v.Attribute("perfect", self.perfectRPM);
      v.Attribute("maxPerfect", self.maxPerfectRPM);
    }
  };

  // Upgrade defaults plus the six stock threshold rows.
  GearboxUpgrade();

  std::vector<std::array<int32_t, 4>> GetThresholds() const;

  std::vector<Threshold> gearThresholds;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    Upgrade::Describe(v, self);
    v.Array("gearThresholds", self.gearThresholds, "gear");
  }
};

class UpgradeGroup {
 public:
  static constexpr std::string_view xmlTypeName = "upgradeGroup";

  UpgradeGroup() = default;
  explicit UpgradeGroup(UpgradeType type) : type(type) {}

  // How the car's figures change when this kind goes from stage `from` to
  // stage `to`: the stages passed on the way up added, on the way down taken
  // away; stage `from` itself never counts going up. A stage outside the group
  // logs an error and gives all zero.
  StatGroup DifferenceBetween(int32_t from, int32_t to) const;

  // The stage at `level`, or null (logged) when the group has no such stage.
  const Upgrade* GetStage(int32_t level) const;

  UpgradeType type = UpgradeType::Engine;
  // Entry n is stage n; entries may be GearboxUpgrade.
  std::vector<std::shared_ptr<Upgrade>> upgrades;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("type", self.type);
    v.PolymorphicArray("upgrades", self.upgrades, "upgrade");
  }
};
