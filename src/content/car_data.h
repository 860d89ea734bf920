#pragma once
// One car of the catalogue with its upgrade table, engine profiles, decals and
// body kits, and the look-ups the garage, the race and the opponents make on it.
// Read only once the game data is loaded.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/engine_profile.h"
#include "content/price.h"
#include "content/reward.h"
#include "content/stat_group.h"
#include "content/upgrade.h"
#include "content/upgrade_type.h"
#include "content/upgrade_vals.h"
#include "content/xml_field.h"

enum class DriveType : int32_t { RWD = 0, FWD = 1, AWD = 2 };

inline constexpr std::array<XmlEnumName<DriveType>, 3> driveTypeXmlNames = {{
    {DriveType::RWD, "RWD"},
    {DriveType::FWD, "FWD"},
    {DriveType::AWD, "AWD"},
}};

inline std::span<const XmlEnumName<DriveType>> XmlNames(DriveType) { return driveTypeXmlNames; }

// One decal offered on one car.
struct CarDecalData {
  static constexpr std::string_view xmlTypeName = "CarDecalData";

  std::string decalId = "1";
  Price price;
  // Extra race cash while this decal is fitted and no body kit is.
  int32_t cashBonus = 0;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("decalId", self.decalId);
    v.Element("price", self.price);
    v.Element("cashBonus", self.cashBonus);
  }
};

// One body kit of one car.
struct CarPartGroupData {
  static constexpr std::string_view xmlTypeName = "CarPartGroupData";

  std::optional<std::string> id;
  // Sub-path of the kit's object template under "PartGroups/".
  std::optional<std::string> path;
  std::optional<std::string> displayName;
  Price price;
  // Extra race reward while the kit is fitted, in place of the decal's bonus.
  Reward winReward;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Element("id", self.id);
    v.Element("path", self.path);
    v.Element("displayName", self.displayName);
    v.Element("price", self.price);
    v.Element("winReward", self.winReward);
  }
};

class CarData {
 public:
  static constexpr std::string_view xmlTypeName = "car";

  // One empty upgrade group per kind, colour preset 0, the decal "1" and two
  // placeholder engine profiles.
  CarData();

  // Builds the kind-to-group look-up from upgradeGroupsRaw; run once the car
  // is loaded. A kind listed twice keeps its last group (logged).
  void Init();

  // The look-ups assume valid content; where it is not (a missing kind or
  // stage, no Init yet) they log an error and give null, 0 or all zero.
  const UpgradeGroup* GetUpgradeGroup(UpgradeType type) const;
  const Upgrade* GetUpgrade(UpgradeType type, int32_t level) const;
  int32_t GetUpgradeRating(UpgradeType type, int32_t level) const;
  StatGroup GetDifferenceBetweenUpgrades(UpgradeType type, int32_t from, int32_t to) const;
  // Base figures plus, per kind, what its stages 1 up to the given stage add.
  StatGroup GetUpgradedStats(const UpgradeVals& vals) const;
  // Base rating plus the modifier of the fitted stage of each kind.
  int32_t GetUpgradedRating(const UpgradeVals& vals) const;

  // The profile to race with at an engine stage: of the profiles whose
  // upgradeLevel is not above the stage, the one with the highest upgradeLevel
  // (the first in list order among equals), whatever order the list is in.
  // Null when every profile starts above the stage.
  const EngineProfile* GetEngineProfile(int32_t level) const;

  bool IsDecalAvailable(std::string_view decalId) const;
  const CarDecalData* GetCarDecal(std::string_view decalId) const;
  // The first decal; null (logged) for a car that lists none.
  const CarDecalData* GetDefaultCarDecal() const;
  bool HasPartGroups() const { return !partGroups.empty(); }
  std::optional<std::string> GetDefaultPartGroupId() const;

  std::string ToString() const;

  std::string id = "0";
  StatGroup stats;
  std::string displayName = "DefaultName";
  std::string modelId = "0";
  std::string manufacturerId = "0";
  // Carried in the content; nothing reads it.
  std::optional<std::string> iconId;
  bool buyable = false;
  int32_t tier = 0;
  Price price;
  int32_t xpForBuying = 0;
  int32_t deliveryTime = 0;
  int32_t deliverySkipCost = 0;
  int32_t ratingBase = 0;
  int32_t ratingMax = 0;
  bool upgradable = true;
  DriveType driveType = DriveType::RWD;
  std::vector<UpgradeGroup> upgradeGroupsRaw;
  std::vector<int32_t> colorIds{0};
  std::vector<CarDecalData> decals{CarDecalData()};
  std::vector<EngineProfile> engineProfiles{EngineProfile(), EngineProfile()};
  std::vector<CarPartGroupData> partGroups;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("id", self.id);
    v.Element("stats", self.stats);
    v.Element("name", self.displayName);
    v.Element("model", self.modelId);
    v.Element("manufacturer", self.manufacturerId);
    v.Element("icon", self.iconId);
    v.Element("buyable", self.buyable);
    v.Element("tier", self.tier);
    v.Element("price", self.price);
    v.Element("xpForBuying", self.xpForBuying);
    v.Element("deliveryTime", self.deliveryTime);
    v.Element("deliverySkipCost", self.deliverySkipCost);
    v.Element("ratingBase", self.ratingBase);
    v.Element("ratingMax", self.ratingMax);
    v.Element("upgradable", self.upgradable);
    v.Element("driveType", self.driveType);
    v.Array("upgradeGroups", self.upgradeGroupsRaw, "upgradeGroup");
    v.Array("colorIds", self.colorIds, "int");
    v.Array("decals", self.decals, "CarDecalData");
    v.Array("engineProfiles", self.engineProfiles, "engineProfile");
    v.Array("partGroups", self.partGroups, "CarPartGroupData");
  }

 private:
  // Index into upgradeGroupsRaw per kind, -1 for none; indexes survive copies.
  std::array<int32_t, upgradeTypeCount> groupIndex{};
};
