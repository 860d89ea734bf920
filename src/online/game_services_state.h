#pragma once
// The facade's state, shared by its two sources; nothing else includes it.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/event.h"
#include "player/i_achievement_book.h"
#include "player/i_cloud_save_service.h"
#include "player/i_leaderboards.h"

namespace game_services {

// The facade as the save's cloud copy, the profile's and the book's reports
// reach it from below.
class Services final : public ICloudSaveService, public ILeaderboards, public IAchievementReports {
 public:
  bool UseGoogleDrive() const override;
  void SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes) override;
  std::optional<std::string> SnapProgress() const override;
  void TryReportTimeAndDistance(int32_t timeMillis, int32_t tier, const std::string& carId, RaceDistance distance,
                                float totalDistance, bool newOverallBest) override;
  void TryReportTotalCash(int64_t totalCash) override;
  void TryReportPerfetShiftsAndPerfectStarts(int32_t perfectShifts, int32_t perfectStarts) override;
  void ReportAchievement(const std::string& id) override;
};

struct State {
  bool initDone = false;
  bool authInProgress = false;
  bool firstSnapshotProcessed = false;
  bool snapshotLoadRequested = false;
  // A first load of the saved game answered this run: uploads may go.
  bool cloudCopySeen = false;
  // Signed in during the loader: the waiting reports go with the next scene.
  bool reportsHeldByLoader = false;
  double initTime = 0;
  std::optional<std::string> snapProgress;
  // The clock seconds at which each unanswered upload was asked for, in order.
  std::deque<int64_t> uploadsWaiting;
  engine::Event<> playerAuthd;
  std::vector<std::function<void()>> afterSignIn;
  std::vector<engine::Subscription> subscriptions;
  Services services;

  void Register();
  ~State();
};

State& TheState();
void LogLine(const std::string& message);
// The service confirmed the unlock of this service id.
void UnlockConfirmed(const std::string& serviceId);

}  // namespace game_services
