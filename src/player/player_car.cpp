/*
 * Keeps one car's state in memory and turns it into the twelve-field record in the save store and
 * back. Load fetches the text and LoadFromString takes it field by field, so a bad field costs
 * only itself; GetSaveString writes the same fields in the same order. Setters change the members,
 * mark hasChanges or force the write, and end in Save. Stages live in one status per upgrade kind,
 * and code that changes a fitted stage must also drop the cached simulated time. Anything about
 * the model itself is looked up through Data, which may give null, so the readers have a fallback.
 */
#include "player/player_car.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "content/car_data.h"
#include "content/i_car_collection.h"
#include "content/upgrade.h"
#include "core/debug.h"
#include "core/string_extensions.h"
#include "platform/local_clock.h"
#include "player/i_progress_achievements.h"
#include "player/player_data.h"
#include "player/save_manager.h"

namespace {

constexpr int32_t kMaxStage = CarUpgradeStatus::kMaxStage;

// An id list of the record; empty entries are no ids.
std::vector<std::string> SplitIds(std::string_view text) {
  // Empty pieces are dropped, so "3,,7" gives the ids 3 and 7, and an empty field gives an empty
  // list rather than one empty id.
  std::vector<std::string> ids;
  if (text.empty()) return ids;
  for (std::string_view id : StringExtensions::Split(text, ','))
    if (!id.empty()) ids.emplace_back(id);
  return ids;
}

// Inverse of SplitIds. An id must hold neither ',' nor ';', because the first would split it in
// two on reading and the second would shift every later field of the record.
std::string JoinIds(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) {
    if (!text.empty()) text += ',';
    text += id;
  }
  return text;
}

// In the record an empty field stands for "none"; GetSaveString does the reverse with
// value_or("").
std::optional<std::string> TextOrNone(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The hook is empty until PlayerData::Load installs it, and calling an empty function would throw,
// so it is tested first; without it there is no boost.
bool MechanicBoostActive() {
  const CarParams::SimHooks& hooks = CarParams::Hooks();
  return hooks.mechanicBoostActive && hooks.mechanicBoostActive();
}

}  // namespace

// Built from car id and kind alone, so a kind's delivery keeps the same id however many seconds
// are left.
std::string PlayerCar::DeliveryGroup::GetNotifId() const {
  return "upgnotif " + id + " " + std::string(MemberName(type));
}

std::string PlayerCar::DeliveryGroup::ToString() const {
  return "[DeliveryGroup: id=" + id + ", type=" + std::string(MemberName(type)) + ", time=" + std::to_string(time) +
         "]";
}

PlayerCar::PlayerCar(std::string_view saveText, const std::string& loadCarId) { LoadFromString(saveText, loadCarId); }

std::string PlayerCar::GetPrefsKey(std::string_view id) { return std::string(kPrefsKeyPrefix) + std::string(id); }

std::string PlayerCar::GetPlatePrefsKey(std::string_view id) {
  return std::string(kPlatePrefsKeyPrefix) + std::string(id);
}

std::unique_ptr<PlayerCar> PlayerCar::Load(const std::string& loadCarId) {
  SaveManager& store = SaveManager::Instance();
  // A car without a record passes on as empty text, which LoadFromString turns into a fresh owned
  // car and does not count as damage.
  const std::optional<std::string> text = store.GetString(GetPrefsKey(loadCarId));
  auto car = std::make_unique<PlayerCar>();
  if (!car->LoadFromString(text.value_or(""), loadCarId)) {
    // What could be read is kept and written back repaired; the text as it
    // was stays beside it.
    store.SetString(std::string(kDamagedPrefsKeyPrefix) + loadCarId, text);
    // Marks the repaired state as unsaved, so the next Save(false) replaces the damaged record;
    // the copy above has to be stored before that.
    car->hasChanges = true;
  }
  // The plate text has its own key and is not one of the record's fields, so LoadFromString leaves
  // it alone and it is fetched here.
  car->customPlateText = TextOrNone(store.GetString(GetPlatePrefsKey(loadCarId)).value_or(""));
  return car;
}

