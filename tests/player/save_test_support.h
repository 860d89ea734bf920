#pragma once
// Shared pieces of the save tests: a cloud service that records each save
// offered to it (the point every write of the store passes), and containers
// built from a few sections.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/time.h"
#include "player/i_cloud_save_service.h"
#include "player/save_container.h"

// Registers itself for its lifetime. The cloud saved game is not in use, so
// the store loads the device's own save.
class RecordingCloudService final : public ICloudSaveService {
 public:
  struct Offer {
    double time;  // game time of the write
    std::string text;
  };

  RecordingCloudService() { ICloudSaveService::SetCurrent(this); }
  ~RecordingCloudService() override { ICloudSaveService::ClearCurrent(this); }
  RecordingCloudService(const RecordingCloudService&) = delete;
  RecordingCloudService& operator=(const RecordingCloudService&) = delete;

  bool UseGoogleDrive() const override { return false; }
  void SaveSnapshot(std::string_view, std::vector<uint8_t> bytes) override {
    offers.push_back({engine::Time::time(), std::string(bytes.begin(), bytes.end())});
  }
  std::optional<std::string> SnapProgress() const override { return std::nullopt; }

  std::vector<Offer> offers;
};

inline std::string Container(std::initializer_list<std::pair<const char*, const char*>> members) {
  SaveContainer::Sections sections;
  for (const auto& [key, value] : members) sections[key] = std::string(value);
  return SaveContainer::Write(sections);
}
