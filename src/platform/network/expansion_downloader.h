#pragma once
// The store's expansion-file service as the boot scene uses it: whether the
// game runs on the phone platform, the folder the expansion files live in,
// the main file's path in that folder, and the download of the files (which
// shows its own screen). The pattern every device plug-in follows is in
// device_plugin.h.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device_plugin.h"

namespace platform {

class ExpansionDownloader {
 public:
  virtual ~ExpansionDownloader() = default;
  // Recorded by the stand-in as isRunningOnAndroid, expansionFolder,
  // mainFilePath and startDownload.
  virtual bool IsRunningOnAndroid() = 0;
  // None when the device's external storage is not available.
  virtual std::optional<std::string> ExpansionFolder() = 0;
  // None while the main expansion file is not in the folder.
  virtual std::optional<std::string> MainFilePath(const std::string& folder) = 0;
  // The store's public key goes with the request.
  virtual void StartDownload(const std::string& publicKey) = 0;

  static ExpansionDownloader& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<ExpansionDownloader> downloader);
};

// A phone whose store has already delivered the main file: the game's own
// content folder stands for the expansion folder, and the small file
// kStandInMainFile packaged there for the main expansion file.
class StandInExpansionDownloader final : public ExpansionDownloader {
 public:
  static constexpr std::string_view kStandInMainFile = "main.expansion";

  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInExpansionDownloader& Install();

  bool IsRunningOnAndroid() override;
  std::optional<std::string> ExpansionFolder() override;
  std::optional<std::string> MainFilePath(const std::string& folder) override;
  void StartDownload(const std::string& publicKey) override;

  PluginCallLog calls;
  // None: the device facts' platform decides.
  std::optional<bool> runningOnAndroid;
  bool storageAvailable = true;
  // Empty: the content folder in use.
  std::string folder;
  // Whether the folder holds the main file; the path is answered whether or
  // not a file of that name is really there.
  bool mainFilePresent = true;
  std::string mainFileName = std::string(kStandInMainFile);
};

}  // namespace platform
