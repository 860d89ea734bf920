// The facade's sign-in, start-up and saved game; the reports are in
// game_services_reports.cpp.

#include "online/game_services.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ads/ad_manager.h"
#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/global.h"
#include "core/i_popup_service.h"
#include "core/i_startup_loader.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/time.h"
#include "online/game_service_event_relay.h"
#include "online/game_services_state.h"
#include "online/sign_in_timeout.h"
#include "platform/device_facts.h"
#include "platform/services/game_service_client.h"
#include "player/distributed_prefs.h"
#include "player/i_tutorial.h"
#include "player/save_container.h"
#include "player/save_manager.h"

namespace {

using game_services::State;
using game_services::TheState;

platform::GameServiceClient& Client() { return platform::GameServiceClient::Current(); }

bool Online() { return platform::DeviceFacts::Current().InternetAccess() != platform::NetworkAccess::None; }

// The start-up's step of the cloud copy ends here, once: the loader, when
// there is one (a menu scene after the first has none), loads the menu.
void FinishFirstSnapshot() {
  State& state = TheState();
  // Sign-in failure, the cloud copy's answer and the timeout can all lead here. The flag is set
  // before the loader is called, so whichever comes second finds the step done and cannot load the
  // menu twice.
  if (state.firstSnapshotProcessed) return;
  state.firstSnapshotProcessed = true;
  if (IStartupLoader* loader = IStartupLoader::Current()) loader->LoadManualStart();
}

// The race count of a saved game that is a save; none otherwise, with why.
std::optional<std::string> SavedRaces(const std::string& text, std::string& why) {
  const std::optional<SaveContainer::Sections> sections = SaveContainer::Parse(text, why);
  if (!sections) return std::nullopt;
  const std::optional<std::string>* races = sections->Find("totalraces");
  // A section that is missing and one that is there without a value are refused alike.
  if (!races || !*races) {
    why = "it has no \"totalraces\"";
    return std::nullopt;
  }
  const std::string& count = **races;
  // Digits only: "12" passes, while "-1", "1.5" and an empty text do not. The count stays text, so
  // its length cannot overflow a number here.
  if (count.empty() || !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    why = "its \"totalraces\" \"" + count + "\" is no count";
    return std::nullopt;
  }
  return count;
}

// Also called by LoadSnapshotSuccess for a copy that cannot be read. During start-up a failure
// counts as an answer, so cloudCopySeen opens the way for uploads. After a timeout only the
// request flag is cleared, and uploads stay shut.
void LoadSnapshotFailed(const std::string& error) {
  if (!GameServices::useGoogleDrive) return;
  State& state = TheState();
  if (!state.firstSnapshotProcessed) {
    game_services::LogLine("the cloud copy could not be loaded (" + error + "); the device's save stays");
    state.cloudCopySeen = true;
    FinishFirstSnapshot();
  }
  state.snapshotLoadRequested = false;
}

void LoadSnapshotSuccess(const platform::SavedGame& game) {
  if (!GameServices::useGoogleDrive) return;
  State& state = TheState();
  if (state.firstSnapshotProcessed) {
    // Applied at most once per run; one that comes after the start-up went on
    // without it waits for the next start.
    state.snapshotLoadRequested = false;
    return;
  }
  std::string text(game.data.begin(), game.data.end());
  // No data means there is no cloud save to apply: the step ends with the device's save, and
  // uploads may begin.
  if (text.empty()) {
    state.cloudCopySeen = true;
    FinishFirstSnapshot();
    return;
  }
  std::string why;
  std::optional<std::string> races = SavedRaces(text, why);
  if (!races) {
    // This call comes first because it sets cloudCopySeen, without which SaveSnapshot would refuse
    // the upload that is to replace the copy.
    LoadSnapshotFailed("the saved game is not a save: " + why);
    // The device's save takes the broken copy's place at the next turn.
    if (SaveContainer::IsValid(engine::Preferences::GetString(SaveManager::kSaveKey, "")))
      SaveManager::Instance().ForceDelayedSave();
    return;
  }
  state.cloudCopySeen = true;
  // The race count and the text are handed over before the reload, which must find the cloud copy
  // already in place. Finishing the step comes after it, so the menu is not loaded ahead of the
  // new data.
  state.snapProgress = std::move(races);
  DistributedPrefs::SetLoadedAndSnapshot(std::move(text));
  // The store chooses again now that a cloud copy is known, and every owner
  // reads its sections from the choice (held until start-up has finished).
  Global::ForceReload(true);
  if (IPopupService* popups = IPopupService::Current()) popups->ClearAll();
  FinishFirstSnapshot();
  state.snapshotLoadRequested = false;
}

// Runs on the sign-in event and also straight from Init when the player is signed in already. The
// name is not used. The cloud copy is asked for only while start-up still waits for it.
void PlayerAuthenticated(const std::string&) {
  State& state = TheState();
  if (!state.firstSnapshotProcessed && GameServices::useGoogleDrive) GameServices::LoadSnapshot();
  state.playerAuthd.Fire();
  GameServices::TryReportSavedAchieves();
  GameServices::TryReportSavedScores();
  // The start-up's sign-in answers in the loader, which sends nothing: what
  // waits goes out once the game's own scene is there.
  state.reportsHeldByLoader = engine::SceneManager::ActiveSceneName() == "Loader";
  state.authInProgress = false;
  // Actions run now may ask for the next sign-in again.
  std::vector<std::function<void()>> actions = std::move(state.afterSignIn);
  state.afterSignIn.clear();
  for (const std::function<void()>& action : actions)
    if (action) action();
  // Lets AuthenticatePlayer sign in by itself at the next start, also after an earlier failure had
  // turned that off.
  engine::Preferences::SetInt(GameServices::kAutoSignInKey, 1);
  engine::Preferences::Save();
}

void PlayerAuthFailed(const std::string& error) {
  State& state = TheState();
  game_services::LogLine("sign-in failed (" + error + "); start-up will not try again until a sign-in succeeds");
  // Screens waiting for this sign-in are dropped, so they do not open unasked after a later one.
  // Start-up goes on too, as no cloud copy is coming.
  state.afterSignIn.clear();
  FinishFirstSnapshot();
  state.authInProgress = false;
  engine::Preferences::SetInt(GameServices::kAutoSignInKey, 0);
  engine::Preferences::Save();
}

// The answers do not say which upload they belong to, so each is matched to the oldest one
// waiting. With uploads asked at 100 and 130, the first answer takes 100 and the second 130. A
// failure takes its time off the queue as well, or later answers would be paired wrongly.
void UploadAnswered(bool success, const std::string& error) {
  State& state = TheState();
  if (state.uploadsWaiting.empty()) return;
  const int64_t askedAt = state.uploadsWaiting.front();
  state.uploadsWaiting.pop_front();
  if (!success) {
    game_services::LogLine("the upload of the save failed (" + error + "); the cloud keeps its copy and its time");
    return;
  }
  // The time stored is when the upload was asked for, not when the answer came: changes made in
  // between are not in the cloud copy.
  engine::Preferences::SetString(DistributedPrefs::kSnapshotDateKey, std::to_string(askedAt));
  engine::Preferences::Save();
}

void SceneLoaded(const std::string& name) {
  State& state = TheState();
  if (!state.reportsHeldByLoader || name == "Loader") return;
  // Cleared before the sign-in check, so the held reports are tried for one scene only. If the
  // player is signed out by then, the next successful sign-in sends them through
  // PlayerAuthenticated.
  state.reportsHeldByLoader = false;
  if (!GameServices::IsPlayerAuthenticated()) return;
  GameServices::TryReportSavedAchieves();
  GameServices::TryReportSavedScores();
}

void ListenForEvents() {
  State& state = TheState();
  GameServiceEventRelay::Create();
  using Relay = GameServiceEventRelay;
  std::vector<engine::Subscription>& heard = state.subscriptions;
  heard.push_back(Relay::authenticationSucceeded.Subscribe(PlayerAuthenticated));
  heard.push_back(Relay::authenticationFailed.Subscribe(PlayerAuthFailed));
  // Without the cloud save, none of the snapshot answers are listened to.
  if (GameServices::useGoogleDrive) {
    heard.push_back(Relay::saveSnapshotSucceeded.Subscribe([] { UploadAnswered(true, ""); }));
    heard.push_back(Relay::saveSnapshotFailed.Subscribe([](const std::string& error) { UploadAnswered(false, error); }));
    heard.push_back(Relay::loadSnapshotSucceeded.Subscribe(LoadSnapshotSuccess));
    heard.push_back(Relay::loadSnapshotFailed.Subscribe(LoadSnapshotFailed));
  }
  heard.push_back(Relay::submitScoreSucceeded.Subscribe(
      [](const std::string& board, const platform::ScoreReport&) { GameServices::UpdateReportScoreData(board); }));
  heard.push_back(Relay::unlockAchievementSucceeded.Subscribe(
      [](const std::string& serviceId, bool) { game_services::UnlockConfirmed(serviceId); }));
  heard.push_back(engine::SceneManager::sceneLoaded.Subscribe(SceneLoaded));
}

}  // namespace

