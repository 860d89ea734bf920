/*
 * Holds the player's balances, level, flags and name in one process-wide wallet and gives them out
 * through static methods. A typical change checks the amount, alters the wallet, calls Save and
 * then fires ChangedEvent, so listeners find the new state already stored. Fuel is the exception:
 * its value lives in a preference, is clamped to the tank size on every read and write, and is
 * only copied into the record. Load fills the wallet from a dot-separated record whose positions
 * must match GetSaveString, and falls back to Reset when there is none.
 */
#include "player/player_data.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "content/car_params.h"
#include "content/game_data.h"
#include "core/bool_extensions.h"
#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/world/lifecycle.h"
#include "engine/world/resettable_static.h"
#include "engine/world/utf8.h"
#include "player/save_manager.h"

EventExtensions::EventDelegate<> PlayerData::ChangedEvent;
EventExtensions::EventDelegate<> PlayerData::InsufficientCashEvent;
EventExtensions::EventDelegate<> PlayerData::InsufficientPremiumEvent;
EventExtensions::EventDelegate<> PlayerData::FuelTankExtendedEvent;
EventExtensions::EventDelegate<> PlayerData::UnlimitedFuelBoughtEvent;

namespace {

// Everything but the fuel, which lives in its preference. A process starts
// with all of it zero, false or none, until Load.
struct Wallet {
  int32_t cash = 0;
  int32_t premiumCurrency = 0;
  int32_t level = 0;
  int32_t xp = 0;
  bool fuelTankExtension = false;
  bool unlimitedFuel = false;
  bool premiumMode = false;
  int32_t mechanicRaces = 0;
  std::optional<std::string> name;
};

// The single way to the wallet; the methods below read and write through it and keep no copy of
// their own.
Wallet& W() { return engine::ResettableStatic<PlayerData, Wallet>(); }

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// The checks every amount passes before it touches a balance.
bool IsAcceptedAmount(int32_t n, std::string_view operation) {
  // Zero passes. A negative amount is refused because adding it would take money away and spending
  // it would give money.
  if (n >= 0) return true;
  Debug::LogError(PlayerData::GetTag(operation) + "refused the negative amount " + std::to_string(n));
  return false;
}

bool FitsAfterAdding(int32_t balance, int32_t n, std::string_view operation) {
  // The sum is made in 64 bits, since a signed 32-bit overflow is undefined. A balance of
  // 2147483000 plus 1000 is 2147484000, above 2147483647, so it is refused and the balance stays.
  if (static_cast<int64_t>(balance) + n <= kInt32Max) return true;
  Debug::LogError(PlayerData::GetTag(operation) + "refused " + std::to_string(n) + ": the balance " +
                  std::to_string(balance) + " would pass the largest amount");
  return false;
}

bool CanAdd(int32_t balance, int32_t n, std::string_view operation) {
  // The sign is tested first, so the sum check only ever sees an amount of zero or more and needs
  // no lower limit.
  return IsAcceptedAmount(n, operation) && FitsAfterAdding(balance, n, operation);
}

// A loaded number below its floor (a level below 1, a negative balance) is
// no state the game can make; it is raised to the floor, logged.
int32_t AtLeast(int32_t value, int32_t floor, std::string_view what) {
  // A saved level of 0 comes back as 1 with a warning; a value at or above the floor passes
  // unchanged.
  if (value >= floor) return value;
  Debug::LogWarning(PlayerData::GetTag("Load") + "saved " + std::string(what) + " " + std::to_string(value) +
                    " is out of range; using " + std::to_string(floor));
  return floor;
}

}  // namespace

// The comma expression registers the handler during static initialisation and yields true; the
// variable exists only to make that happen. It stands after the events, which are therefore
// constructed first.
const bool PlayerData::resetRegistered = (engine::Lifecycle::AddResetHandler(&PlayerData::ResetProcess), true);