void PlayerCar::Init() {
  upgradeStatuses = {};
}

bool PlayerCar::LoadFromString(std::string_view text, const std::string& loadCarId) {
  // Nothing is marked as changed here, so a fresh car gets a record only once something saves it.
  if (text.empty()) {
    if (!loadCarId.empty()) {
      carId = loadCarId;
      owned = true;
      currentDecalId = "1";
    }
    return true;
  }
  // The pieces are views into `text`, so they are good only while the caller's string lives;
  // whatever is kept is copied into a string.
  const std::vector<std::string_view> fields = StringExtensions::Split(text, ';');
  // A set, so a field that fails several times, such as the statuses, is listed once and the list
  // comes out in ascending order.
  std::set<size_t> damaged;
  auto field = [&](size_t index) -> std::optional<std::string_view> {
    if (index < fields.size()) return fields[index];
    return std::nullopt;
  };
  // Leaves the target at its present value when the field is missing or unreadable, and notes the
  // index for the log line.
  auto number = [&](size_t index, int32_t& target) {
    const std::optional<std::string_view> piece = field(index);
    const std::optional<int32_t> value = piece ? StringExtensions::ParseWhole<int32_t>(*piece) : std::nullopt;
    if (value)
      target = *value;
    else
      damaged.insert(index);
  };

  // The record is filed under its car's id; one that names another car is
  // damaged there, and the id it is filed under wins.
  if (const std::optional<std::string_view> id = field(1);
      id && !id->empty() && (loadCarId.empty() || *id == loadCarId)) {
    // Accepted when no id was asked for, or when the record names the one asked for.
    carId = std::string(*id);
  } else {
    damaged.insert(1);
    if (!loadCarId.empty()) carId = loadCarId;
  }
  // Any text other than "1" reads as not owned; only a missing field counts as damage.
  if (const std::optional<std::string_view> flag = field(2))
    owned = *flag == "1";
  else
    damaged.insert(2);
  number(3, currentColorId);

  if (const std::optional<std::string_view> statuses = field(4)) {
    const std::vector<std::string_view> parts = StringExtensions::Split(*statuses, ',');
    // Kinds and statuses come in pairs. With an odd count the last piece has no partner: the field
    // is marked damaged, the loop still takes the full pairs and leaves that piece out.
    if (parts.size() % 2 != 0) damaged.insert(4);
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
      const std::optional<int32_t> kind = StringExtensions::ParseWhole<int32_t>(parts[i]);
      if (!kind) {
        damaged.insert(4);
        continue;
      }
      const UpgradeType type = static_cast<UpgradeType>(*kind);
      // A kind this game does not have is someone else's; it is skipped.
      if (!IsValidUpgradeType(type)) continue;
      // The kind was checked just above, which Status needs because it indexes the array directly.
      if (!Status(type).TryLoad(parts[i + 1])) damaged.insert(4);
    }
  } else {
    damaged.insert(4);
  }

  if (const std::optional<std::string_view> delivery = field(5)) {
    const std::optional<int64_t> ticks = StringExtensions::ParseWhole<int64_t>(*delivery);
    if (!ticks || *ticks < 0) {
      damaged.insert(5);
    } else if (*ticks == 0) {
      // Zero means no delivery was running at the last save, so the car is not reported as newly
      // arrived.
      deliveryEndTime = 0;
    } else {
      // Capped at the clock's largest tick, so a huge number in the record cannot give an end
      // beyond what the clock can express.
      deliveryEndTime = std::min(*ticks, platform::LocalClock::kMaxTicks);
      // The record held a running delivery and its end has now passed, so it ended since the last
      // save. A time still ahead simply goes on counting down.
      if (DeliverySeconds() < 1) {
        isNew = true;
        reportToAnalytics = true;
      }
    }
  } else {
    damaged.insert(5);
  }

  if (const std::optional<std::string_view> decal = field(6))
    currentDecalId = TextOrNone(*decal);
  else
    damaged.insert(6);
  if (const std::optional<std::string_view> decals = field(7))
    ownedDecals = SplitIds(*decals);
  else
    damaged.insert(7);
  number(8, currentDecalColorId);
  if (const std::optional<std::string_view> groups = field(9))
    ownedPartGroups = SplitIds(*groups);
  else
    damaged.insert(9);
  if (const std::optional<std::string_view> group = field(10))
    currentPartGroupId = TextOrNone(*group);
  else
    damaged.insert(10);
  if (const std::optional<std::string_view> times = field(11)) {
    // The pair is replaced only when the whole field parses; otherwise the times held before stay.
    if (const std::optional<BestTimePair> pair = BestTimePair::TryParse(*times))
      bestTime = *pair;
    else
      damaged.insert(11);
  } else {
    damaged.insert(11);
  }

  if (damaged.empty()) return true;
  std::string list;
  // With fields 3 and 8 damaged the list becomes " 3, 8", so the message reads "is damaged in
  // field 3, 8".
  for (size_t index : damaged) list += (list.empty() ? " " : ", ") + std::to_string(index);
  Debug::LogError(GetTag(carId) + "record '" + std::string(text) + "' is damaged in field" + list +
                  "; the rest is taken");
  return false;
}

