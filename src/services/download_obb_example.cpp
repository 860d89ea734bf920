/*
 * Splits the work between OnGUI, which checks and draws on each GUI pass, and Load, the one
 * routine that polls for the main file and opens it. They meet in the member fields: OnGUI stores
 * the folder that Load polls with, and Load sets the flags that choose the line OnGUI draws. The
 * permission answer is static, so it has to be set, or its wait run out, before either gets to
 * work.
 */
#include "services/download_obb_example.h"

#include <algorithm>
#include <optional>

#include "core/debug.h"
#include "engine/assets/scene_manager.h"
#include "engine/input/gui.h"
#include "engine/render/screen.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/resettable_static.h"
#include "engine/world/time.h"
#include "platform/network/expansion_downloader.h"
#include "platform/network/image_fetch.h"

namespace {

bool& PermissionsChecked() { return engine::ResettableStatic<DownloadObbExample, bool>(); }

double Now() { return engine::Time::unscaledTime(); }

}  // namespace

bool DownloadObbExample::permissionsChecked() { return PermissionsChecked(); }

void DownloadObbExample::SetPermissionsChecked(bool value) { PermissionsChecked() = value; }

void DownloadObbExample::Awake() {
  engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  // The permission wait counts from here in unscaled time, so a paused or slowed game clock
  // doesn't stretch it.
  createdAt = Now();
}

void DownloadObbExample::Status(std::string_view line) {
  const float width = static_cast<float>(engine::Screen::width()) - 10;
  engine::GUI::Label({10, 10, width, 20}, line);
}

// The boot's trail, one line a step: debug lines (DRAGSTRIP_LOG_DEBUG shows
// them), so a plain start stays quiet.
void DownloadObbExample::Log(const std::string& line) { engine::Log::Debug(std::string(kLogPrefix) + line); }

void DownloadObbExample::Warn(const std::string& line) { Debug::LogWarning(std::string(kLogPrefix) + line); }

void DownloadObbExample::OnGUI() {
  // 5 s after Awake a pass without an answer draws the waiting line and returns; from about 10 s
  // on it falls through and sets the flag, so the warning is logged once.
  if (!permissionsChecked()) {
    // A plug-in that never answers must not keep the game here.
    if (Now() - createdAt + engine::Time::kTolerance < kPermissionWaitSeconds) {
      Status(kWaitingForPermission);
      return;
    }
    Warn("no answer from the permission plug-in in 10 s; going on");
    SetPermissionsChecked(true);
  }
  platform::ExpansionDownloader& downloader = platform::ExpansionDownloader::Current();
  if (!downloader.IsRunningOnAndroid()) {
    Status(kNotOnAndroid);
    return;
  }
  const std::optional<std::string> folder = downloader.ExpansionFolder();
  if (!folder) {
    Status(kNoStorage);
    return;
  }
  expansionPath = *folder;
  const std::optional<std::string> mainPath = downloader.MainFilePath(expansionPath);
  mainFileMissing = !mainPath;
  // This flag guards more than the log lines: it keeps Load from being started on every pass. A
  // missing file is asked from the store on a later pass, as this branch skips the other.
  if (!pathsLogged) {
    pathsLogged = true;
    Log("expPath = " + expansionPath);
    Log("Main = " + mainPath.value_or(""));
    // Logs the part below the folder: "/obb/main.1" in "/obb" gives "/main.1". The min keeps
    // substr from throwing when the path is shorter than the folder.
    if (mainPath) Log("Main = " + mainPath->substr(std::min(expansionPath.size(), mainPath->size())));
    StartRoutine(Load());
  } else if (!mainPath && !downloadStarted) {
    // The one routine started above keeps polling; the download starts once.
    downloadStarted = true;
    downloader.StartDownload(storePublicKey);
  }
  if (fileOpened) return;
  // A failed open outranks a missing file, and its line stays up during the next tries, since only
  // a successful open clears the flag.
  Status(openFailed ? kOpenFailed : mainFileMissing ? kWaitingForFile : kOpening);
}

engine::Routine DownloadObbExample::Load() {
  float wait = kPollSeconds;
  while (true) {
    co_await engine::WaitSeconds(wait);
    // A longer wait after a failed open holds for one turn; polling then goes back to 0.5 s.
    wait = kPollSeconds;
    const std::optional<std::string> mainPath = platform::ExpansionDownloader::Current().MainFilePath(expansionPath);
    Log("waiting mainPath " + mainPath.value_or(""));
    mainFileMissing = !mainPath;
    if (!mainPath) continue;
    if (loadingStarted) co_return;
    loadingStarted = true;
    const std::string address = "file://" + *mainPath;
    Log("downloading " + address);
    const std::shared_ptr<platform::ImageRequest> request = platform::ImageFetch::Current().Get(address);
    while (!request->isDone) co_await engine::NextFrame();
    co_await engine::WaitSeconds(kSettleSeconds);
    if (request->Succeeded()) {
      Log("DL COMPLETE STARTING GAME");
      openFailed = false;
      fileOpened = true;
      if (!nextSceneName.empty()) engine::SceneManager::LoadSceneAsync(nextSceneName);
      co_return;
    }
    // The player sees the line and the game tries again, rather than stay
    // on a dark screen for good.
    Warn("wwww error " + request->error);
    openFailed = true;
    // Without this the next turn would end at the co_return above and never try again. The 0.1 s
    // already waited after the request and the 4.9 s set below make up the 5 s.
    loadingStarted = false;
    // Each try opens 5 s after the last one ended.
    wait = kRetrySeconds - kSettleSeconds;
  }
}
