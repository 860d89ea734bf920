/*
 * Works out a car's stats and rating from its base values and the fitted upgrades, and finds its
 * decals, engine profiles and part groups. Upgrade questions go through GetUpgradeGroup, which
 * reads groupIndex, a table from upgrade type to position in upgradeGroupsRaw. Init builds that
 * table and has to run again whenever the raw list changes. Returned pointers lead into the car's
 * own lists and last only as long as those stay unchanged.
 */
#include "content/car_data.h"

#include "core/array_extensions.h"
#include "core/debug.h"

namespace {

// Adding as unsigned makes an overflow wrap instead of being undefined: 2147483647 + 1 gives
// -2147483648.
int32_t Add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

CarData::CarData() {
  groupIndex.fill(-1);
  upgradeGroupsRaw.reserve(upgradeTypeCount);
  // A new car starts with one group for each type, so look-ups find a group before any data is
  // filled in.
  for (UpgradeType type : allUpgradeTypes) upgradeGroupsRaw.emplace_back(type);
  Init();
}

void CarData::Init() {
  groupIndex.fill(-1);
  for (size_t i = 0; i < upgradeGroupsRaw.size(); ++i) {
    UpgradeType type = upgradeGroupsRaw[i].type;
    // The type is used as an array index below, so an invalid one is skipped. A slot of -1 means
    // not seen yet; for a type listed at 0 and 3 the warning is logged and position 3 wins.
    if (!IsValidUpgradeType(type)) continue;
    int32_t& slot = groupIndex[static_cast<size_t>(type)];
    if (slot >= 0)
      Debug::LogWarning("CarData " + id + ": upgrade type " +
                        std::to_string(static_cast<int32_t>(type)) + " listed twice");
    slot = static_cast<int32_t>(i);
  }
}

const UpgradeGroup* CarData::GetUpgradeGroup(UpgradeType type) const {
  if (IsValidUpgradeType(type)) {
    int32_t index = groupIndex[static_cast<size_t>(type)];
    // The check against the raw list keeps a stale look-up (raw list replaced
    // without a new Init) from reaching a wrong or missing group.
    if (index >= 0 && static_cast<size_t>(index) < upgradeGroupsRaw.size() &&
        upgradeGroupsRaw[index].type == type)
      return &upgradeGroupsRaw[index];
  }
  Debug::LogError("CarData " + id + ": no upgrade group of type " +
                  std::to_string(static_cast<int32_t>(type)));
  return nullptr;
}

const Upgrade* CarData::GetUpgrade(UpgradeType type, int32_t level) const {
  const UpgradeGroup* group = GetUpgradeGroup(type);
  return group ? group->GetStage(level) : nullptr;
}

// A missing group or stage counts as 0, so a rating can still be summed; the missing group is
// logged by GetUpgradeGroup.
int32_t CarData::GetUpgradeRating(UpgradeType type, int32_t level) const {
  const Upgrade* upgrade = GetUpgrade(type, level);
  return upgrade ? upgrade->rankModifier : 0;
}

StatGroup CarData::GetDifferenceBetweenUpgrades(UpgradeType type, int32_t from, int32_t to) const {
  const UpgradeGroup* group = GetUpgradeGroup(type);
  return group ? group->DifferenceBetween(from, to) : StatGroup();
}

StatGroup CarData::GetUpgradedStats(const UpgradeVals& vals) const {
  // The sum is built on a copy, so the base stats stay as they are for the next call.
  StatGroup result = stats;
  for (UpgradeType type : allUpgradeTypes)
    result += GetDifferenceBetweenUpgrades(type, 0, vals[type]);
  return result;
}

int32_t CarData::GetUpgradedRating(const UpgradeVals& vals) const {
  int32_t rating = ratingBase;
  // Only the fitted stage's rankModifier counts, not those of the stages below it. A base of 300
  // with fitted modifiers 12 and 5 and the rest 0 gives 317.
  for (UpgradeType type : allUpgradeTypes) rating = Add(rating, GetUpgradeRating(type, vals[type]));
  return rating;
}

// Picks the highest profile at or below the level, whatever their order: with profiles for 0, 2
// and 4, level 3 gets that of 2. Between equal levels the earlier one stays, and null means that
// none is low enough.
const EngineProfile* CarData::GetEngineProfile(int32_t level) const {
  const EngineProfile* best = nullptr;
  for (const EngineProfile& profile : engineProfiles) {
    if (profile.upgradeLevel > level) continue;
    if (!best || profile.upgradeLevel > best->upgradeLevel) best = &profile;
  }
  return best;
}

bool CarData::IsDecalAvailable(std::string_view decalId) const {
  return GetCarDecal(decalId) != nullptr;
}

const CarDecalData* CarData::GetCarDecal(std::string_view decalId) const {
  for (const CarDecalData& decal : decals)
    if (decal.decalId == decalId) return &decal;
  return nullptr;
}

const CarDecalData* CarData::GetDefaultCarDecal() const {
  if (decals.empty()) {
    Debug::LogError("CarData " + id + ": no decals");
    return nullptr;
  }
  // The default is the first entry, so the order of the list matters.
  return &decals.front();
}

std::optional<std::string> CarData::GetDefaultPartGroupId() const {
  if (partGroups.empty()) return std::nullopt;
  // The first group's id is optional itself, so the result can be empty even when the car has
  // groups.
  return partGroups.front().id;
}

std::string CarData::ToString() const {
  return "[CarData: id=" + id + ", stats=" + stats.ToString() + ", displayName=" + displayName +
         ", modelId=" + modelId + ", manufacturerId=" + manufacturerId +
         ", iconId=" + iconId.value_or("") + ", buyable=" + (buyable ? "True" : "False") +
         ", tier=" + std::to_string(tier) + ", price=" + price.ToString() + ", colorIds=" + ArrayExtensions::ToPrintableString(colorIds) +
         ", engineProfiles=" + ArrayExtensions::ToPrintableString(engineProfiles) + "]";
}