// Clearing hasChanges afterwards lets setters call Save(false) freely: a second call with nothing
// new writes nothing.
void PlayerCar::Save(bool force) {
  if (!hasChanges && !force) return;
  SaveManager::Instance().SetString(GetPrefsKey(), GetSaveString());
  hasChanges = false;
}

std::string PlayerCar::GetSaveString() const {
  std::string statuses;
  // Every kind is written, also those with nothing bought, as "kind,status" pairs; LoadFromString
  // goes by the kind number, not by the position of the pair.
  for (UpgradeType type : allUpgradeTypes) {
    if (!statuses.empty()) statuses += ',';
    statuses += std::to_string(static_cast<int32_t>(type));
    statuses += ',';
    GetUpgradeStatus(type).AppendTo(statuses);
  }
  std::string text;
  // The order of this list is the field order that LoadFromString reads by index, so a piece moved
  // here must move there too. A delivery with less than a second left is written as 0; once that
  // is saved, later loads no longer flag the car as new.
  for (const std::string& piece : {
           std::to_string(kRecordVersion),
           carId,
           std::string(owned ? "1" : "0"),
           std::to_string(currentColorId),
           statuses,
           DeliverySeconds() >= 1 ? std::to_string(deliveryEndTime) : std::string("0"),
           currentDecalId.value_or(""),
           JoinIds(ownedDecals),
           std::to_string(currentDecalColorId),
           JoinIds(ownedPartGroups),
           currentPartGroupId.value_or(""),
           bestTime.ToSaveString(),
       }) {
    text += piece;
    text += ';';
  }
  // Removes the separator after the last piece, which would otherwise add a thirteenth, empty
  // field.
  text.pop_back();
  return text;
}

// Looked up afresh on each call, so a changed carId is followed at once. Null also when no
// collection is registered.
const CarData* PlayerCar::Data() const {
  ICarCollection* collection = ICarCollection::Current();
  return collection ? collection->GetCar(carId) : nullptr;
}

// Only marks the change; the record is written by the next Save. A car missing from the catalogue
// gets 0 seconds and so is not held back by a delivery.
void PlayerCar::StartDelivery() {
  const CarData* car = Data();
  if (!car) Debug::LogError(GetTag(carId) + "no catalogue car, so no delivery time; delivered at once");
  SetDeliverySeconds(car ? car->deliveryTime : 0);
  deliveryWasActive = true;
  hasChanges = true;
}

void PlayerCar::SkipDelivery() {
  // Moves the end to the present, so the record saved below holds 0 for the delivery and the next
  // load does not take the car for one that arrived while away.
  SetDeliverySeconds(0);
  deliveryWasActive = false;
  hasChanges = true;
  Save(false);
}

std::string PlayerCar::GetNotifId() const { return "carnotif" + carId; }

// Uses the kind's number as the array index without a check. Callers either go through
// allUpgradeTypes or test the value first with IsKind or IsValidUpgradeType.
CarUpgradeStatus& PlayerCar::Status(UpgradeType type) { return upgradeStatuses[static_cast<size_t>(type)]; }

