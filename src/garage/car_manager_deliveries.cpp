// The car collection's side that runs with the game: fitting upgrades whose
// delivery ended, the notifications of running deliveries, the report of
// arrived cars, and the stages kept around a rating-capped race.

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "core/behaviour_extensions.h"
#include "core/debug.h"
#include "core/global.h"
#include "core/string_extensions.h"
#include "garage/car_manager.h"
#include "live/graphical_notifications.h"
#include "live/notifications.h"
#include "platform/local_clock.h"
#include "player/save_manager.h"
#include "text/string_manager.h"

namespace {

// The order the automatic adjustment lowers the kinds in.
constexpr std::array<UpgradeType, upgradeTypeCount> kUpgradeFitOrder = {
    UpgradeType::Engine, UpgradeType::Turbo,  UpgradeType::Gearbox, UpgradeType::Tires,
    UpgradeType::Nitro,  UpgradeType::Intake, UpgradeType::Body,
};

// Joins the stages in the order of allUpgradeTypes, for example "3,0,1,...". ParseStages puts them
// back by position, so a change in that order would make text that is already saved land on the
// wrong kinds.
std::string StagesText(const UpgradeVals& vals) {
  std::string text;
  for (UpgradeType type : allUpgradeTypes) {
    if (!text.empty()) text += ',';
    text += std::to_string(vals[type]);
  }
  return text;
}

// All or nothing: a wrong number of parts, a part that is no whole number, or a stage outside 0 to
// maxStage gives nullopt, so a half-read set never reaches a car.
std::optional<UpgradeVals> ParseStages(std::string_view text) {
  const std::vector<std::string_view> parts = StringExtensions::Split(text, ',');
  if (parts.size() != allUpgradeTypes.size()) return std::nullopt;
  UpgradeVals vals;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int32_t> stage = StringExtensions::ParseWhole<int32_t>(parts[i]);
    if (!stage || *stage < 0 || *stage > UpgradeVals::maxStage) return std::nullopt;
    vals.SetVal(allUpgradeTypes[i], *stage);
  }
  return vals;
}

// The seconds are widened to 64 bits before the multiplication; in 32 bits a long delivery could
// overflow once turned into ticks.
int64_t FireTimeIn(int32_t seconds) {
  return platform::LocalClock::LocalTicks() + static_cast<int64_t>(seconds) * platform::LocalClock::kTicksPerSecond;
}

}  // namespace

// Builds the list anew from the owned cars. The times were collected a moment ago, so they are
// used without being read again.
void CarManager::RefreshPendingDeliveries() {
  pendingDeliveries.clear();
  for (const std::unique_ptr<PlayerCar>& car : playerCars) car->AddPendingDeliveriesTo(pendingDeliveries);
  RefreshPendingDeliveryTime(false);
}

// Keeps one timer for the whole list, set to the soonest entry: with 40 and 90 seconds left it
// fires at 40 plus kFitDelay, and FitPendingUpgrades then sets it again for the other. With
// recompute the remaining seconds are read from the cars, needed whenever time has passed since
// the list was filled. An empty list leaves no timer running.
void CarManager::RefreshPendingDeliveryTime(bool recompute) {
  BehaviourExtensions::CancelInvoke(*this, METHOD_NAME(CarManager, FitPendingUpgrades));
  if (pendingDeliveries.empty()) return;
  int32_t soonest = std::numeric_limits<int32_t>::max();
  for (PlayerCar::DeliveryGroup& entry : pendingDeliveries) {
    if (recompute)
      if (const PlayerCar* car = GetPlayerCar(entry.id)) entry.time = car->UpgradeDeliverySeconds(entry.type, 0);
    soonest = std::min(soonest, entry.time);
  }
  BehaviourExtensions::Invoke(*this, METHOD_NAME(CarManager, FitPendingUpgrades),
                              static_cast<float>(soonest) + kFitDelay);
}

// While fitting is suppressed the list stays untouched and the call only puts itself off.
// Otherwise entries of cars no longer owned are dropped, finished ones are fitted and dropped, and
// those still on their way stay and get a new timer.
void CarManager::FitPendingUpgrades() {
  if (suppressAutomaticFitting) {
    BehaviourExtensions::Reinvoke(*this, METHOD_NAME(CarManager, FitPendingUpgrades), kSuppressedRetryDelay);
    return;
  }
  std::erase_if(pendingDeliveries, [this](const PlayerCar::DeliveryGroup& entry) {
    PlayerCar* car = GetPlayerCar(entry.id);
    if (!car) return true;
    if (car->IsUpgradeBeingDelivered(entry.type, 0)) return false;
    car->SetUsedUpgradeStageToOwned(entry.type);
    return true;
  });
  if (!pendingDeliveries.empty()) RefreshPendingDeliveryTime(true);
}

