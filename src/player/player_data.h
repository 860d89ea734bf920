#pragma once
// The player's wallet and progress: cash, premium currency, level and
// experience, fuel and its tank, the unlimited-fuel and payer flags, boosted
// mechanic races left, and the name. Every screen that pays, charges or shows
// these goes through here. Each change is handed to the save store at once
// (sections "player", "playerlevel", "playername") and announced through the
// change events. Fuel lives in its own preference, "NEW_LOCAL_FUEL_VAL", and
// not in the save, so loading a save (a cloud copy included) never changes
// the fuel on the device.
//
// Amounts are never trusted: a negative amount to add or spend, or one that
// would carry a balance past the 32-bit range, is refused with one log line
// and changes nothing. Many of them come from outside the game (gifts, the
// offerwall, rewarded videos).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/player_level_data.h"
#include "content/price.h"
#include "content/reward.h"
#include "core/event_extensions.h"

class PlayerData {
 public:
  static constexpr const char* kFuelKey = "NEW_LOCAL_FUEL_VAL";
  static constexpr const char* kPlayerSection = "player";
  static constexpr const char* kLevelSection = "playerlevel";
  static constexpr const char* kNameSection = "playername";
  // A record that did not read whole is kept here, as it was, before the
  // repaired one is written over it.
  static constexpr const char* kDamagedSection = "playerdamaged";
  static constexpr int32_t kRecordVersion = 1;
  static constexpr int32_t kBaseFuel = 10;
  static constexpr int32_t kExtendedFuel = 15;
  static constexpr int32_t kStartPremium = 5;

  // After a change of wallet, fuel or level, and on Refresh.
  static EventExtensions::EventDelegate<> ChangedEvent;
  // A spend or a combined check failed for lack of cash / premium currency.
  static EventExtensions::EventDelegate<> InsufficientCashEvent;
  static EventExtensions::EventDelegate<> InsufficientPremiumEvent;
  static EventExtensions::EventDelegate<> FuelTankExtendedEvent;
  static EventExtensions::EventDelegate<> UnlimitedFuelBoughtEvent;

  static int32_t Cash();
  static int32_t PremiumCurrency();
  static int32_t Level();
  // Experience collected toward the next level.
  static int32_t Xp();
  // The stored fuel within 0 .. MaxFuel; MaxFuel while fuel is unlimited.
  static int32_t Fuel();
  static int32_t MaxFuel();
  static bool FuelTankExtension();
  static bool UnlimitedFuel();
  // The payer flag: while set there are no advertisements.
  static bool PremiumMode();
  static int32_t MechanicRaces();
  // May be empty or none.
  static const std::optional<std::string>& Name();
  // Xp / NextLevelXP() within 0 .. 0.99.
  static float LevelProgress();

  // Each saves and fires ChangedEvent; false when the amount is refused.
  static bool AddCash(int32_t n);
  static bool AddPremium(int32_t n);
  static bool AddExp(int32_t n);
  // All three parts or none; ChangedEvent only when notify.
  static bool AddReward(const Reward& reward, bool notify);
  // Nothing while the tank is full; else the fuel grows, capped at MaxFuel.
  static bool AddFuel(int32_t n);
  static void RefillFuel();
  // False, changing nothing, when there is too little fuel (even with
  // unlimited fuel, for more than a tank). Unlimited fuel is not used up.
  static bool TrySpendingFuel(int32_t n, bool notify);
  static bool TrySpendingCash(int32_t n);
  static bool TrySpendingPremium(int32_t n);
  // Both balances must cover their part; on failure the insufficient events
  // fire, cash before premium.
  static bool TrySpendingResources(const Price& price);
  static bool TrySpendingResources(int32_t cash, int32_t premium);
  static bool CanSpendFuel(int32_t n);
  static bool CanSpendCash(int32_t n);
  static bool CanSpendPremium(int32_t n);
  // Fires the insufficient events, as a failed spend does.
  static bool CanSpendResources(const Price& price);
  static bool CanSpendResources(int32_t cash, int32_t premium);
  static void SpendMechanicRace();
  static bool SetMechanicRaces(int32_t n);
  // The tank grows to 15 and is filled.
  static void SetTankExtended();
  static void SetUnlimitedFuel();
  static void SetPremium();
  static bool IsPremium() { return PremiumMode(); }
  static void SetName(std::optional<std::string> name);
  // Fires ChangedEvent; the top bar counts up to the values only then.
  static void Refresh();
  static bool IsFuelFull();

  // Experience the current level takes (the table's last entry past its end).
  static int32_t NextLevelXP();
  static bool IsLevelPending();
  // Completes one level: the surplus experience carries over, the tank is
  // filled when the level says so, the level goes up; returns the completed
  // level's entry, or none while no level is pending. It writes nothing to
  // the save: the new level and the reduced experience reach it together
  // with the next operation that saves (collecting the level's reward does),
  // so a quit in between finds the level still pending, reward and all.
  static std::optional<PlayerLevelData> AwardLevel();

  // From the save store; a new player without a "player" section. A damaged
  // record gives every field that reads: a field that does not read, or that
  // a cut record lacks, keeps its value (raised to what the game can hold,
  // a level of at least 1); numbers out of range are brought back into it.
  // Logged, and the record as it was is kept under kDamagedSection.
  static void Load();
  // The new player's values, fuel included (written to its preference).
  static void Reset();
  static void Save();
  static std::string GetSaveString();
  static std::string GetTag() { return "[PlayerData] "; }
  static std::string GetTag(std::string_view sub) { return "[PlayerData/" + std::string(sub) + "] "; }

  // Developer aids.
  static void DebugClear();
  static void DebugSet(int32_t cash, int32_t premium);

 private:
  static void SetFuel(int32_t value);
  static void ResetProcess();
  static const bool resetRegistered;
};
