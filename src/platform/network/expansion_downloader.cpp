#include "platform/network/expansion_downloader.h"

#include <utility>

#include "engine/assets/resources.h"
#include "platform/device_facts.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<ExpansionDownloader, StandInExpansionDownloader>;

}  // namespace

ExpansionDownloader& ExpansionDownloader::Current() { return Installed::Current(); }

void ExpansionDownloader::Install(std::unique_ptr<ExpansionDownloader> downloader) {
  Installed::Install(std::move(downloader));
}

StandInExpansionDownloader& StandInExpansionDownloader::Install() { return Installed::InstallNew(); }

bool StandInExpansionDownloader::IsRunningOnAndroid() {
  calls.Record("isRunningOnAndroid");
  // A scripted false counts as set and overrules the facts.
  return runningOnAndroid.value_or(DeviceFacts::Current().Platform() == PlatformKind::Android);
}

std::optional<std::string> StandInExpansionDownloader::ExpansionFolder() {
  calls.Record("expansionFolder");
  // Unavailable storage wins over a folder that is set.
  if (!storageAvailable) return std::nullopt;
  return folder.empty() ? engine::Resources::Root() : folder;
}

std::optional<std::string> StandInExpansionDownloader::MainFilePath(const std::string& in) {
  calls.Record("mainFilePath", {in});
  if (!mainFilePresent) return std::nullopt;
  // Joined with one slash: "data" gives "data/main.expansion" by default.
  return in + "/" + mainFileName;
}

void StandInExpansionDownloader::StartDownload(const std::string& publicKey) {
  calls.Record("startDownload", {publicKey});
}

}  // namespace platform
