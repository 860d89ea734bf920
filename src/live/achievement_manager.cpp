/*
 * Counts events of races, purchases and play time, compares the counters with fixed limits and
 * unlocks entries in a book keyed by id. Most event methods follow one path: change a counter,
 * call Unlock once a limit is met, write the counters. Unlock writes the book and then reports the
 * entry, and MarkReported later closes it. Book and counters are separate save sections, so one
 * can be written without the other, while the minutes of play are kept in the preferences store.
 */
#include "live/achievement_manager.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "content/car_data.h"
#include "content/game_data.h"
#include "content/i_car_collection.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/helper.h"
#include "core/persistent_anchor.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "platform/local_clock.h"
#include "player/i_leaderboards.h"
#include "player/save_manager.h"

namespace {

using platform::LocalClock;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr float kMinute = 60;

void LogLine(const std::string& message) { Debug::LogWarning("[AchievementManager] " + message); }

void Increment(int32_t& counter) {
  if (counter < kMax) ++counter;
}

void AddSaturating(int32_t& total, int32_t amount) {
  if (amount <= 0) return;
  // The amount is compared with the room left before it is added: with a total of 2147483000 and
  // an amount of 1000 the room is 647, so the total becomes 2147483647. Zero and negative amounts
  // have already returned.
  total = amount > kMax - total ? kMax : total + amount;
}

bool IsBookId(std::string_view id) {
  const std::optional<int32_t> value = StringExtensions::ParseWhole<int32_t>(id);
  // Comparing with to_string leaves one spelling per number: "05" is refused even if it parses as
  // 5. The ids therefore match the keys that SetUpFreshBook makes.
  return value && *value >= 1 && *value <= AchievementManager::kAchievementCount && std::to_string(*value) == id;
}

// "AchievData" in its order: each key with the counter it holds.
struct CounterKey {
  const char* key;
  int32_t AchievementManager::*counter;
};
// LoadData and SaveData both walk this table, so a counter added here is read and written alike.
// The key text is the saved format and need not match the member's name; a renamed key would no
// longer find its old value.
constexpr std::array<CounterKey, 9> kCounterKeys{{
    {"idealShifts", &AchievementManager::idealShifts},
    {"idealStarts", &AchievementManager::idealStarts},
    {"idealShiftStreak", &AchievementManager::idealShiftStreak},
    {"idealStartsStreak", &AchievementManager::idealStartStreak},
    {"perfectRaces", &AchievementManager::perfectRaceCount},
    {"racesWonStreak", &AchievementManager::racesWonStreak},
    {"racesWonInDay", &AchievementManager::racesWonInDay},
    {"cashSpentOnCars", &AchievementManager::cashSpentOnCars},
    {"cashSpentOnUpgrades", &AchievementManager::cashSpentOnUpgrades},
}};
constexpr const char* kDayActiveKey = "dayActive";
constexpr const char* kDayStartKey = "dayStart";

}  // namespace

void AchievementManager::Create() {
  if (instance) return;
  AchievementManager* manager = CreationHelper::SpawnScriptInstance<AchievementManager>(&PersistentAnchor::Get());
  if (!manager) return;
  // Set before Load, so that a call to Instance made during loading finds this object and does not
  // create a second one.
  instance = manager;
  manager->Load();
  // Asked after Load, because the book is empty until then and every id would look locked.
  if (!manager->IsUnlocked("31"))
    manager->InvokeRepeating(METHOD_NAME(AchievementManager, CountTime), kMinute, kMinute);
}

AchievementManager& AchievementManager::Instance() {
  Create();
  if (AchievementManager* manager = instance.Get()) return *manager;
  // Only once the game has quit can nothing be created; a book that belongs
  // to no object takes the calls then.
  static AchievementManager detached;
  return detached;
}

void AchievementManager::Awake() {
  IRaceAchievements::SetCurrent(this);
  IProgressAchievements::SetCurrent(this);
  IAchievementBook::SetCurrent(this);
}

// Withdraws from the three interfaces that Awake took; one left out could go on handing callers a
// destroyed object.
void AchievementManager::OnDestroy() {
  IRaceAchievements::ClearCurrent(this);
  IProgressAchievements::ClearCurrent(this);
  IAchievementBook::ClearCurrent(this);
}