void GameServices::Init() {
  State& state = TheState();
  if (state.initDone) return;
  state.Register();
  Client().SetDebugLogEnabled(false);
  // Listening starts before any sign-in is asked for, so an answer given during the call itself is
  // heard.
  ListenForEvents();
  state.initTime = engine::Time::unscaledTime();
  // With no cloud copy to wait for, the step counts as done from the beginning, and
  // FinishFirstSnapshot never calls the loader.
  if (!useGoogleDrive) state.firstSnapshotProcessed = true;
  state.initDone = true;
  // Signed in already, the cloud copy is still to be read.
  if (IsPlayerAuthenticated())
    PlayerAuthenticated(GetPlayerName());
  else
    AuthenticatePlayer();
  // The timeout is needed only if an answer is still due; offline, for example, AuthenticatePlayer
  // has already ended the step.
  if (!state.firstSnapshotProcessed) CreationHelper::SpawnScriptInstance<SignInTimeout>(&PersistentAnchor::Get());
}

void GameServices::StartupTimedOut() {
  State& state = TheState();
  if (state.firstSnapshotProcessed) return;
  game_services::LogLine("neither the sign-in nor the cloud copy answered within " +
                         std::to_string(static_cast<int>(kStartupWaitSeconds)) +
                         " s; the game starts with the device's save and uploads nothing until the next start");
  // cloudCopySeen is left unset, which is what makes SaveSnapshot refuse uploads for the rest of
  // the run, and a copy arriving later is ignored.
  FinishFirstSnapshot();
}

