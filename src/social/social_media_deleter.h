#pragma once
// Deletes received friend requests on Facebook once the game is done with
// them. A deletion that fails keeps its id in "ReqsToDel" for a retry after
// the next login; one answered "404" (gone already) counts as done. Gifts the
// player used keep the manager's lists and counts in step. Deletions are
// fire-and-forget: several may be in flight, answered in any order, and one
// that never answers holds nothing up.

#include <string>
#include <vector>

class SocialMediaDeleter {
 public:
  static constexpr const char* kRequestsToDeleteKey = "ReqsToDel";

  // Before the first deletion of the run.
  static void Init();
  // One DELETE for the request. Empty ids send nothing; ids that are not
  // digits are dropped with a log line. Offline the id is kept for a retry.
  static void DeleteRequest(const std::string& id, bool consume);
  // The oldest unused fuel (power-boost) gift leaves its list, deleted on the
  // server first when sendDelete.
  static void DeleteFuel(bool sendDelete);
  static void DeletePowerBoost(bool sendDelete);
  // Retries every id kept in "ReqsToDel".
  static void CheckRequestsToDelete();
  static void RemoveFromDeleteList(const std::string& id);
  // Rewrites "ReqsToDel": the ids in flight or failed in this run, the ones
  // kept before, and this one.
  static void UpdateRequestToDelete(const std::string& id);
  // A DELETE for any graph object; its answer is not heard.
  static void DeleteObject(const std::string& id);

  // In flight or failed in this run, each once.
  static const std::vector<std::string>& requestIdsToDelete();
};
