/*
 * Plays the online game service from memory. A request notes itself in the public fields, settles
 * there and then whether it is refused (sign-in, network, the fail switches) and queues a closure;
 * no event fires inside the request itself. The frame's poll finds the newest instance through
 * Live() and runs DeliverAnswers, where the closures change signedIn, savedGames and
 * unlockedAchievements and fire the events. So a sign-in must be delivered before the calls that
 * depend on it are made.
 */
#include "platform/services/stand_in_game_service_client.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/world/lifecycle.h"
#include "platform/device_facts.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<GameServiceClient, StandInGameServiceClient>;

// The newest living instance, not owned. The poll reads it afresh each time instead of keeping a
// pointer to one client.
StandInGameServiceClient*& Live() {
  static StandInGameServiceClient* live = nullptr;
  return live;
}

}  // namespace

GameServiceClient& GameServiceClient::Current() { return Installed::Current(); }

void GameServiceClient::Install(std::unique_ptr<GameServiceClient> client) { Installed::Install(std::move(client)); }

StandInGameServiceClient& StandInGameServiceClient::Install() { return Installed::InstallNew(); }

std::string StandInGameServiceClient::PictureCacheFolder() const {
  return pictureCacheFolder.empty() ? engine::Application::persistentDataPath() + "/ServicePictures"
                                    : pictureCacheFolder;
}

StandInGameServiceClient::StandInGameServiceClient() {
  // Answers are outside events: the frame polls for them at step 0.
  static const bool polled = [] {
    // Registered once per run, however many instances are made; a source per instance would run
    // the live queue more than once a poll.
    engine::Lifecycle::AddOutsideSource([] {
      if (StandInGameServiceClient* client = Live(); client && !client->holdAnswers) client->DeliverAnswers();
    });
    return true;
  }();
  (void)polled;
  Live() = this;
}

StandInGameServiceClient::~StandInGameServiceClient() {
  // A replacement may be constructed before the old instance is destroyed; the check then leaves
  // the pointer on the new one.
  if (Live() == this) Live() = nullptr;
}

bool StandInGameServiceClient::Online() const {
  return DeviceFacts::Current().InternetAccess() != NetworkAccess::None;
}

// A value is the reason for refusal, so a result that tests true means failure. Sign-in comes
// first: signed out and offline gives "not signed in".
std::optional<std::string> StandInGameServiceClient::CannotServe() const {
  if (!signedIn) return "not signed in";
  if (!Online()) return "no network connection";
  return std::nullopt;
}

// The outcome is fixed here, but signedIn changes only on delivery: for a signed-out player, a
// score submitted before the answer is still refused.
void StandInGameServiceClient::Authenticate() {
  const bool success = accountAvailable && Online();
  const char* error = !accountAvailable ? "no account on the device" : "no network connection";
  answers.push_back([this, success, error] {
    if (success) {
      signedIn = true;
      SignInSucceeded.Fire(playerName);
    } else {
      SignInFailed.Fire(error);
    }
  });
}

// The player counts as signed in until this is delivered, so calls made in between are still
// accepted.
void StandInGameServiceClient::SignOut() {
  answers.push_back([this] {
    signedIn = false;
    SignedOut.Fire();
  });
}

LocalPlayer StandInGameServiceClient::GetLocalPlayer() const {
  if (!signedIn) return {};
  return {playerName, avatarUrl, playerId};
}

// When the picture cannot be had the request is recorded and no event follows, so a caller must
// not wait for one.
void StandInGameServiceClient::LoadProfileImage(const std::string& address) {
  profileImageRequests.push_back(address);
  auto found = profilePictures.find(address);
  if (CannotServe() || found == profilePictures.end()) return;
  answers.push_back([path = found->second] { ProfileImageLoaded.Fire(path); });
}

// The submission is recorded even when it will fail. The error is captured now, so clearing
// failSubmits before delivery does not rescue the call.
void StandInGameServiceClient::SubmitScore(const std::string& leaderboardId, int64_t score, const std::string&) {
  submittedScores.push_back({leaderboardId, score});
  std::optional<std::string> error = CannotServe();
  if (!error && failSubmits) error = "the service refused the score";
  answers.push_back([leaderboardId, score, error] {
    if (error) {
      ScoreSubmitFailed.Fire(leaderboardId, *error);
      return;
    }
    const ScoreReport report{{"leaderboardId", leaderboardId}, {"score", std::to_string(score)}};
    ScoreSubmitted.Fire(leaderboardId, report);
  });
}