bool GameServices::StartupWaitOver() {
  const State& state = TheState();
  // Unscaled time keeps the wait at its full length in real seconds, even when the game's time is
  // slowed or paused.
  return state.firstSnapshotProcessed || engine::Time::unscaledTime() - state.initTime >= kStartupWaitSeconds;
}

bool GameServices::IsPlayerAuthenticated() { return Client().IsAuthenticated(); }

void GameServices::AuthenticatePlayer() {
  State& state = TheState();
  if (state.authInProgress) return;
  const int32_t allowed = engine::Preferences::GetInt(kAutoSignInKey, 1);
  // Set before the client is called: if the answer came during the call, setting it afterwards
  // would leave it on for good. With sign-in not allowed or no network it is taken back, and
  // start-up goes on with the device's save.
  state.authInProgress = true;
  if (allowed == 1 && Online()) {
    Client().Authenticate();
    return;
  }
  state.authInProgress = false;
  FinishFirstSnapshot();
}

// For a sign-in the player asks for: the stored permission that AuthenticatePlayer obeys is not
// looked at.
void GameServices::ForceAuthenticatePlayer() {
  if (!TheState().authInProgress && Online()) Client().Authenticate();
}

void GameServices::LogOut() { Client().SignOut(); }

std::string GameServices::GetPlayerName() {
  if (!IsPlayerAuthenticated()) return kSignedOutName;
  return Client().GetLocalPlayer().displayName;
}

