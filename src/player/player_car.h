#pragma once
// One car the player owns: which catalogue car it is, per upgrade kind the
// stage bought and the stage fitted with a running delivery, paint and decal
// colours, the decals and body kits bought and fitted, its best times, and
// the delivery of the car itself after purchase. The car collection owns
// every one of them.
//
// Each car is saved as one record under "PC_" + car id, twelve fields joined
// by ";": version 1, car id, owned (1/0), paint id, the seven upgrade
// statuses (kind, ",", status text, "," ... kinds 0 to 6), the car's delivery
// end as ticks (0 when less than a second is left), fitted decal, bought
// decals joined by ",", decal colour id, bought body kits joined by ",",
// fitted body kit, best times. A custom plate text, bought with premium
// currency, is kept beside it under "PCPlate_" + car id, so readers of the
// record see it unchanged.
//
// Delivery ends are date-times of the game's clock (DateTimeStore), and every
// countdown reads the same clock, so setting the device clock back or
// crossing a time zone neither lengthens nor shortens a delivery.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/car_color_preset.h"
#include "content/car_params.h"
#include "content/race_variant.h"
#include "content/stat_group.h"
#include "content/upgrade_type.h"
#include "content/upgrade_vals.h"
#include "player/best_time_pair.h"
#include "player/car_upgrade_status.h"

class CarData;
struct CarDecalData;
struct EngineProfile;

class PlayerCar {
 public:
  static constexpr int32_t kRecordVersion = 1;
  static constexpr size_t kRecordFields = 12;
  static constexpr std::string_view kPrefsKeyPrefix = "PC_";
  static constexpr std::string_view kPlatePrefsKeyPrefix = "PCPlate_";
  // A damaged record is kept under this prefix + car id before anything
  // overwrites it.
  static constexpr std::string_view kDamagedPrefsKeyPrefix = "PCDamaged_";

  // One running upgrade delivery, for the local notifications.
  struct DeliveryGroup {
    DeliveryGroup() = default;
    DeliveryGroup(std::string id, UpgradeType type, int32_t time) : id(std::move(id)), type(type), time(time) {}

    // "upgnotif " + car id + " " + the kind's name ("Engine").
    std::string GetNotifId() const;
    std::string ToString() const;
    friend bool operator==(const DeliveryGroup&, const DeliveryGroup&) = default;

    std::string id;
    UpgradeType type = UpgradeType::Engine;
    // Seconds left.
    int32_t time = 0;
  };

  PlayerCar() = default;
  // A fresh car of that catalogue id (nothing bought, nothing fitted).
  explicit PlayerCar(std::string carId) : carId(std::move(carId)) {}
  // Default construction, then LoadFromString.
  PlayerCar(std::string_view saveText, const std::string& carId);

  // The car built from the save store's record of that id and its plate
  // text. Without a record: that id, owned, decal "1", nothing bought. A
  // damaged record is taken as far as it reads (logged) and kept aside.
  static std::unique_ptr<PlayerCar> Load(const std::string& carId);
  static std::string GetPrefsKey(std::string_view carId);
  std::string GetPrefsKey() const { return GetPrefsKey(carId); }
  static std::string GetPlatePrefsKey(std::string_view carId);

  // The seven upgrade statuses afresh.
  void Init();
  // Empty text: a car of `loadCarId` (when given), owned, decal "1". A field
  // that does not read keeps its value, and the rest is still read; false
  // (one log line) when any field was damaged or missing.
  bool LoadFromString(std::string_view text, const std::string& loadCarId);

  // Writes the record when it has unsaved changes or when forced.
  void Save(bool force);
  std::string GetSaveString() const;

  // The catalogue car; null (logged) when the catalogue lacks the id.
  const CarData* Data() const;

  // The car's own delivery after purchase: the catalogue's deliveryTime.
  void StartDelivery();
  // Ends it now and saves.
  void SkipDelivery();
  int32_t DeliverySeconds() const { return SecondsUntil(deliveryEndTime); }
  void SetDeliverySeconds(int32_t seconds) { deliveryEndTime = TicksAfterSeconds(seconds); }
  bool IsBeingDelivered() const { return DeliverySeconds() > 0; }
  // "carnotif" + car id.
  std::string GetNotifId() const;

  // Fitted and bought stages. The setters that change what is fitted save
  // (unless nothing changed) and drop the cached simulated time.
  int32_t GetUsedUpgradeStage(UpgradeType type) const;
  UpgradeVals GetUsedUpgrades() const;
  // Fits that stage whether bought or not.
  void SetUsedUpgradeStage(UpgradeType type, int32_t stage);
  void SetUsedUpgradeStageToOwned(UpgradeType type);
  // Fits these stages whether bought or not.
  void SetAllUpgrades(const UpgradeVals& vals);
  // Buys and fits that stage of every kind.
  void SetAllUpgrades(int32_t stage);
  // Records a purchase: fitted at once with `fitNow` or when the stage has
  // no delivery, else delivered after what is left of the running delivery.
  // Stage 5 tells the achievements.
  void SetOwnedUpgradeStage(UpgradeType type, int32_t stage, bool fitNow);
  // The next stage the player may buy (the one on its way while it is
  // delivered), 0 to 5.
  int32_t GetMaxAvailableUpgradeStage(UpgradeType type) const;
  // The highest stage in hand, a stage on its way counted only with
  // `countDeliveries`.
  int32_t GetMaxOwnedStage(UpgradeType type, bool countDeliveries) const;
  bool IsUpgradeBeingDelivered(UpgradeType type, int32_t stage) const;
  int32_t UpgradeDeliverySeconds(UpgradeType type, int32_t stage) const;
  // Ends that kind's delivery; the stage stays bought, not fitted.
  void SkipUpgradeDelivery(UpgradeType type);
  bool HasAnyNewUpgrades() const;
  // The last kind in kind order whose bought stage arrived while away.
  std::optional<UpgradeType> GetNewUpgrade() const;
  // Fits every stage that arrived while away. The collection calls it
  // right after loading.
  void FitNewUpgrades();
  bool IsUpgradedToMax() const;
  // Some kind below stage 5 with no delivery running whose next stage the
  // player can pay: its cash price or its premium price, whichever it has.
  bool CanAffordAnyUpgrade() const;
  void AddPendingDeliveriesTo(std::vector<DeliveryGroup>& list) const;
  // The status of a kind, its fitted stage as now.
  CarUpgradeStatus GetUpgradeStatus(UpgradeType type) const;

