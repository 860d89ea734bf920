#pragma once
// The boot scene's expansion-file check. Once the permission step has
// answered (or 10 s of real time have passed without an answer), each GUI
// pass checks the platform and the storage, drawing a status line when
// either is missing; the first pass with storage starts the one load
// routine, and a pass that finds the main file missing starts the store's
// download once. The routine polls every 0.5 s until the main file is
// there, opens it through the GET ("file://"), waits 0.1 s and loads the
// next scene asynchronously. An open that fails shows an error line and is
// tried again every 5 s. Without a next scene the check only marks the file
// open, for a boot that goes on by itself.

#include <memory>
#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/routine.h"

class DownloadObbExample : public engine::Behaviour {
 public:
  static constexpr float kPermissionWaitSeconds = 10;
  static constexpr float kPollSeconds = 0.5f;
  static constexpr float kSettleSeconds = 0.1f;
  static constexpr float kRetrySeconds = 5;
  static constexpr std::string_view kLogPrefix = "MYLOG ";

  // The status lines, drawn at the top left of the screen.
  static constexpr std::string_view kWaitingForPermission = "Waiting for permission to read the game's files...";
  static constexpr std::string_view kNotOnAndroid = "The expansion-file downloader only works on an Android device.";
  static constexpr std::string_view kNoStorage = "External storage is not available!";
  static constexpr std::string_view kWaitingForFile = "Waiting for the game's files to download...";
  static constexpr std::string_view kOpening = "Opening the game's files...";
  static constexpr std::string_view kOpenFailed = "The game's files could not be opened; trying again every 5 s.";

  // Set by the permission plug-in's answer; stays set for the run.
  static bool permissionsChecked();
  static void SetPermissionsChecked(bool value);

  std::string nextSceneName = "Loader";
  // The store's key the download is asked with: a setting of the build,
  // empty here.
  std::string storePublicKey;
  // The expansion folder as the last pass found it.
  std::string expansionPath;
  bool pathsLogged = false;
  bool loadingStarted = false;
  bool downloadStarted = false;
  // The main file opened; the next scene is on its way.
  bool fileOpened = false;

 protected:
  void Awake() override;

 private:
  void OnGUI() override;
  engine::Routine Load();
  static void Status(std::string_view line);
  static void Log(const std::string& line);
  static void Warn(const std::string& line);

  double createdAt = 0;
  bool openFailed = false;
  bool mainFileMissing = false;
};