const CarUpgradeStatus& PlayerCar::Status(UpgradeType type) const {
  return upgradeStatuses[static_cast<size_t>(type)];
}

// Guard for the methods that take a kind from outside; `caller` only names the method in the log.
// After a false answer they change nothing and return a neutral value.
bool PlayerCar::IsKind(UpgradeType type, const char* caller) {
  if (IsValidUpgradeType(type)) return true;
  Debug::LogError(GetTag() + caller + ": " + std::to_string(static_cast<int32_t>(type)) + " is no upgrade kind");
  return false;
}

// Returns a copy, so changing the result does not change the car.
CarUpgradeStatus PlayerCar::GetUpgradeStatus(UpgradeType type) const {
  if (!IsKind(type, "GetUpgradeStatus")) return CarUpgradeStatus();
  return Status(type);
}

int32_t PlayerCar::GetUsedUpgradeStage(UpgradeType type) const {
  return IsKind(type, "GetUsedUpgradeStage") ? Status(type).UsedLevel() : 0;
}

UpgradeVals PlayerCar::GetUsedUpgrades() const {
  UpgradeVals vals;
  for (UpgradeType type : allUpgradeTypes) vals.SetVal(type, Status(type).UsedLevel());
  return vals;
}

// Clamps and logs, so stage 7 is fitted as 5 and -1 as 0. It neither saves nor drops the cached
// simulated time; that is left to the caller, so that fitting all kinds costs one write.
void PlayerCar::Fit(UpgradeType type, int32_t stage) {
  const int32_t fitted = std::clamp(stage, 0, kMaxStage);
  if (fitted != stage)
    Debug::LogError(GetTag(carId) + "no stage " + std::to_string(stage) + " of " + std::string(MemberName(type)) +
                    "; fitting " + std::to_string(fitted));
  Status(type).SetUsedLevel(fitted);
}

void PlayerCar::SetUsedUpgradeStage(UpgradeType type, int32_t stage) {
  if (!IsKind(type, "SetUsedUpgradeStage")) return;
  Fit(type, stage);
  simdQuarterTime.reset();
  hasChanges = true;
  Save(false);
}

void PlayerCar::SetUsedUpgradeStageToOwned(UpgradeType type) {
  if (!IsKind(type, "SetUsedUpgradeStageToOwned")) return;
  Fit(type, Status(type).unlockedLevel);
  simdQuarterTime.reset();
  hasChanges = true;
  Save(false);
}

void PlayerCar::SetAllUpgrades(const UpgradeVals& vals) {
  // The bought levels are not touched; only the fitted stages follow `vals`.
  for (UpgradeType type : allUpgradeTypes) Fit(type, vals[type]);
  simdQuarterTime.reset();
  hasChanges = true;
  Save(false);
}

void PlayerCar::SetAllUpgrades(int32_t stage) {
  const int32_t level = std::clamp(stage, 0, kMaxStage);
  for (UpgradeType type : allUpgradeTypes) {
    // The bought level goes in before the fitting, because it is fitting the bought stage that
    // clears a kind's isNew.
    Status(type).unlockedLevel = level;
    Fit(type, level);
  }
  simdQuarterTime.reset();
  hasChanges = true;
  Save(false);
}

void PlayerCar::SetOwnedUpgradeStage(UpgradeType type, int32_t stage, bool fitNow) {
  if (!IsKind(type, "SetOwnedUpgradeStage")) return;
  const int32_t level = std::clamp(stage, 0, kMaxStage);
  CarUpgradeStatus& status = Status(type);
  // The purchase counts from here on, even if the stage still has to be delivered;
  // GetMaxOwnedStage can leave such a stage out.
  status.unlockedLevel = level;
  const CarData* car = Data();
  const Upgrade* upgrade = car ? car->GetUpgrade(type, level) : nullptr;
  if (!upgrade) Debug::LogError(GetTag(carId) + "no catalogue record of the stage bought; fitted at once");
  // Without a catalogue record there is no delay to run, so the paid stage is fitted rather than
  // left waiting.
  if (fitNow || !upgrade || !upgrade->HasDelivery()) {
    Fit(type, level);
    simdQuarterTime.reset();
  } else {
    // The fitted stage stays as it was while the delivery runs, so the cached simulated time still
    // holds and is not dropped.
    status.SetDelivery(upgrade->deliveryDelay);
  }
  // Reported at purchase, whether the last stage was fitted now or is still on its way.
  if (level == kMaxStage)
    if (IProgressAchievements* achievements = IProgressAchievements::Current())
      achievements->MaxLevelUpgradeBought(type);
  hasChanges = true;
  Save(false);
}

