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

#include "content/car_data.h"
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

  // Normal promotions: one car of a tier at a discount.
  // That tier's promotion car; none when it has none.
  std::optional<std::string> GetNormalPromoCar(int32_t tier) const;
  // From tier min(unlocked + 1, 5) down to 1, skipping the unlocked tier
  // itself: the first tier's promotion car; none when no tier has one.
  std::optional<std::string> GetBestNormalPromoCar() const;
  // The discount, as a fraction, of a car of that tier for the player's
  // unlocked tier.
  float GetNormalPromoDiscount(int32_t carTier, int32_t unlockedTier) const;
  // The fraction off a normal promotion car outside the unlocked tier; none
  // until the live features choose promotions.
  float normalPromoDiscount = 0;
  bool NotifiedAboutNormalPromotions() const { return notifiedAboutNormalPromotions; }
  void SetNotifiedAboutNormalPromotions(bool notified) { notifiedAboutNormalPromotions = notified; }

  // The special promotion: one car for the player's clamped unlocked tier,
  // at a quarter off with a cash bonus paid once it is bought after being shown.
  std::optional<std::string> GetCurrentSpecialPromoCar() const;
  float GetCurrentSpecialPromoDiscount() const { return 0.25f; }
  int32_t GetCurrentSpecialPromoBonus() const;
  // Seven wins more in this run than at the last special promotion, online,
  // and a special promotion car exists.
  bool IsEligibleForSpecialPromo() const;
  void ShownPromoCar() { specialPromoShown = true; }
  void IsViewingSpecialPromo(bool viewing) { specialPromoShown = viewing; }
  bool SpecialPromoShown() const { return specialPromoShown; }
  // Withdraws the special promotion when that car is its car.
  void SpecialCarIgnored(const CarData& car);
  // A car bought: a tier's promotion car gives way; the special promotion
  // car pays its bonus when it was shown, and leaves the special promotions.
  void CarBought(const CarData& car);

  // The one free refill of the tank.
  bool FreeFuelRefillUsed() const { return freeFuelRefillUsed; }
  void MarkFreeFuelUsed() { freeFuelRefillUsed = true; }

  // Car ids on promotion, tier n at index n - 1.
  std::array<std::vector<std::string>, kTierCount> promotions;
  // The special promotion cars and their cash bonuses, tier n at index n - 1;
  // none until the live features choose them.
  std::array<std::optional<std::string>, kTierCount> specialPromoCars;
  std::array<int32_t, kTierCount> specialPromoBonuses{};
  // The run's win count at the last special promotion.
  int32_t winsAtLastSpecialPromo = 0;
  // The section "Promos" as loaded; none without one.
  std::optional<std::string> savedState;
  int32_t lastFinishedTier = 0;

 private:
  bool notifiedAboutNormalPromotions = false;
  bool specialPromoShown = false;
  bool freeFuelRefillUsed = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