  // The figures and rating of the fitted stages, as the race works them out
  // (CarData::GetUpgradedStats, GetUpgradedRating). Base figures and rating
  // 0 without a catalogue car.
  StatGroup GetCurrentStats() const;
  int32_t GetRating() const;
  // The rating with one kind at another stage (a purchase's preview).
  int32_t GetRating(UpgradeType type, int32_t stage) const;
  const EngineProfile* GetCurrentEngineProfile() const;
  // Per gear the engine-speed thresholds of the fitted gearbox stage; empty
  // (logged) when that stage carries none.
  std::vector<std::array<int32_t, 4>> GetCurrentGearThresholds() const;
  // The configuration the car races with.
  CarParams GetParams() const;
  // The simulated quarter-mile time, cached until a fitted stage changes or
  // the mechanic's boost starts or ends.
  int32_t GetSimdQuarterTime();
  void ResetSimdQuarterTime() { simdQuarterTime.reset(); }

  // Looks. Each change is saved at once.
  void SetColorId(int32_t id);
  void SetDecalColorId(int32_t id);
  CarColorPreset GetColor() const;
  // The catalogue car's first decal; null without one.
  const CarDecalData* GetDefaultDecal() const;
  bool IsDecalOwned(std::string_view id) const;
  void UnlockDecal(const std::string& id);
  std::vector<std::string> GetOwnedDecals() const { return ownedDecals; }
  int32_t GetOwnedDecalCount() const { return static_cast<int32_t>(ownedDecals.size()); }
  // Fits the decal when it is bought or the default one; otherwise the
  // fitted decal stays.
  void SetCurrentDecal(const std::string& id);
  void SetCurrentDecalToDefault();
  const std::optional<std::string>& GetCurrentDecalId() const { return currentDecalId; }
  // No decal bought while the car offers more than one.
  bool NeedsCustomization() const;
  std::optional<std::string> GetDefaultPartGroupId() const;
  bool IsPartGroupOwned(std::string_view id) const;
  void UnlockPartGroup(const std::string& id);
  void SetCurrentPartGroup(const std::string& id);
  void SetCurrentPartGroupToDefault();
  const std::optional<std::string>& GetCurrentPartGroupId() const { return currentPartGroupId; }
  // Paid for with premium currency, so saved at once; none or empty removes
  // it.
  void SetCustomPlateText(std::optional<std::string> text);

  // BestTimePair::TrySetBest on this car's times; a new best saves the
  // record. A forfeit's or a non-finisher's 0 or 1 ms is never a best.
  bool TrySettingBestTime(RaceDistance distance, int32_t timeMillis);

  static std::string GetTag() { return "[PlayerCar] "; }
  static std::string GetTag(std::string_view id) { return "[PlayerCar (" + std::string(id) + ")] "; }

  std::string carId = "01";
  // Saved and restored with the record; nothing else reads it.
  bool owned = false;
  int32_t currentDecalColorId = 0;
  int32_t currentColorId = 0;
  BestTimePair bestTime;
  // Changes not yet written to the save store.
  bool hasChanges = false;
  // In buying order.
  std::vector<std::string> ownedDecals;
  std::optional<std::string> currentDecalId;
  std::vector<std::string> ownedPartGroups;
  std::optional<std::string> currentPartGroupId;
  std::optional<std::string> customPlateText;
  // The car's delivery ended while the game was not running (set by loading).
  bool isNew = false;
  // Counted down by the results screen before it suggests customisation.
  int32_t decalPromptCounter = 1;
  // Set when the car's delivery starts, cleared when it is skipped; read and
  // cleared by the collection's delivery analytics.
  bool deliveryWasActive = false;
  // Loading found the delivery ended while the game was not running.
  bool reportToAnalytics = false;

 private:
  CarUpgradeStatus& Status(UpgradeType type);
  const CarUpgradeStatus& Status(UpgradeType type) const;
  // Fits a stage (clamped to 0..5); fitting the bought one clears isNew.
  void Fit(UpgradeType type, int32_t stage);
  // Logs and answers false for a value that is none of the seven kinds.
  static bool IsKind(UpgradeType type, const char* caller);

  // The one place the bought and fitted stages are kept.
  std::array<CarUpgradeStatus, upgradeTypeCount> upgradeStatuses{};
  // Date-time ticks of the game's clock; 0 when no delivery ever ran.
  int64_t deliveryEndTime = 0;
  std::optional<int32_t> simdQuarterTime;
  // Whether the cached time was simulated with the mechanic's boost.
  bool simdBoosted = false;
};