void StandInGameServiceClient::UnlockAchievement(const std::string& achievementId, bool) {
  unlockCalls.push_back(achievementId);
  std::optional<std::string> error = CannotServe();
  if (!error && failUnlocks) error = "the service refused the unlock";
  answers.push_back([this, achievementId, error] {
    if (error) {
      AchievementUnlockFailed.Fire(achievementId, *error);
      return;
    }
    // insert reports true only for an id not held yet; a repeated unlock still succeeds, with
    // false in the event.
    const bool newly = unlockedAchievements.insert(achievementId).second;
    AchievementUnlocked.Fire(achievementId, newly);
  });
}

// Success and failure share one event and differ only in its flag.
void StandInGameServiceClient::IncrementAchievement(const std::string& achievementId, int32_t steps) {
  increments.emplace_back(achievementId, steps);
  const bool success = !CannotServe();
  answers.push_back([achievementId, success] { AchievementIncremented.Fire(achievementId, success); });
}

void StandInGameServiceClient::ShowShareDialog(const std::string& message, const std::string& url) {
  shares.emplace_back(message, url);
  answers.push_back([] { SharingFinished.Fire(true); });
}

// Refusal is decided now, but the bytes are looked up on delivery, so a write queued before this
// load is already in them.
void StandInGameServiceClient::LoadSavedGame(const std::string& name) {
  ++readCount;
  std::optional<std::string> error = CannotServe();
  if (!error && failReads) error = "the saved game could not be read";
  answers.push_back([this, name, error] {
    if (error) {
      SavedGameLoadFailed.Fire(*error);
      return;
    }
    SavedGame game;
    game.name = name;
    // A name the service does not hold is no error: the load succeeds and game.data keeps its
    // default.
    if (auto found = savedGames.find(name); found != savedGames.end()) game.data = found->second;
    SavedGameLoaded.Fire(game);
  });
}

void StandInGameServiceClient::WriteSavedGame(const std::string& name, bool createIfMissing, std::vector<uint8_t> data,
                                              const std::string& description, SavedGameConflictPolicy policy) {
  ++writeCount;
  lastWritePolicy = policy;
  lastWriteDescription = description;
  std::optional<std::string> error = CannotServe();
  if (!error && failWrites) error = "the saved game could not be written";
  // Looks at what is stored now, not at queued writes: without createIfMissing, a write right
  // behind the one that creates the game is refused.
  if (!error && !createIfMissing && !savedGames.contains(name)) error = "no saved game of that name";
  // mutable lets the closure move its bytes into savedGames; in a const closure the same std::move
  // would copy them.
  answers.push_back([this, name, error, data = std::move(data)]() mutable {
    if (error) {
      SavedGameWriteFailed.Fire(*error);
      return;
    }
    savedGames[name] = std::move(data);
    SavedGameWritten.Fire();
  });
}

// No event tells the outcome. The erase is queued, so it keeps its place behind earlier writes to
// the same name.
void StandInGameServiceClient::DeleteSavedGame(const std::string& name) {
  ++deleteCount;
  if (CannotServe()) return;
  answers.push_back([this, name] { savedGames.erase(name); });
}

// count is only recorded; the length of a page comes from pageSize.
void StandInGameServiceClient::LoadTopScores(const std::string& leaderboardId, int32_t count) {
  pageCalls.push_back({"top", leaderboardId, count});
  AnswerPage(leaderboardId, 0);
}