// Drops the listeners of all five events; the wallet is not touched here.
void PlayerData::ResetProcess() {
  ChangedEvent.Clear();
  InsufficientCashEvent.Clear();
  InsufficientPremiumEvent.Clear();
  FuelTankExtendedEvent.Clear();
  UnlimitedFuelBoughtEvent.Clear();
}

int32_t PlayerData::Cash() { return W().cash; }
int32_t PlayerData::PremiumCurrency() { return W().premiumCurrency; }
int32_t PlayerData::Level() { return W().level; }
int32_t PlayerData::Xp() { return W().xp; }
bool PlayerData::FuelTankExtension() { return W().fuelTankExtension; }
bool PlayerData::UnlimitedFuel() { return W().unlimitedFuel; }
bool PlayerData::PremiumMode() { return W().premiumMode; }
int32_t PlayerData::MechanicRaces() { return W().mechanicRaces; }
const std::optional<std::string>& PlayerData::Name() { return W().name; }
int32_t PlayerData::MaxFuel() { return W().fuelTankExtension ? kExtendedFuel : kBaseFuel; }

// A missing preference reads as a full tank, and a stored value above the present tank size is cut
// down to it. With unlimited fuel the stored value is not consulted.
int32_t PlayerData::Fuel() {
  if (W().unlimitedFuel) return MaxFuel();
  return std::clamp(engine::Preferences::GetInt(kFuelKey, MaxFuel()), 0, MaxFuel());
}

// Clamps to the tank size of this moment, so a changed extension flag must be set before the call.
// It writes the preference only; callers that want the record's copy to agree call Save
// afterwards.
void PlayerData::SetFuel(int32_t value) {
  engine::Preferences::SetInt(kFuelKey, std::clamp(value, 0, MaxFuel()));
  engine::Preferences::Save();
}

float PlayerData::LevelProgress() {
  const int32_t next = NextLevelXP();
  // Guards the division, and the cap keeps a bar from showing full before the level is awarded:
  // 150 of 200 gives 0.75, 250 of 200 gives 0.99.
  if (next <= 0) return 0.99f;
  return std::clamp(static_cast<float>(W().xp) / static_cast<float>(next), 0.0f, 0.99f);
}