int32_t PlayerCar::GetMaxAvailableUpgradeStage(UpgradeType type) const {
  if (!IsKind(type, "GetMaxAvailableUpgradeStage")) return 0;
  const CarUpgradeStatus& status = Status(type);
  // With stage 2 bought this gives 3, or 2 while stage 2 is still being delivered. With stage 5
  // bought the sum is 6 and the clamp brings it back to 5.
  const int32_t stage = status.IsBeingDelivered() ? status.unlockedLevel : status.unlockedLevel + 1;
  return std::clamp(stage, 0, kMaxStage);
}

int32_t PlayerCar::GetMaxOwnedStage(UpgradeType type, bool countDeliveries) const {
  if (!IsKind(type, "GetMaxOwnedStage")) return 0;
  const CarUpgradeStatus& status = Status(type);
  // With stage 3 bought but on its way, this gives 3 when deliveries count and 2 when they do not.
  const int32_t stage =
      countDeliveries || !status.IsBeingDelivered() ? status.unlockedLevel : status.unlockedLevel - 1;
  return std::clamp(stage, 0, kMaxStage);
}

// The stage is ignored because each kind has a single status and so one delivery at a time;
// UpgradeDeliverySeconds does the same.
bool PlayerCar::IsUpgradeBeingDelivered(UpgradeType type, int32_t /*stage*/) const {
  return IsKind(type, "IsUpgradeBeingDelivered") && Status(type).IsBeingDelivered();
}

int32_t PlayerCar::UpgradeDeliverySeconds(UpgradeType type, int32_t /*stage*/) const {
  return IsKind(type, "UpgradeDeliverySeconds") ? Status(type).DeliverySeconds() : 0;
}

// Does not call Fit, so the fitted stage and the cached simulated time stay;
// SetUsedUpgradeStageToOwned fits the stage afterwards.
void PlayerCar::SkipUpgradeDelivery(UpgradeType type) {
  if (!IsKind(type, "SkipUpgradeDelivery")) return;
  Status(type).SetDeliverySeconds(0);
  hasChanges = true;
  Save(false);
}

bool PlayerCar::HasAnyNewUpgrades() const {
  return std::any_of(upgradeStatuses.begin(), upgradeStatuses.end(),
                     [](const CarUpgradeStatus& status) { return status.isNew; });
}

std::optional<UpgradeType> PlayerCar::GetNewUpgrade() const {
  std::optional<UpgradeType> last;
  // Runs to the end without a break, so a later kind replaces an earlier one; none when nothing is
  // new.
  for (UpgradeType type : allUpgradeTypes)
    if (Status(type).isNew) last = type;
  return last;
}

void PlayerCar::FitNewUpgrades() {
  for (UpgradeType type : allUpgradeTypes) {
    // Kinds without an arrival are passed over, which keeps a lower stage the player chose to fit.
    // If no kind is new, hasChanges is not set here and Save writes only what was already pending.
    if (!Status(type).isNew) continue;
    Fit(type, Status(type).unlockedLevel);
    hasChanges = true;
  }
  simdQuarterTime.reset();
  Save(false);
}

bool PlayerCar::IsUpgradedToMax() const {
  return std::all_of(upgradeStatuses.begin(), upgradeStatuses.end(),
                     [](const CarUpgradeStatus& status) { return status.unlockedLevel >= kMaxStage; });
}