void StandInGameServiceClient::LoadPlayerCenteredScores(const std::string& leaderboardId, int32_t count) {
  pageCalls.push_back({"centered", leaderboardId, count});
  auto board = leaderboards.find(leaderboardId);
  size_t first = 0;
  if (board != leaderboards.end()) {
    const std::vector<LeaderboardScore>& entries = board->second;
    auto own = std::find_if(entries.begin(), entries.end(),
                            [this](const LeaderboardScore& entry) { return entry.playerId == playerId; });
    // A player without a score has nobody around them.
    first = entries.size();
    if (own != entries.end()) {
      const auto index = static_cast<size_t>(own - entries.begin());
      // Puts the player mid-page: index 40 with pageSize 25 starts at 40 - 12 = 28. The min stops
      // the unsigned subtraction from wrapping near the top: index 5 starts at 0.
      first = index - std::min(index, pageSize / 2);
    }
  }
  AnswerPage(leaderboardId, first);
}

// Carries on where the last successful page ended. With 60 entries and pageSize 25, a top page and
// two more cover 0-24, 25-49 and 50-59; a further call succeeds with an empty page.
void StandInGameServiceClient::LoadMoreScores(int32_t count) {
  pageCalls.push_back({"more", pagedBoard, count});
  AnswerPage(pagedBoard, pageEnd);
}

// The page is copied and the paging position moved at the call, so two LoadMoreScores calls before
// a delivery get consecutive pages. A refused call leaves the position where it was.
void StandInGameServiceClient::AnswerPage(const std::string& leaderboardId, std::optional<size_t> first) {
  std::optional<std::string> error = CannotServe();
  auto board = leaderboards.find(leaderboardId);
  if (!error && failPages) error = "the page could not be loaded";
  if (!error && board == leaderboards.end()) error = "no leaderboard \"" + leaderboardId + "\"";
  if (!error && !first) error = "no page was asked for before";
  std::vector<LeaderboardScore> page;
  if (!error) {
    const std::vector<LeaderboardScore>& entries = board->second;
    // A start at or past the end becomes an empty page; a player without a score arrives here with
    // exactly entries.size().
    const size_t begin = std::min(*first, entries.size());
    const size_t end = std::min(begin + pageSize, entries.size());
    page.assign(entries.begin() + static_cast<std::ptrdiff_t>(begin), entries.begin() + static_cast<std::ptrdiff_t>(end));
    pagedBoard = leaderboardId;
    pageEnd = end;
  }
  answers.push_back([error, page = std::move(page)] {
    if (error)
      ScoresLoadFailed.Fire(*error);
    else
      ScoresLoaded.Fire(page);
  });
}

void StandInGameServiceClient::LoadCurrentPlayerScore(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                                      LeaderboardCollection collection) {
  playerScoreCalls.push_back({leaderboardId, span, collection});
  std::optional<std::string> error = CannotServe();
  // Without an error this always holds an entry by the time the answer is queued, which is what
  // allows the answer to dereference it.
  std::optional<LeaderboardScore> own;
  if (!error) {
    auto board = leaderboards.find(leaderboardId);
    if (board != leaderboards.end())
      for (const LeaderboardScore& entry : board->second)
        if (entry.playerId == playerId) own = entry;
    // As the service says it: the board answered, with nothing of the player's.
    if (!own) error = "STATUS_OK";
  }
  answers.push_back([leaderboardId, error, own] {
    if (error)
      PlayerScoreLoadFailed.Fire(leaderboardId, *error);
    else
      PlayerScoreLoaded.Fire(*own);
  });
}

size_t StandInGameServiceClient::DeliverAnswers() {
  // Answers given now may ask again; those wait for the next delivery.
  size_t count = answers.size();
  const size_t answered = count;
  // The empty check matters when an answer itself calls DeliverAnswers and drains the queue under
  // this loop.
  while (count-- > 0 && !answers.empty()) {
    std::function<void()> answer = std::move(answers.front());
    // Taken off before it runs, so an answer can queue more or deliver again without meeting
    // itself.
    answers.pop_front();
    answer();
  }
  return answered;
}

// An empty saved game gives an empty string, not none.
std::optional<std::string> StandInGameServiceClient::SavedGameText(const std::string& name) const {
  auto found = savedGames.find(name);
  if (found == savedGames.end()) return std::nullopt;
  return std::string(found->second.begin(), found->second.end());
}

// Takes effect at once, past the queue, the write counter and the fail switches.
void StandInGameServiceClient::SetSavedGameText(const std::string& name, const std::string& text) {
  savedGames[name] = std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace platform