bool PlayerData::AddCash(int32_t n) {
  if (!CanAdd(W().cash, n, "AddCash")) return false;
  W().cash += n;
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::AddPremium(int32_t n) {
  if (!CanAdd(W().premiumCurrency, n, "AddPremium")) return false;
  W().premiumCurrency += n;
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::AddExp(int32_t n) {
  if (!CanAdd(W().xp, n, "AddExp")) return false;
  W().xp += n;
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::AddReward(const Reward& reward, bool notify) {
  // All three parts are checked before the first one is added, so a reward is paid whole or not at
  // all. If only the experience would overflow, cash and premium stay unchanged too.
  if (!CanAdd(W().cash, reward.Cash(), "AddReward") ||
      !CanAdd(W().premiumCurrency, reward.PremiumCurrency(), "AddReward") ||
      !CanAdd(W().xp, reward.Xp(), "AddReward"))
    return false;
  W().cash += reward.Cash();
  W().premiumCurrency += reward.PremiumCurrency();
  W().xp += reward.Xp();
  Save();
  if (notify) EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::AddFuel(int32_t n) {
  if (!IsAcceptedAmount(n, "AddFuel")) return false;
  // A full tank, which unlimited fuel always counts as, is a success with nothing to write and no
  // event.
  if (IsFuelFull()) return true;
  // Added in 64 bits and cut to the tank size before the cast, so a very large amount just fills
  // the tank.
  SetFuel(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(Fuel()) + n, MaxFuel())));
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

void PlayerData::RefillFuel() {
  SetFuel(MaxFuel());
  Save();
  EventExtensions::Fire(ChangedEvent);
}

bool PlayerData::TrySpendingFuel(int32_t n, bool notify) {
  if (!IsAcceptedAmount(n, "TrySpendingFuel")) return false;
  // Applies with unlimited fuel too, where Fuel() is a full tank: an amount larger than the tank
  // is refused even then.
  if (Fuel() < n) return false;
  // With unlimited fuel the spending succeeds without lowering the stored value; the save and the
  // event still happen.
  if (!W().unlimitedFuel) SetFuel(Fuel() - n);
  Save();
  if (notify) EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::TrySpendingCash(int32_t n) {
  if (!IsAcceptedAmount(n, "TrySpendingCash")) return false;
  if (W().cash < n) {
    // The refusal is announced, so a listener can react to the shortage; a negative amount is only
    // logged.
    EventExtensions::Fire(InsufficientCashEvent);
    return false;
  }
  W().cash -= n;
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::TrySpendingPremium(int32_t n) {
  if (!IsAcceptedAmount(n, "TrySpendingPremium")) return false;
  if (W().premiumCurrency < n) {
    EventExtensions::Fire(InsufficientPremiumEvent);
    return false;
  }
  W().premiumCurrency -= n;
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

bool PlayerData::TrySpendingResources(const Price& price) {
  return TrySpendingResources(price.Cash(), price.PremiumCurrency());
}

bool PlayerData::TrySpendingResources(int32_t cash, int32_t premium) {
  if (!IsAcceptedAmount(cash, "TrySpendingResources") || !IsAcceptedAmount(premium, "TrySpendingResources"))
    return false;
  // Takes neither currency unless both suffice, and fires the event for each one that is short.
  if (!CanSpendResources(cash, premium)) return false;
  W().premiumCurrency -= premium;
  W().cash -= cash;
  Save();
  EventExtensions::Fire(ChangedEvent);
  return true;
}

// These three only answer and fire nothing, and a negative amount is never affordable. The two
// CanSpendResources below do fire events.
bool PlayerData::CanSpendFuel(int32_t n) { return n >= 0 && Fuel() >= n; }
bool PlayerData::CanSpendCash(int32_t n) { return n >= 0 && W().cash >= n; }
bool PlayerData::CanSpendPremium(int32_t n) { return n >= 0 && W().premiumCurrency >= n; }

bool PlayerData::CanSpendResources(const Price& price) {
  return CanSpendResources(price.Cash(), price.PremiumCurrency());
}

bool PlayerData::CanSpendResources(int32_t cash, int32_t premium) {
  if (cash < 0 || premium < 0) return false;
  // Both balances are compared before anything fires, so a price short in both currencies raises
  // both events.
  const bool cashOk = W().cash >= cash;
  const bool premiumOk = W().premiumCurrency >= premium;
  if (!cashOk) EventExtensions::Fire(InsufficientCashEvent);
  if (!premiumOk) EventExtensions::Fire(InsufficientPremiumEvent);
  return cashOk && premiumOk;
}

void PlayerData::SpendMechanicRace() {
  // Does nothing at zero, so the count cannot go negative. When the last race is spent, the hook
  // set in Load turns false and cars simulate without the boost.
  if (W().mechanicRaces < 1) return;
  --W().mechanicRaces;
  Save();
}

bool PlayerData::SetMechanicRaces(int32_t n) {
  if (!IsAcceptedAmount(n, "SetMechanicRaces")) return false;
  W().mechanicRaces = n;
  Save();
  return true;
}

void PlayerData::SetTankExtended() {
  // The flag comes before the refill, because MaxFuel depends on it; the other way round the tank
  // would be filled only to the old size.
  W().fuelTankExtension = true;
  SetFuel(MaxFuel());
  Save();
  EventExtensions::Fire(FuelTankExtendedEvent);
  EventExtensions::Fire(ChangedEvent);
}

void PlayerData::SetUnlimitedFuel() {
  W().unlimitedFuel = true;
  SetFuel(MaxFuel());
  Save();
  EventExtensions::Fire(UnlimitedFuelBoughtEvent);
  EventExtensions::Fire(ChangedEvent);
}

void PlayerData::SetPremium() {
  W().premiumMode = true;
  Save();
}

void PlayerData::SetName(std::optional<std::string> name) {
  // Held as the save will read it back, so the name is the same bytes after a restart.
  if (name && !engine::utf8::IsValid(*name)) name = engine::utf8::Repaired(*name);
  W().name = std::move(name);
  Save();
}

void PlayerData::Refresh() { EventExtensions::Fire(ChangedEvent); }

bool PlayerData::IsFuelFull() { return Fuel() == MaxFuel(); }

int32_t PlayerData::NextLevelXP() { return GameData::InstanceOrDefault().GetLevelData(W().level).xpToNextLevel; }

bool PlayerData::IsLevelPending() { return W().xp >= NextLevelXP(); }

// Awards one level per call and takes only its cost: at 250 experience with 200 needed, the level
// rises by one and 50 remain, which may be enough for another call. None is returned when the
// experience does not suffice. The wallet is not written here, so the new level reaches the record
// with the next Save.
std::optional<PlayerLevelData> PlayerData::AwardLevel() {
  const int32_t next = NextLevelXP();
  if (W().xp < next) return std::nullopt;
  if (W().level == kInt32Max) {
    Debug::LogError(GetTag("AwardLevel") + "the level cannot go higher");
    return std::nullopt;
  }
  // Fetched before the level goes up, so the returned record, and its refill flag, belong to the
  // level just completed.
  const PlayerLevelData record = GameData::InstanceOrDefault().GetLevelData(W().level);
  // Level and experience change together, with no save between them: a save
  // made here would hold the reduced experience with the old level.
  W().xp -= next;
  W().level += 1;
  if (record.refillFuel) {
    SetFuel(MaxFuel());
    EventExtensions::Fire(ChangedEvent);
  }
  EventExtensions::Fire(ChangedEvent);
  return record;
}

void PlayerData::Load() {
  // Once the player is known, every car's simulated run is boosted while
  // mechanic races are left.
  CarParams::Hooks().mechanicBoostActive = [] { return MechanicRaces() > 0; };
  // The hook above is set before the early return below, so it also works for a player without a
  // record.
  SaveManager& store = SaveManager::Instance();
  const std::optional<std::string> text = store.GetString(kPlayerSection);
  if (!text || text->empty()) {
    Reset();
    return;
  }
  // The pieces are views into `text`, which therefore has to stay alive and unchanged to the end
  // of the method.
  const std::vector<std::string_view> pieces = StringExtensions::Split(*text, '.');
  // One unreadable piece costs that field alone: the rest of the wallet is
  // taken, and the name, which has its own section, always is.
  Wallet& w = W();
  std::vector<std::string> unread;
  bool outOfRange = false;
  // None means either too short a record or an unreadable piece; only the second is listed in
  // `unread`, the first is covered by cutShort.
  auto piece = [&](size_t position, std::string_view what) -> std::optional<int32_t> {
    if (position >= pieces.size()) return std::nullopt;
    const std::optional<int32_t> value = StringExtensions::ParseWhole<int32_t>(pieces[position]);
    if (!value) unread.emplace_back(what);
    return value;
  };
  auto number = [&](size_t position, int32_t& field, int32_t floor, std::string_view what) {
    if (const std::optional<int32_t> value = piece(position, what)) {
      // Remembered apart from the warning in AtLeast, so that a corrected number also causes the
      // original record to be kept.
      outOfRange = outOfRange || *value < floor;
      field = AtLeast(*value, floor, what);
    } else {
      // The value held stays, but not below the floor: in a fresh process the level is still 0, so
      // an unreadable level becomes 1.
      field = std::max(field, floor);
    }
  };
  auto flag = [&](size_t position, bool& field, std::string_view what) {
    // Only 1 means true; any other number is false, and a missing or unreadable piece leaves the
    // flag as it was.
    if (const std::optional<int32_t> value = piece(position, what)) field = *value == 1;
  };
  // Positions in the record, 0 being its version and 7 the fuel at writing.
  number(1, w.cash, 0, "cash");
  number(2, w.premiumCurrency, 0, "premium currency");
  number(3, w.level, 1, "level");
  number(4, w.xp, 0, "experience");
  flag(5, w.premiumMode, "payer flag");
  flag(6, w.fuelTankExtension, "tank extension");
  // Position 7 is skipped, since the tank is read from its preference and not from the record.
  number(8, w.mechanicRaces, 0, "mechanic races");
  // Records written before unlimited fuel existed keep the current flag.
  flag(9, w.unlimitedFuel, "unlimited fuel");
  w.name = store.GetString(kNameSection);

  // Nine pieces are positions 0 to 8. A record of that length only lacks the unlimited-fuel flag
  // and counts as complete; eight or fewer are cut short.
  const bool cutShort = pieces.size() < 9;
  if (!unread.empty()) {
    std::string fields;
    for (const std::string& field : unread) fields += (fields.empty() ? "" : ", ") + field;
    Debug::LogError(GetTag("Load") + "the record '" + *text + "' is damaged: its " + fields +
                    " did not read and kept the value held; the rest is taken");
  }
  if (cutShort)
    Debug::LogError(GetTag("Load") + "the record '" + *text + "' is cut short; it is taken as far as it goes");
  // The text is put aside as it was read, because the next Save overwrites the player section with
  // the corrected values.
  if (!unread.empty() || cutShort || outOfRange) store.SetString(kDamagedSection, *text);
}

void PlayerData::Reset() {
  Wallet& w = W();
  w.cash = 0;
  w.premiumCurrency = kStartPremium;
  w.level = 1;
  w.xp = 0;
  w.fuelTankExtension = false;
  w.unlimitedFuel = false;
  w.premiumMode = false;
  w.mechanicRaces = 0;
  // An empty name, not none.
  w.name = std::string();
  // Comes after the tank extension is cleared, so the tank is filled to its base size. The
  // preference is written at once, while the record waits for the next Save.
  SetFuel(MaxFuel());
}

void PlayerData::Save() {
  SaveManager& store = SaveManager::Instance();
  store.SetString(kPlayerSection, GetSaveString());
  // The level is also written alone under its own key; Load takes it from the record.
  store.SetString(kLevelSection, std::to_string(W().level));
  store.SetString(kNameSection, W().name);
}

std::string PlayerData::GetSaveString() {
  const Wallet& w = W();
  std::string text;
  // The order gives the positions Load reads, so a new value belongs at the end, where older
  // records are simply shorter. 500 cash, 20 premium, level 3 and 40 experience start as the
  // version followed by ".500.20.3.40".
  for (int32_t value : {kRecordVersion, w.cash, w.premiumCurrency, w.level, w.xp,
                        BoolExtensions::ToBit(w.premiumMode), BoolExtensions::ToBit(w.fuelTankExtension), Fuel(),
                        w.mechanicRaces, BoolExtensions::ToBit(w.unlimitedFuel)}) {
    if (!text.empty()) text += '.';
    text += std::to_string(value);
  }
  return text;
}

// Clears the balances, the unlimited flag and the tank; level, experience, tank extension and name
// stay.
void PlayerData::DebugClear() {
  W().cash = 0;
  W().premiumCurrency = 0;
  W().unlimitedFuel = false;
  SetFuel(0);
  EventExtensions::Fire(ChangedEvent);
  Save();
}

// Sets the wallet in memory without saving; the amounts reach the store with the next Save from
// elsewhere.
void PlayerData::DebugSet(int32_t cash, int32_t premium) {
  W().cash = cash;
  W().premiumCurrency = premium;
  EventExtensions::Fire(ChangedEvent);
}
