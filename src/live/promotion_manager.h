#pragma once
// Car promotions. Each tier (1 to 5) has one cash car on offer below its list
// price, chosen anew when it is bought and for all tiers at the first start
// after the day they were chosen on; the special promotion offers a premium
// car the player cannot afford yet, at a quarter off with a cash bonus, every
// seven wins. Saved in the section "Promos" after every change.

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
  static constexpr int32_t kWinsBetweenSpecialPromotions = 7;
  static constexpr float kSpecialDiscount = 0.25f;
  // By the clamped unlocked tier, tier 1 first.
  static constexpr std::array<int32_t, kTierCount> kSpecialBonuses = {37500, 75000, 150000, 225000, 450000};

  // Unless it exists: the manager under the persistent anchor, one empty
  // list per tier, then the saved state.
  static void Create();
  // Created on first use.
  static PromotionManager& Instance();

  // Reads "Promos"; chooses anew what is missing or out of date.
  void Load();
  void Save() const;
  // The section's text for the present state.
  std::string SaveText() const;

  // Normal promotions: one car of a tier at a discount.
  // That tier's current promotion car; none when it has none.
  std::optional<std::string> GetNormalPromoCar(int32_t tier) const;
  // From tier min(unlocked + 1, 5) down to 1, skipping the unlocked tier
  // itself: the first tier's promotion car; none when no tier has one.
  std::optional<std::string> GetBestNormalPromoCar() const;
  // The discount, as a fraction, of a car of that tier for the player's
  // unlocked tier (up to 6).
  static float GetNormalPromoDiscount(int32_t carTier, int32_t unlockedTier);
  bool NotifiedAboutNormalPromotions() const { return notifiedAboutNormalPromotions; }
  void SetNotifiedAboutNormalPromotions(bool notified) { notifiedAboutNormalPromotions = notified; }
  // Seconds from now to the first local midnight after the promotions were
  // chosen; negative once that day is over.
  int32_t SecondsUntilDayEnd() const;
  // All tiers, dated now, then saved.
  void ChooseNormalPromotions();
  void ChooseNormalPromotions(int32_t tier);

  // The special promotion.
  std::optional<std::string> GetCurrentSpecialPromoCar() const;
  float GetCurrentSpecialPromoDiscount() const { return kSpecialDiscount; }
  int32_t GetCurrentSpecialPromoBonus() const;
  // Seven wins more in this run than at the last special promotion, online,
  // and a special promotion car exists.
  bool IsEligibleForSpecialPromo() const;
  // The dealer opened on the special promotion car: the win count restarts.
  void ShownPromoCar();
  void IsViewingSpecialPromo(bool viewing) { viewingSpecialPromo = viewing; }
  bool IsViewingSpecialPromo() const { return viewingSpecialPromo; }
  // Left without buying: the shown car leaves the list.
  void SpecialCarIgnored(const CarData& car);
  void RemoveSpecialPromotionCar(const std::string& carId);
  void ChooseSpecialPromotions();
  // A car bought: a tier's promotion car gives way; the special promotion
  // car pays its bonus when bought in the special view, and leaves the list.
  void CarBought(const CarData& car);
  void MarkTierFinished(int32_t tier) override;

  // The one free refill of the tank.
  bool FreeFuelRefillUsed() const { return freeFuelRefillUsed; }
  void MarkFreeFuelUsed();

  // Per tier (tier n at index n - 1) the cars promoted in the current cycle,
  // the current promotion car last.
  std::array<std::vector<std::string>, kTierCount> normalPromotions;
  // Local date-time ticks when the normal promotions were last chosen.
  int64_t normalPromotionsDate = 0;
  // In the special order: by tier, the clamped unlocked tier's cars last.
  std::vector<std::string> specialPromotions;
  // The run's win count when the special promotion was last shown.
  int32_t winsAtLastSpecialPromotion = 0;

 private:
  bool notifiedAboutNormalPromotions = false;
  bool viewingSpecialPromo = false;
  bool freeFuelRefillUsed = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