void AchievementManager::Load() {
  const SaveManager& save = SaveManager::Instance();
  // The counters first: a fresh book writes them.
  const std::optional<std::string> data = save.GetString(kDataSection);
  if (data && !data->empty()) LoadData(*data);
  const std::optional<std::string> book = save.GetString(kBookSection);
  if (!book || book->empty()) {
    SetUpFreshBook();
    Save();
    return;
  }
  LoadBook(*book);
}

void AchievementManager::SetUpFreshBook() {
  achievements.clear();
  for (int32_t id = 1; id <= kAchievementCount; ++id)
    achievements.TryAdd(std::to_string(id), Achievement(std::to_string(id)));
}

void AchievementManager::LoadBook(std::string_view text) {
  // The text is collected here first and then laid over a fresh book, so the result has all 41
  // entries in id order whatever order or gaps the text has.
  OrderedDictionary<std::string, Achievement> read;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further ';' the end is the text's size, start moves to one past it and the loop
    // stops. A trailing ';' yields one more, empty entry, which is dropped below.
    const size_t end = std::min(text.find(';', start), text.size());
    const Achievement entry = Achievement::Parse(text.substr(start, end - start));
    start = end + 1;
    if (!IsBookId(entry.id)) {
      LogLine("the saved entry \"" + entry.id + "\" is no achievement of the book; dropped");
      continue;
    }
    // An entry given twice keeps what either says was reached.
    Achievement& kept = read[entry.id];
    // For example, "5.1.0" and a later "5.0.1" together leave "5" both unlocked and reported.
    kept.id = entry.id;
    kept.unlocked = kept.unlocked || entry.unlocked;
    kept.reportedToServices = kept.reportedToServices || entry.reportedToServices;
  }
  SetUpFreshBook();
  int32_t missing = 0;
  for (auto& [id, achievement] : achievements) {
    if (const Achievement* saved = read.Find(id))
      achievement = *saved;
    else
      ++missing;
  }
  if (missing > 0) LogLine(std::to_string(missing) + " achievements were missing from the save; added locked");
}

void AchievementManager::LoadData(std::string_view text) {
  const OrderedDictionary<std::string, std::string> values = Helper::ParseStringToDictionary(text, ';');
  for (const CounterKey& key : kCounterKeys) {
    const std::string* value = values.Find(key.key);
    const std::optional<int32_t> number = value ? StringExtensions::ParseWhole<int32_t>(*value) : std::nullopt;
    if (number)
      this->*key.counter = *number;
    else
      LogLine(std::string("the saved counter \"") + key.key + "\" is " + (value ? "\"" + *value + "\", no number" : "missing") +
              "; it keeps " + std::to_string(this->*key.counter));
  }
  const std::string* active = values.Find(kDayActiveKey);
  if (active && (*active == "1" || *active == "0"))
    winDayActive = *active == "1";
  else
    LogLine(std::string("the saved \"") + kDayActiveKey + "\" is " + (active ? "\"" + *active + "\"" : "missing") +
            "; the win window stays as it is");
  const std::string* startText = values.Find(kDayStartKey);
  const std::optional<int64_t> start = startText ? StringExtensions::ParseWhole<int64_t>(*startText) : std::nullopt;
  // Both this value and the clock's ticks count up from zero, so the subtraction in AddWonRace
  // stays within 64 bits.
  if (start && *start >= 0 && *start <= LocalClock::kMaxTicks)
    winDayStart = *start;
  else
    LogLine(std::string("the saved \"") + kDayStartKey + "\" is " + (startText ? "\"" + *startText + "\"" : "missing") +
            "; the win window stays as it is");
}

void AchievementManager::Save() {
  SaveBook();
  SaveData();
}

void AchievementManager::SaveBook() {
  std::string text;
  for (const auto& [id, achievement] : achievements) {
    // The separator goes in front of every entry but the first, so LoadBook finds no empty entry
    // at the end.
    if (!text.empty()) text += ';';
    achievement.AppendTo(text);
  }
  SaveManager::Instance().SetString(kBookSection, text);
}

void AchievementManager::SaveData() {
  OrderedDictionary<std::string, std::string> values;
  for (const CounterKey& key : kCounterKeys) values.TryAdd(key.key, std::to_string(this->*key.counter));
  values.TryAdd(kDayActiveKey, winDayActive ? "1" : "0");
  values.TryAdd(kDayStartKey, std::to_string(winDayStart));
  SaveManager::Instance().SetString(kDataSection, Helper::DictionaryToString(values, ';'));
  if (ILeaderboards* boards = ILeaderboards::Current())
    boards->TryReportPerfetShiftsAndPerfectStarts(idealShifts, idealStarts);
}

