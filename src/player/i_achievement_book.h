#pragma once
// Where the achievement book and the online game service meet. Each lives in
// a folder above the player state that cannot include the other's: the book
// (live/achievement_manager.h) registers IAchievementBook when it is created,
// the service (online/game_services.h) registers IAchievementReports at its
// Init. Without the other side each does without.

#include <string>
#include <vector>

#include "core/registered_service.h"

class IAchievementBook : public RegisteredService<IAchievementBook> {
 public:
  virtual ~IAchievementBook() = default;

  // The ids ("1" to "41") unlocked here and not yet confirmed by the service,
  // in book order.
  virtual std::vector<std::string> UnreportedUnlocks() const = 0;
  // The service confirmed the unlock of that id: marked and written at once.
  // An id the book does not hold, or one marked already, changes nothing.
  virtual void MarkReported(const std::string& id) = 0;
  // Writes the book and its counters to the save.
  virtual void Save() = 0;
};

class IAchievementReports : public RegisteredService<IAchievementReports> {
 public:
  virtual ~IAchievementReports() = default;

  // Reports the unlock of the book's id to the service, when it may now;
  // otherwise the unlock waits, unconfirmed, for the next sign-in.
  virtual void ReportAchievement(const std::string& id) = 0;
};
