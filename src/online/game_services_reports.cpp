// The facade's reports: scores to the leaderboards, unlocks to the
// achievements, and the ones that wait for the next sign-in.

#include <charconv>
#include <cmath>

#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "online/game_service_ids.h"
#include "online/game_services.h"
#include "online/game_services_state.h"
#include "online/report_score_data.h"
#include "platform/services/game_service_client.h"
#include "player/i_achievement_book.h"
#include "player/i_tutorial.h"

namespace {

platform::GameServiceClient& Client() { return platform::GameServiceClient::Current(); }

// Reports reach the service only from the game's own scenes: the start-up
// loader's sign-in leaves them for the next one.
bool MayReport() {
  return GameServices::IsPlayerAuthenticated() && engine::SceneManager::ActiveSceneName() != "Loader";
}

// With no tutorial registered the answer is true, so a score is held back only while a registered
// tutorial is unfinished.
bool TutorialDone() {
  const ITutorial* tutorial = ITutorial::Current();
  return !tutorial || tutorial->IsDone();
}

// No board on the service: nothing to keep or send.
bool NoBoard(const std::string& boardServiceId) {
  // Two forms mean no board: the empty string, which GetLeaderboardId returns for a board outside
  // its table, and kEmptyId.
  return boardServiceId.empty() || boardServiceId == GameServiceIds::kEmptyId;
}

}  // namespace

namespace game_services {

// Finds the book's ids by trying each number below LAST_ACHIEV and comparing its service id with
// the confirmed one. The loop goes on after a match, so entries that share a service id are all
// marked. The book is only marked here, not saved.
void UnlockConfirmed(const std::string& serviceId) {
  IAchievementBook* book = IAchievementBook::Current();
  if (!book || serviceId.empty()) return;
  for (int id = 1; id < static_cast<int>(AchievID::LAST_ACHIEV); ++id)
    if (GameServices::GetAchieveBundleId(std::to_string(id)) == serviceId) book->MarkReported(std::to_string(id));
}

}  // namespace game_services

void GameServices::ReportAchiev(const std::string& serviceId) {
  if (serviceId.empty() || !MayReport()) return;
  Client().UnlockAchievement(serviceId, true);
}

// The id must be in the table: at() throws std::out_of_range for a missing one, whereas
// IncrementAchiev looks it up with find() and returns quietly.
void GameServices::ReportAchiev(AchievID id) { ReportAchiev(GameServiceIds::Achievements().at(id)); }

void GameServices::IncrementAchiev(AchievID id, int32_t steps) {
  auto found = GameServiceIds::Achievements().find(id);
  if (found == GameServiceIds::Achievements().end() || !MayReport()) return;
  Client().IncrementAchievement(found->second, steps);
}

std::string GameServices::GetAchieveBundleId(std::string_view id) {
  int value = 0;
  const char* end = id.data() + id.size();
  const auto [stop, error] = std::from_chars(id.data(), end, value);
  // The whole text has to be a number: "7" gives 7, while "7a" stops before the end and is
  // refused. The range check that follows keeps at() from being asked for 0 or LAST_ACHIEV.
  if (id.empty() || error != std::errc() || stop != end) return {};
  if (value < 1 || value >= static_cast<int>(AchievID::LAST_ACHIEV)) return {};
  return GameServiceIds::Achievements().at(static_cast<AchievID>(value));
}

std::string GameServices::GetLeaderboardId(LeaderboardID board) {
  auto found = GameServiceIds::Leaderboards().find(board);
  return found == GameServiceIds::Leaderboards().end() ? std::string() : found->second;
}

void GameServices::ReportScore(const std::string& boardServiceId, int64_t score, bool lowerIsBetter) {
  // A race without a time, and the boards the service lacks, have nothing to keep.
  if (score <= 0 || NoBoard(boardServiceId)) return;
  // Stored before the sign-in and scene checks, so a score that cannot go out now is still there
  // for TryReportSavedScores. What is submitted is the score passed in, not the stored best.
  SaveReportScoreData(boardServiceId, score, lowerIsBetter);
  if (MayReport() && TutorialDone()) Client().SubmitScore(boardServiceId, score, "");
}