// Acts once per entry: an unknown id or an entry already unlocked returns before anything is
// written or sent. Event methods can therefore call it again on every event past their limit.
void AchievementManager::Unlock(std::string_view id) {
  Achievement* achievement = achievements.Find(std::string(id));
  if (!achievement || achievement->unlocked) return;
  achievement->unlocked = true;
  // Written now: an unlock made signed out waits in the save for the next sign-in.
  SaveBook();
  achievement->TryReportToGameServices();
}

// Works the waiting ids out from the two flags, so no separate queue has to be saved; an id leaves
// the list when MarkReported sets its flag.
std::vector<std::string> AchievementManager::UnreportedUnlocks() const {
  std::vector<std::string> ids;
  for (const auto& [id, achievement] : achievements)
    if (achievement.unlocked && !achievement.reportedToServices) ids.push_back(id);
  return ids;
}

void AchievementManager::MarkReported(const std::string& id) {
  Achievement* achievement = achievements.Find(id);
  // A repeated confirmation ends here and does not write the book again.
  if (!achievement || achievement->reportedToServices) return;
  achievement->reportedToServices = true;
  SaveBook();
}

// Null for an id the book does not hold. The pointer leads into the book, so it must not be kept
// across Load, which clears and refills the entries.
const Achievement* AchievementManager::Find(std::string_view id) const { return achievements.Find(std::string(id)); }

bool AchievementManager::IsUnlocked(std::string_view id) const {
  const Achievement* achievement = Find(id);
  return achievement && achievement->unlocked;
}

void AchievementManager::AddIdealShift() {
  Increment(idealShifts);
  Increment(idealShiftStreak);
  // Tested as a range, not for equality, so a total loaded from the save that is already past the
  // limit still unlocks at the next shift.
  if (idealShifts > 49) Unlock("3");
  if (idealShiftStreak > 9) Unlock("1");
  SaveData();
}

void AchievementManager::AddIdealStart() {
  Increment(idealStarts);
  Increment(idealStartStreak);
  if (idealStarts > 19) Unlock("4");
  if (idealStartStreak > 2) Unlock("2");
  SaveData();
}

void AchievementManager::AddPerfectRace() {
  Increment(perfectRaceCount);
  // The three limits are tested independently: a loaded count that reaches 30 with "5" still
  // locked unlocks both "5" and "6".
  if (perfectRaceCount >= 10) Unlock("5");
  if (perfectRaceCount >= 30) Unlock("6");
  if (perfectRaceCount >= 60) Unlock("7");
  SaveData();
}

void AchievementManager::ResetShiftStreak() {
  idealShiftStreak = 0;
  SaveData();
}

void AchievementManager::ResetStartStreak() {
  idealStartStreak = 0;
  SaveData();
}

void AchievementManager::InfluenceRaceCompleted(int32_t tier) {
  // Tier 1 gives "37" and tier 5 gives "41". Without the range check tier 0 would unlock "36",
  // which belongs to the modified races.
  if (tier >= 1 && tier <= 5) Unlock(std::to_string(36 + tier));
}

void AchievementManager::BossBattleCompleted(int32_t tier) {
  // Tier 3 gives 12 + 6, so "18", and AllRacesCompleted takes the odd number after it, 13 + 6, so
  // "19". Tier 0 would land on "12" and "13", the two spending achievements.
  if (tier >= 1 && tier <= 5) Unlock(std::to_string(12 + 2 * tier));
}

void AchievementManager::AllRacesCompleted(int32_t tier) {
  if (tier >= 1 && tier <= 5) Unlock(std::to_string(13 + 2 * tier));
}

// The caller passes the lifetime total; no counter is kept or saved here.
void AchievementManager::CashEarned(int64_t totalCash) {
  if (totalCash >= 1000000) Unlock("32");
}

void AchievementManager::MaxLevelUpgradeBought(UpgradeType type) {
  switch (type) {
    case UpgradeType::Engine:
      return Unlock("24");
    case UpgradeType::Nitro:
      return Unlock("25");
    case UpgradeType::Intake:
      return Unlock("26");
    case UpgradeType::Turbo:
      return Unlock("27");
    case UpgradeType::Body:
      return Unlock("28");
    case UpgradeType::Tires:
      return Unlock("29");
    case UpgradeType::Gearbox:
      return Unlock("30");
  }
}