std::string CarManager::GetUpgradeName(UpgradeType type) { return StringManager::Get(NameId(type)); }

// Gives each running delivery a graphical timer and, when there is a Notifications instance, a
// scheduled notification under the same id. The list is rebuilt first so that the times count from
// now.
void CarManager::SetNotifications() {
  RefreshPendingDeliveries();
  Notifications* notifications = Notifications::instance();
  for (const PlayerCar::DeliveryGroup& entry : pendingDeliveries) {
    const std::string id = entry.GetNotifId();
    GraphicalNotifications::SetTimer(id, StringManager::Get("widget_upgrade_label"),
                                     StringManager::Get("widget_upgrade_full_label"), entry.time);
    if (notifications)
      notifications->CreateNotification(id, FireTimeIn(entry.time),
                                        StringManager::Get("notif_upg", GetUpgradeName(entry.type)), "");
  }
  for (const std::unique_ptr<PlayerCar>& car : playerCars) {
    if (!car->IsBeingDelivered()) continue;
    const int32_t seconds = car->DeliverySeconds();
    const std::string id = car->GetNotifId();
    // A car without data is still announced, by its id instead of its display name.
    const CarData* data = GetCar(car->carId);
    GraphicalNotifications::SetTimer(id, StringManager::Get("widget_car_label"),
                                     StringManager::Get("widget_car_full_label"), seconds);
    if (notifications)
      notifications->CreateNotification(id, FireTimeIn(seconds),
                                        StringManager::Get("notif_car", data ? data->displayName : car->carId), "");
  }
}

void CarManager::OnApplicationPause(bool paused) {
  if (Global::PauseEventSuppressed()) return;
  if (paused) {
    SetNotifications();
    return;
  }
  // Fitting works on the list as it stood before the return, so it has to come before the rebuild,
  // which clears that list.
  FitPendingUpgrades();
  RefreshPendingDeliveries();
  ReportCarDeliveriesToAnalytics();
}

void CarManager::OnApplicationQuit() { SetNotifications(); }

// Keeps the current car's fitted stages in memory and in the save, so they can go back even after
// the game was closed. It must run before AutoAdjustCurrentPlayerCar, as it records whatever is
// fitted at the time.
void CarManager::RecordPreRaceUpgrades() {
  const PlayerCar* car = CurrentPlayerCar();
  if (!car) {
    Debug::LogError(std::string(GetTag()) + "no current car whose stages to keep");
    return;
  }
  if (preRacePlayerUpgrades) {
    // The car is lowered already (a start that did not go on): its stages
    // from before stay the ones to put back.
    if (car->carId == preRaceCarId) return;
    // There is room for one car's stages only, so another car gets its own back before they are
    // overwritten. The restore also lifts the suppression, which is therefore set again below.
    RestorePreRaceUpgrades();
  }
  preRacePlayerUpgrades = car->GetUsedUpgrades();
  preRaceCarId = car->carId;
  // A delivery fitted onto the lowered car would be undone by the restore.
  suppressAutomaticFitting = true;
  // The car id, a semicolon, then the stages, the form RestoreSavedPreRaceUpgrades takes apart.
  SaveManager::Instance().SetString(kPreRaceUpgradesSection, preRaceCarId + ";" + StagesText(*preRacePlayerUpgrades));
}

void CarManager::RestorePreRaceUpgrades() {
  PlayerCar* current = CurrentPlayerCar();
  if (!current) Debug::LogError(std::string(GetTag()) + "no current car to put kept stages back on");
  if (!preRacePlayerUpgrades) return;
  // The stages go back on the car they were taken from, which is the
  // current one unless the choice changed in between.
  PlayerCar* car = GetPlayerCar(preRaceCarId);
  if (!car) car = current;
  if (car) car->SetAllUpgrades(*preRacePlayerUpgrades);
  ClearPreRaceUpgrades();
}

