/*
 * Fills in the stock gearbox table and answers questions about a group's stages. GetStage holds
 * the range and null check, and DifferenceBetween calls it for both ends before it adds up any
 * statChange.
 */
#include "content/upgrade.h"

#include <algorithm>

#include "core/debug.h"

GearboxUpgrade::GearboxUpgrade()
    : gearThresholds{
          Threshold(0, 4500, 5000, 5500, 6000), Threshold(1, 4700, 5200, 5700, 5900),
          Threshold(2, 4900, 5400, 5600, 5800), Threshold(3, 5100, 5600, 5800, 6000),
          Threshold(4, 5700, 6200, 6400, 6600), Threshold(5, 5900, 6400, 6600, 7000),
      } {}

// The gear number is dropped, so a caller knows a row only by its position in gearThresholds.
std::vector<std::array<int32_t, 4>> GearboxUpgrade::GetThresholds() const {
  std::vector<std::array<int32_t, 4>> thresholds;
  thresholds.reserve(gearThresholds.size());
  for (const Threshold& threshold : gearThresholds) thresholds.push_back(threshold.GetArray());
  return thresholds;
}

const Upgrade* UpgradeGroup::GetStage(int32_t level) const {
  // The negative test comes before the cast, which would turn -1 into a huge index.
  if (level < 0 || static_cast<size_t>(level) >= upgrades.size() || !upgrades[level]) {
    Debug::LogError("UpgradeGroup: no stage " + std::to_string(level) + " of " +
                    std::to_string(static_cast<int32_t>(type)) + " (" +
                    std::to_string(upgrades.size()) + " stages)");
    return nullptr;
  }
  // The group keeps ownership; the caller must not delete the stage.
  return upgrades[level].get();
}

StatGroup UpgradeGroup::DifferenceBetween(int32_t from, int32_t to) const {
  if (from == to) return StatGroup();
  int32_t low = std::min(from, to);
  int32_t high = std::max(from, to);
  // Both ends are checked first, so a bad request changes nothing half way.
  if (!GetStage(low) || !GetStage(high)) return StatGroup();
  // From 1 to 3 adds stages 2 and 3; from 3 to 1 gives the same sum negated.
  StatGroup sum;
  for (int32_t stage = low + 1; stage <= high; ++stage)
    if (const Upgrade* upgrade = GetStage(stage)) sum += upgrade->statChange;
  return to > from ? sum : sum * -1;
}