// Asks PlayerData only through CanSpendCash and CanSpendPremium, which fire no "insufficient"
// event, so it can be called just to show a hint.
bool PlayerCar::CanAffordAnyUpgrade() const {
  const CarData* car = Data();
  if (!car) return false;
  for (const UpgradeGroup& group : car->upgradeGroupsRaw) {
    if (!IsValidUpgradeType(group.type)) continue;
    const CarUpgradeStatus& status = Status(group.type);
    // A kind at the last stage has nothing left to buy, and one with a running delivery has to
    // wait for it.
    if (status.unlockedLevel >= kMaxStage || status.IsBeingDelivered()) continue;
    const Upgrade* next = group.GetStage(status.unlockedLevel + 1);
    if (!next) continue;
    const Price& price = next->price;
    // A part of the price that is 0 buys nothing by itself.
    if (!price.HasAnyPrice()) return true;
    // Either currency is enough by itself: with a price of 500 cash and no premium part, only the
    // cash balance is asked.
    if (price.HasCashPrice() && PlayerData::CanSpendCash(price.Cash())) return true;
    if (price.HasPremiumPrice() && PlayerData::CanSpendPremium(price.PremiumCurrency())) return true;
  }
  return false;
}

// Appends without clearing the list, so the deliveries of several cars can be gathered in one.
void PlayerCar::AddPendingDeliveriesTo(std::vector<DeliveryGroup>& list) const {
  for (UpgradeType type : allUpgradeTypes) {
    const int32_t seconds = Status(type).DeliverySeconds();
    if (seconds > 0) list.emplace_back(carId, type, seconds);
  }
}

StatGroup PlayerCar::GetCurrentStats() const {
  const CarData* car = Data();
  return car ? car->GetUpgradedStats(GetUsedUpgrades()) : StatGroup();
}

int32_t PlayerCar::GetRating() const {
  const CarData* car = Data();
  return car ? car->GetUpgradedRating(GetUsedUpgrades()) : 0;
}

int32_t PlayerCar::GetRating(UpgradeType type, int32_t stage) const {
  if (!IsKind(type, "GetRating")) return GetRating();
  // Works on a copy of the fitted stages, so the car itself, its cache and its record stay as they
  // are.
  UpgradeVals preview = GetUsedUpgrades();
  preview.SetVal(type, stage);
  const CarData* car = Data();
  return car ? car->GetUpgradedRating(preview) : 0;
}

const EngineProfile* PlayerCar::GetCurrentEngineProfile() const {
  const CarData* car = Data();
  return car ? car->GetEngineProfile(GetUsedUpgradeStage(UpgradeType::Engine)) : nullptr;
}

std::vector<std::array<int32_t, 4>> PlayerCar::GetCurrentGearThresholds() const {
  const CarData* car = Data();
  const int32_t fitted = GetUsedUpgradeStage(UpgradeType::Gearbox);
  const Upgrade* stage = car ? car->GetUpgrade(UpgradeType::Gearbox, fitted) : nullptr;
  // A dynamic_cast of null gives null, so a missing car, a missing stage and a stage of another
  // type all end in the log line and the empty result.
  if (const auto* gearbox = dynamic_cast<const GearboxUpgrade*>(stage)) return gearbox->GetThresholds();
  Debug::LogError(GetTag(carId) + "the fitted gearbox stage " + std::to_string(fitted) +
                  " has no gear thresholds");
  return {};
}

CarParams PlayerCar::GetParams() const {
  CarParams params;
  params.id = carId;
  params.SetUpgrades(GetUsedUpgrades());
  params.SetColorId(currentColorId);
  // Without a fitted decal the params keep their own default; the part group below is handed over
  // even when it is none.
  if (currentDecalId) params.decalId = *currentDecalId;
  params.decalColorId = currentDecalColorId;
  params.partGroupId = currentPartGroupId;
  return params;
}

// The boost is part of the cache key: when the last mechanic race is used up, `boosted` no longer
// matches simdBoosted and the time is simulated again, though no stage changed.
int32_t PlayerCar::GetSimdQuarterTime() {
  const bool boosted = MechanicBoostActive();
  if (!simdQuarterTime || simdBoosted != boosted) {
    CarParams params = GetParams();
    simdQuarterTime = params.GetSimTime(false, false);
    simdBoosted = boosted;
  }
  return *simdQuarterTime;
}