void GameServices::GetPlayerData() {
  if (!IsPlayerAuthenticated()) return;
  const std::string avatar = Client().GetLocalPlayer().avatarUrl;
  if (!avatar.empty()) Client().LoadProfileImage(avatar);
}

void GameServices::ShowLeaderboards() {
  if (IsPlayerAuthenticated()) {
    Client().ShowLeaderboardsUI();
    return;
  }
  // Replaces whatever was waiting, so only the screen asked for last opens. After the sign-in this
  // same function runs again and takes the branch above.
  TheState().afterSignIn = {ShowLeaderboards};
  ForceAuthenticatePlayer();
}

void GameServices::ShowAchievements() {
  if (IsPlayerAuthenticated()) {
    Client().ShowAchievementsUI();
    return;
  }
  TheState().afterSignIn = {ShowAchievements};
  ForceAuthenticatePlayer();
}

void GameServices::Share() { Share(defaultShareMessage, defaultShareUrl); }

void GameServices::Share(const std::string& message) { Share(message, defaultShareUrl); }

void GameServices::Share(const std::string& message, const std::string& url) {
  if (IsPlayerAuthenticated()) Client().ShowShareDialog(message, url);
}

void GameServices::SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes) {
  State& state = TheState();
  if (!useGoogleDrive || !IsPlayerAuthenticated()) return;
  // In the loader only a forced save may go up. The checks below also hold uploads back during the
  // tutorial, while an ad shows, and until the cloud copy has been answered for.
  if (engine::SceneManager::ActiveSceneName() == "Loader" && !SaveManager::isForcedDelayedSave()) return;
  const ITutorial* tutorial = ITutorial::Current();
  if ((tutorial && !tutorial->IsDone()) || AdManager::isAdShowing()) return;
  if (!state.cloudCopySeen) return;
  // Queued only after every check has passed and before the write, so each entry stands for one
  // upload and an immediate answer finds its time.
  state.uploadsWaiting.push_back(DistributedPrefs::ClockSeconds());
  Client().WriteSavedGame(std::string(name), true, std::move(bytes), kSnapshotDescription,
                          platform::SavedGameConflictPolicy::MostRecentlyModified);
  // The forced mark is dropped only once an upload was really asked for; a call refused above
  // leaves it for the next one.
  SaveManager::SetForcedDelayedSave(false);
}

void GameServices::LoadSnapshot() {
  State& state = TheState();
  if (!useGoogleDrive || state.snapshotLoadRequested || !IsPlayerAuthenticated()) return;
  // Holds off a second request while the first is unanswered; set before the call so that an
  // immediate answer can clear it.
  state.snapshotLoadRequested = true;
  Client().LoadSavedGame(kSnapshotName);
}

bool GameServices::initDone() { return TheState().initDone; }

bool GameServices::authInProgress() { return TheState().authInProgress; }

bool GameServices::firstSnapshotProcessed() { return TheState().firstSnapshotProcessed; }

bool GameServices::snapshotLoadRequested() { return TheState().snapshotLoadRequested; }

// Holds a value only after a readable cloud copy was applied in this run.
const std::optional<std::string>& GameServices::snapProgress() { return TheState().snapProgress; }

engine::Event<>& GameServices::PlayerAuthdEvent() { return TheState().playerAuthd; }

// Callers can change the list itself: what they add runs once after the next successful sign-in
// and is thrown away if it fails.
std::vector<std::function<void()>>& GameServices::afterSignInEvent() { return TheState().afterSignIn; }

