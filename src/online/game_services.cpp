#include "online/game_services.h"

#include <memory>
#include <utility>

#include "core/debug.h"
#include "core/global.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/resettable_static.h"
#include "core/i_startup_loader.h"
#include "platform/device_facts.h"
#include "platform/game_service_client.h"
#include "player/distributed_prefs.h"
#include "player/i_cloud_save_service.h"
#include "player/save_container.h"
#include "player/save_manager.h"

namespace {

void LogLine(const std::string& message) { Debug::LogWarning("[GameServices] " + message); }

class CloudSave final : public ICloudSaveService {
 public:
  bool UseGoogleDrive() const override { return GameServices::useGoogleDrive; }
  void SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes) override {
    GameServices::SaveSnapshot(name, std::move(bytes));
  }
  std::optional<std::string> SnapProgress() const override { return GameServices::snapProgress(); }
};

struct State {
  bool initialised = false;
  bool firstCloudCopyProcessed = false;
  bool tutorialDone = false;
  bool adShowing = false;
  bool authInProgress = false;
  int leaderboardsShown = 0;
  int achievementsShown = 0;
  std::optional<int32_t> collectedCars;
  std::optional<std::string> snapProgress;
  // Uploads are numbered as asked for; the stamp follows the latest confirmed.
  int64_t uploadsAsked = 0;
  int64_t latestConfirmed = 0;
  CloudSave cloudSave;

  ~State() { ICloudSaveService::ClearCurrent(&cloudSave); }
};

State& TheState() {
  std::unique_ptr<State>& state = engine::ResettableStatic<GameServices, std::unique_ptr<State>>();
  if (!state) state = std::make_unique<State>();
  return *state;
}

// The start-up loader waits for this to load the menu; without a loader
// (a menu scene after the first) there is nothing to start.
void StartMenuLoad() {
  if (IStartupLoader* loader = IStartupLoader::Current()) loader->LoadManualStart();
}

bool Online() { return platform::DeviceFacts::Current().InternetAccess() != platform::NetworkAccess::None; }

void CloudCopyLoaded(bool success, std::vector<uint8_t> data) {
  State& state = TheState();
  if (state.firstCloudCopyProcessed) return;
  state.firstCloudCopyProcessed = true;
  if (!success) {
    LogLine("the cloud copy could not be loaded; the device's save stays");
    StartMenuLoad();
    return;
  }
  if (data.empty()) {
    StartMenuLoad();
    return;
  }
  std::string text(data.begin(), data.end());
  std::string error;
  if (std::optional<SaveContainer::Sections> sections = SaveContainer::Parse(text, error)) {
    if (const std::optional<std::string>* races = sections->Find("totalraces")) state.snapProgress = *races;
  }
  DistributedPrefs::SetLoadedAndSnapshot(std::move(text));
  // The store chooses again now that a cloud copy is known, and every owner
  // reads its sections from the choice (held until start-up has finished).
  Global::ForceReload(true);
  StartMenuLoad();
}

void SignedIn(bool success) {
  State& state = TheState();
  state.authInProgress = false;
  if (!success) {
    // Start-up stops trying until a sign-in the player asks for succeeds.
    engine::Preferences::SetInt(GameServices::kAutoSignInKey, 0);
    engine::Preferences::Save();
    state.firstCloudCopyProcessed = true;
    StartMenuLoad();
    return;
  }
  engine::Preferences::SetInt(GameServices::kAutoSignInKey, 1);
  engine::Preferences::Save();
  if (state.firstCloudCopyProcessed) return;
  platform::GameServiceClient::Current().ReadSavedGame(GameServices::kSnapshotName, CloudCopyLoaded);
}

void Authenticate() {
  State& state = TheState();
  if (state.authInProgress) return;
  state.authInProgress = true;
  platform::GameServiceClient::Current().Authenticate(SignedIn);
}

void UploadAnswered(int64_t upload, int64_t askedAt, bool success) {
  State& state = TheState();
  if (!success) {
    LogLine("the upload of the save failed; the cloud keeps its copy and its time");
    return;
  }
  if (upload <= state.latestConfirmed) return;
  state.latestConfirmed = upload;
  engine::Preferences::SetString(DistributedPrefs::kSnapshotDateKey, std::to_string(askedAt));
  engine::Preferences::Save();
}

}  // namespace

void GameServices::Init() {
  State& state = TheState();
  if (state.initialised) return;
  state.initialised = true;
  ICloudSaveService::SetCurrent(&state.cloudSave);
  platform::GameServiceClient& client = platform::GameServiceClient::Current();
  client.SetDebugLogEnabled(false);
  if (!useGoogleDrive) state.firstCloudCopyProcessed = true;
  if (client.IsAuthenticated()) {
    SignedIn(true);
  } else if (engine::Preferences::GetInt(kAutoSignInKey, 1) == 1 && Online()) {
    Authenticate();
  } else {
    state.firstCloudCopyProcessed = true;
    StartMenuLoad();
  }
}

bool GameServices::IsPlayerAuthenticated() { return platform::GameServiceClient::Current().IsAuthenticated(); }

std::string GameServices::GetPlayerName() { return platform::GameServiceClient::Current().PlayerName(); }

void GameServices::ForceAuthenticatePlayer() {
  if (!IsPlayerAuthenticated() && Online()) Authenticate();
}

void GameServices::ShowLeaderboards() {
  if (!IsPlayerAuthenticated()) {
    ForceAuthenticatePlayer();
    return;
  }
  ++TheState().leaderboardsShown;
}

void GameServices::ShowAchievements() {
  if (!IsPlayerAuthenticated()) {
    ForceAuthenticatePlayer();
    return;
  }
  ++TheState().achievementsShown;
}

int GameServices::leaderboardsShown() { return TheState().leaderboardsShown; }

int GameServices::achievementsShown() { return TheState().achievementsShown; }

void GameServices::TryReportCollectedCars(int32_t count) {
  if (IsPlayerAuthenticated()) TheState().collectedCars = count;
}

std::optional<int32_t> GameServices::reportedCollectedCars() { return TheState().collectedCars; }

void GameServices::SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes) {
  State& state = TheState();
  platform::GameServiceClient& client = platform::GameServiceClient::Current();
  if (!useGoogleDrive || !client.IsAuthenticated() || !state.tutorialDone || state.adShowing) return;
  if (engine::SceneManager::ActiveSceneName() == "Loader" && !SaveManager::isForcedDelayedSave()) return;
  const int64_t upload = ++state.uploadsAsked;
  const int64_t askedAt = DistributedPrefs::ClockSeconds();
  client.WriteSavedGame(std::string(name), std::move(bytes), platform::SavedGameConflictPolicy::MostRecentlyModified,
                        [upload, askedAt](bool success) { UploadAnswered(upload, askedAt, success); });
  SaveManager::SetForcedDelayedSave(false);
}

const std::optional<std::string>& GameServices::snapProgress() { return TheState().snapProgress; }

void GameServices::SetTutorialDone(bool done) { TheState().tutorialDone = done; }

void GameServices::SetAdShowing(bool showing) { TheState().adShowing = showing; }