void AchievementManager::AddWonRace() {
  Increment(racesWonStreak);
  const int64_t now = LocalClock::LocalTicks();
  if (!winDayActive) {
    winDayStart = now;
    winDayActive = true;
  }
  // The window runs 24 hours from its first win, not from midnight. With a first win at 20:00, one
  // at 19:00 the next day still counts, while one at 20:00 finds the window over. That win opens
  // the next window itself, which is why the count restarts at 1 and not 0.
  if (now - winDayStart < LocalClock::kTicksPerDay) {
    Increment(racesWonInDay);
    if (racesWonInDay == 3) Unlock("8");
    if (racesWonInDay > 9) Unlock("9");
  } else {
    winDayStart = now;
    racesWonInDay = 1;
  }
  SaveData();
}

void AchievementManager::ResetWonRaceStreak() {
  racesWonStreak = 0;
  SaveData();
}

void AchievementManager::CarCashSpent(int32_t amount) {
  AddSaturating(cashSpentOnCars, amount);
  SaveData();
  if (cashSpentOnCars >= 1000001) Unlock("12");
}

void AchievementManager::UpgradeCashSpent(int32_t amount) {
  AddSaturating(cashSpentOnUpgrades, amount);
  SaveData();
  if (cashSpentOnUpgrades >= 500001) Unlock("13");
}

// Recounts the whole collection on each call, so no counter has to be kept in step or saved.
// Without game data or a collection it does nothing.
void AchievementManager::CarBought() {
  const std::shared_ptr<GameData>& data = GameData::instance();
  const ICarCollection* collection = ICarCollection::Current();
  if (!data || !collection) return;
  constexpr int32_t kTiers = 5;
  // One slot more than there are tiers, so that the tier number is the index; slot 0 stays unused.
  // The range check in the loop keeps other tiers from indexing outside the arrays.
  std::array<int32_t, kTiers + 1> buyable{};
  std::array<int32_t, kTiers + 1> buyableOwned{};
  std::array<bool, kTiers + 1> anyOwned{};
  for (const CarData& car : data->cars) {
    if (car.tier < 1 || car.tier > kTiers) continue;
    const auto tier = static_cast<size_t>(car.tier);
    const bool owned = collection->IsCarOwned(car.id);
    // Noted before cars that cannot be bought are skipped: owning such a car counts towards "11"
    // but not towards "10".
    anyOwned[tier] = anyOwned[tier] || owned;
    if (!car.buyable) continue;
    ++buyable[tier];
    if (owned) ++buyableOwned[tier];
  }
  bool everyTier = true;
  for (size_t tier = 1; tier <= kTiers; ++tier) {
    // A tier without buyable cars would compare 0 with 0 and unlock "10", hence the first
    // condition.
    if (buyable[tier] > 0 && buyableOwned[tier] == buyable[tier]) Unlock("10");
    everyTier = everyTier && anyOwned[tier];
  }
  if (everyTier) Unlock("11");
}

void AchievementManager::CountTime() {
  using engine::Preferences;
  const LocalClock::Date today = LocalClock::DateFromTicks(LocalClock::LocalTicks());
  int32_t minutes = Preferences::GetInt(kMinutesKey, 0);
  // Today is the default, so the very first call, with nothing stored, counts as the same day and
  // adds its minute.
  const int32_t savedDay = Preferences::GetInt(kDayKey, today.day);
  const int32_t savedMonth = Preferences::GetInt(kMonthKey, today.month);
  if (today.day != savedDay || today.month != savedMonth) {
    // A new day begins; this minute is not counted.
    minutes = 0;
  } else {
    Increment(minutes);
    if (minutes >= kMinutesForOneMoreRace) {
      Unlock("31");
      // Stops the repeating call that Create started. At later starts Create finds "31" unlocked
      // and does not arm it again.
      CancelInvoke(METHOD_NAME(AchievementManager, CountTime));
      minutes = 0;
    }
  }
  Preferences::SetInt(kDayKey, today.day);
  Preferences::SetInt(kMonthKey, today.month);
  Preferences::SetInt(kMinutesKey, minutes);
  Preferences::Save();
}
