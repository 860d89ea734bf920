#pragma once
// Car promotions, which follow the tiers the player has finished. So far it
// holds one promotion list per tier (empty) and the saved promotion state as
// it was loaded, which it never rewrites; choosing, showing and saving
// promotions join it with the live features.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "race/career/i_career_services.h"

class PromotionManager : public engine::Behaviour, public IPromotions {
 public:
  static constexpr std::string_view typeName = "PromotionManager";
  static constexpr const char* kSection = "Promos";
  static constexpr int32_t kTierCount = 5;

  // Unless it exists: the manager under the persistent anchor, one empty
  // list per tier, then the saved state.
  static void Create();
  // Created on first use.
  static PromotionManager& Instance();

  void Load();
  // Records tier - 1 as the tier just finished.
  void MarkTierFinished(int32_t tier) override;

  // Car ids on promotion, tier n at index n - 1.
  std::array<std::vector<std::string>, kTierCount> promotions;
  // The section "Promos" as loaded; none without one.
  std::optional<std::string> savedState;
  int32_t lastFinishedTier = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