// Corrects the kept stages when the lowered car gets a new one. Another car, or a stage still
// being delivered, changes nothing here.
void CarManager::UpgradeBought(const PlayerCar& car, UpgradeType type) {
  if (!preRacePlayerUpgrades || car.carId != preRaceCarId || car.IsUpgradeBeingDelivered(type, 0)) return;
  const int32_t fitted = car.GetUsedUpgradeStage(type);
  // Only a fitted stage that is also the highest unlocked one counts. Kept at 3, lowered to 1 and
  // then bought and fitted at 4, a kind is kept at 4; if the car still runs on 1, the kept 3
  // stands.
  if (fitted != car.GetUpgradeStatus(type).unlockedLevel) return;
  // Bought while lowered: the stage stays on when the rest go back.
  preRacePlayerUpgrades->SetVal(type, fitted);
  SaveManager::Instance().SetString(kPreRaceUpgradesSection, preRaceCarId + ";" + StagesText(*preRacePlayerUpgrades));
}

void CarManager::ClearPreRaceUpgrades() {
  preRacePlayerUpgrades.reset();
  preRaceCarId.clear();
  RemovePreRaceUpgradesSection();
  // Nothing is lowered any more: what arrived meanwhile is fitted now
  // rather than at the next start.
  suppressAutomaticFitting = false;
  // The listed times are from before the race, so they are read again; this also replaces a retry
  // timer left by the suppression.
  if (!pendingDeliveries.empty()) RefreshPendingDeliveryTime(true);
}

void CarManager::RemovePreRaceUpgradesSection() {
  // The store keeps a section without text as no section.
  SaveManager& store = SaveManager::Instance();
  if (store.GetString(kPreRaceUpgradesSection)) store.SetString(kPreRaceUpgradesSection, std::nullopt);
}

// Works from the save alone, for stages that were never put back before the game closed. The
// section is removed whether or not they could be fitted, so the same text is not handled again at
// the next load.
void CarManager::RestoreSavedPreRaceUpgrades() {
  preRacePlayerUpgrades.reset();
  preRaceCarId.clear();
  const std::optional<std::string> text = SaveManager::Instance().GetString(kPreRaceUpgradesSection);
  if (!text) return;
  const size_t split = text->find(';');
  // Without a semicolon the whole text is taken as the id and the stages stay empty, which ends in
  // the error below.
  const std::string carId = text->substr(0, split);
  const std::optional<UpgradeVals> stages =
      split == std::string::npos ? std::nullopt : ParseStages(std::string_view(*text).substr(split + 1));
  PlayerCar* car = GetPlayerCar(carId);
  if (!stages) {
    Debug::LogError(std::string(GetTag()) + "kept stages '" + *text + "' do not read; dropped");
  } else if (!car) {
    Debug::LogWarning(std::string(GetTag()) + "kept stages of car '" + carId + "', which is not owned; dropped");
  } else {
    car->SetAllUpgrades(*stages);
    Debug::LogWarning(std::string(GetTag()) + "the game closed before the stages of car '" + carId +
                      "' were put back after a capped race; fitted back " + StagesText(*stages));
  }
  RemovePreRaceUpgradesSection();
}

// Lowers one kind by one stage at a time, going round kUpgradeFitOrder, until the rating fits or
// kAdjustSteps is used up; the rating may then still be above the limit. The work is done on
// copies, and the car gets the result once at the end.
void CarManager::AutoAdjustCurrentPlayerCar(int32_t maxRating) {
  PlayerCar* car = CurrentPlayerCar();
  if (!car) {
    Debug::LogError(std::string(GetTag()) + "no current car to bring under the rating " + std::to_string(maxRating));
    return;
  }
  CarParams params = car->GetParams();
  UpgradeVals levels = params.upgradeLevels;
  for (int32_t step = 0; step < kAdjustSteps && params.Rating() > maxRating; ++step) {
    // Step 0 is Engine, step 6 Body, and step 7 starts over with Engine, so the loss is spread
    // over the kinds.
    const UpgradeType type = kUpgradeFitOrder[static_cast<size_t>(step) % kUpgradeFitOrder.size()];
    // A kind already at 0 is passed over but still uses up a step.
    if (levels[type] == 0) continue;
    levels.SetVal(type, levels[type] - 1);
    // Rating() in the loop condition reads params, so the lowered stages must be put in before the
    // next check.
    params.SetUpgrades(levels);
  }
  car->SetAllUpgrades(levels);
}