// Paint does not set hasChanges, so the save has to be forced; Save(false) could skip it. The
// other looks setters do the same.
void PlayerCar::SetColorId(int32_t id) {
  currentColorId = id;
  Save(true);
}

void PlayerCar::SetDecalColorId(int32_t id) {
  currentDecalColorId = id;
  Save(true);
}

CarColorPreset PlayerCar::GetColor() const {
  if (ICarCollection* collection = ICarCollection::Current()) return collection->GetColor(currentColorId);
  return CarColorPreset(engine::Color::White(), engine::Color::White());
}

const CarDecalData* PlayerCar::GetDefaultDecal() const {
  const CarData* car = Data();
  return car ? car->GetDefaultCarDecal() : nullptr;
}

// The default decal counts as owned without being in ownedDecals, so GetOwnedDecalCount and
// NeedsCustomization see only bought ones.
bool PlayerCar::IsDecalOwned(std::string_view id) const {
  if (Contains(ownedDecals, id)) return true;
  const CarDecalData* standard = GetDefaultDecal();
  return standard && standard->decalId == id;
}

// A decal already in the list returns before the save; the list therefore keeps buying order
// without duplicates.
void PlayerCar::UnlockDecal(const std::string& id) {
  if (Contains(ownedDecals, id)) return;
  ownedDecals.push_back(id);
  Save(true);
}

void PlayerCar::SetCurrentDecal(const std::string& id) {
  if (IsDecalOwned(id)) currentDecalId = id;
  Save(true);
}

// Goes through SetCurrentDecal, whose ownership test the default decal passes. Without a catalogue
// decal nothing changes and nothing is saved.
void PlayerCar::SetCurrentDecalToDefault() {
  if (const CarDecalData* standard = GetDefaultDecal()) SetCurrentDecal(standard->decalId);
}

bool PlayerCar::NeedsCustomization() const {
  const CarData* car = Data();
  return ownedDecals.empty() && car && car->decals.size() > 1;
}

std::optional<std::string> PlayerCar::GetDefaultPartGroupId() const {
  const CarData* car = Data();
  return car ? car->GetDefaultPartGroupId() : std::nullopt;
}

// As with decals, the catalogue's default kit is owned without being bought.
bool PlayerCar::IsPartGroupOwned(std::string_view id) const {
  if (Contains(ownedPartGroups, id)) return true;
  const std::optional<std::string> standard = GetDefaultPartGroupId();
  return standard && *standard == id;
}

void PlayerCar::UnlockPartGroup(const std::string& id) {
  // A kit bought twice is still one kit.
  if (!Contains(ownedPartGroups, id)) ownedPartGroups.push_back(id);
  Save(true);
}

// Takes the id as given; unlike SetCurrentDecal it does not ask whether it is owned.
void PlayerCar::SetCurrentPartGroup(const std::string& id) {
  currentPartGroupId = id;
  Save(true);
}

void PlayerCar::SetCurrentPartGroupToDefault() {
  const CarData* car = Data();
  // A car without kits keeps its fitted id and is not saved, since there is no default to go back
  // to.
  if (!car || !car->HasPartGroups()) return;
  currentPartGroupId = car->GetDefaultPartGroupId();
  Save(true);
}

void PlayerCar::SetCustomPlateText(std::optional<std::string> text) {
  // Empty text becomes none, so "no custom plate" has a single form in memory, matching what Load
  // produces.
  if (text && text->empty()) text.reset();
  customPlateText = std::move(text);
  SaveManager::Instance().SetString(GetPlatePrefsKey(carId), customPlateText);
  // The plate was written under its own key just above; this only writes the main record if other
  // changes are pending.
  Save(false);
}

bool PlayerCar::TrySettingBestTime(RaceDistance distance, int32_t timeMillis) {
  // A time that is no new best returns before the save, so ordinary races do not rewrite the
  // record.
  if (!bestTime.TrySetBest(distance, timeMillis)) return false;
  Save(true);
  return true;
}
