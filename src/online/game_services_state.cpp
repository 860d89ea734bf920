/*
 * Passes calls made through the cloud save, leaderboard and achievement interfaces on to the
 * static GameServices functions, and keeps the state behind that facade. Register publishes the
 * Services object that lives inside State, and State's destructor withdraws it again. TheState
 * makes the State on first use.
 */
#include "online/game_services_state.h"

#include <memory>
#include <utility>

#include "core/debug.h"
#include "engine/world/resettable_static.h"
#include "online/game_services.h"

namespace game_services {

bool Services::UseGoogleDrive() const { return GameServices::useGoogleDrive; }

void Services::SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes) {
  GameServices::SaveSnapshot(name, std::move(bytes));
}

std::optional<std::string> Services::SnapProgress() const { return GameServices::snapProgress(); }

void Services::TryReportTimeAndDistance(int32_t timeMillis, int32_t tier, const std::string& carId,
                                        RaceDistance distance, float totalDistance, bool newOverallBest) {
  GameServices::TryReportTimeAndDistance(timeMillis, tier, carId, distance, totalDistance, newOverallBest);
}

void Services::TryReportTotalCash(int64_t totalCash) { GameServices::TryReportTotalCash(totalCash); }

void Services::TryReportPerfetShiftsAndPerfectStarts(int32_t perfectShifts, int32_t perfectStarts) {
  GameServices::TryReportPerfetShiftsAndPerfectStarts(perfectShifts, perfectStarts);
}

void Services::ReportAchievement(const std::string& id) {
  const std::string serviceId = GameServices::GetAchieveBundleId(id);
  // Only an id the book lacks is logged. A known one can still go unreported without a line, since
  // ReportAchiev checks the sign-in and the scene.
  if (serviceId.empty()) {
    LogLine("the book has no achievement \"" + id + "\"; nothing reported");
    return;
  }
  GameServices::ReportAchiev(serviceId);
}

// The interfaces receive pointers into this State, so it must stay at its address while
// registered.
void State::Register() {
  ICloudSaveService::SetCurrent(&services);
  ILeaderboards::SetCurrent(&services);
  IAchievementReports::SetCurrent(&services);
}

State::~State() {
  ICloudSaveService::ClearCurrent(&services);
  ILeaderboards::ClearCurrent(&services);
  IAchievementReports::ClearCurrent(&services);
}

State& TheState() {
  std::unique_ptr<State>& state = engine::ResettableStatic<GameServices, std::unique_ptr<State>>();
  // An empty slot gets a new State with default flags, and its services are not published until
  // Register is called on it.
  if (!state) state = std::make_unique<State>();
  return *state;
}

void LogLine(const std::string& message) { Debug::LogWarning("[GameServices] " + message); }

}  // namespace game_services