void GameServices::ReportScore(LeaderboardID board, int64_t score, bool lowerIsBetter) {
  ReportScore(GetLeaderboardId(board), score, lowerIsBetter);
}

void GameServices::TryReportTimeAndDistance(int32_t timeMillis, int32_t tier, const std::string&,
                                            RaceDistance distance, float totalMiles, bool newOverallBest) {
  // The distance has to be a quarter or a half mile for any time board other than empty_id to be
  // chosen; the lifetime distance is reported either way.
  const bool known = distance == RaceDistance::Quarter || distance == RaceDistance::Half;
  const bool half = distance == RaceDistance::Half;
  LeaderboardID tierBoard = LeaderboardID::empty_id;
  // Follows the numbering of LeaderboardID: tier 3 over the half mile gives 4 + 6 + 1 = 11,
  // Tier_3_BestTimeHalfMile. For the distance below, 0.125 miles is 12.5 hundredths and is
  // reported as 12, while 0.375 is 37.5 and becomes 38.
  if (tier >= 1 && tier <= 5 && known) tierBoard = static_cast<LeaderboardID>(4 + 2 * tier + (half ? 1 : 0));
  ReportScore(tierBoard, timeMillis, true);
  // Hundredths of a mile, halves to even.
  ReportScore(LeaderboardID::TotalDistance, static_cast<int64_t>(std::nearbyint(totalMiles * 100.0f)), false);
  if (newOverallBest && known)
    ReportScore(half ? LeaderboardID::PersonalBestTimeHalfMile : LeaderboardID::PersonalBestTimeQuarterMile,
                timeMillis, true);
}

void GameServices::TryReportTotalCash(int64_t totalCash) {
  ReportScore(LeaderboardID::TotalCashEarned, totalCash, false);
}

void GameServices::TryReportPerfetShiftsAndPerfectStarts(int32_t perfectShifts, int32_t perfectStarts) {
  ReportScore(LeaderboardID::AllPerfectShifts, perfectShifts, false);
  ReportScore(LeaderboardID::AllPerfectStarts, perfectStarts, false);
}

void GameServices::TryReportCollectedCars(int32_t count) { ReportScore(LeaderboardID::CollectedCars, count, false); }

// Reads, changes and writes back one preference string that holds the records of all boards;
// WithScore is told by lowerIsBetter which of two scores is the better. The score's sign is not
// checked here but in ReportScore.
void GameServices::SaveReportScoreData(const std::string& boardServiceId, int64_t score, bool lowerIsBetter) {
  if (NoBoard(boardServiceId)) return;
  const std::string stored = engine::Preferences::GetString(ReportScoreData::kKey, "");
  engine::Preferences::SetString(ReportScoreData::kKey,
                                 ReportScoreData::WithScore(stored, boardServiceId, score, lowerIsBetter));
}

// Takes the board's record out of the stored string, so TryReportSavedScores no longer finds it.
void GameServices::UpdateReportScoreData(const std::string& boardServiceId) {
  const std::string stored = engine::Preferences::GetString(ReportScoreData::kKey, "");
  if (stored.empty()) return;
  engine::Preferences::SetString(ReportScoreData::kKey, ReportScoreData::Without(stored, boardServiceId));
}

void GameServices::UpdateReportScoreData(LeaderboardID board) { UpdateReportScoreData(GetLeaderboardId(board)); }

void GameServices::TryReportSavedScores() {
  // A local copy is walked because each ReportScore call in the loop writes the same preference
  // again. While signed out the loop sends nothing and the records stay stored.
  const std::string stored = engine::Preferences::GetString(ReportScoreData::kKey, "");
  // Higher is better here: a stored score reported again leaves its record as it is.
  for (const ReportScoreData::Record& record : ReportScoreData::Read(stored))
    ReportScore(record.boardId, record.score, false);
}

void GameServices::TryReportSavedAchieves() {
  IAchievementBook* book = IAchievementBook::Current();
  if (!book) return;
  // Reporting does not mark an unlock as reported; UnlockConfirmed does that. An id the table does
  // not know turns into an empty service id, which ReportAchiev ignores.
  for (const std::string& id : book->UnreportedUnlocks()) ReportAchiev(GetAchieveBundleId(id));
  book->Save();
}
