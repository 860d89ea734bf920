#pragma once
// What the save's cloud copy asks of the online game service: whether the
// cloud saved game is in use, the upload of a save, and the race count of
// the cloud copy loaded at start-up. The service lives above the player state
// (online/game_services.h implements this and registers itself at its Init);
// without one the cloud saved game is not in use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ICloudSaveService {
 public:
  virtual ~ICloudSaveService() = default;

  virtual bool UseGoogleDrive() const = 0;
  // Offers the save to the cloud saved game of that name; the service decides
  // whether it uploads now. Stamps "GPSSNAP_DATE" only once the upload is
  // confirmed.
  virtual void SaveSnapshot(std::string_view name, std::vector<uint8_t> bytes) = 0;
  // The "totalraces" section of the first cloud copy loaded; none before.
  virtual std::optional<std::string> SnapProgress() const = 0;

  static ICloudSaveService* Current();
  static void SetCurrent(ICloudSaveService* service);
  // Clears the registration only when it is still `service`.
  static void ClearCurrent(const ICloudSaveService* service);
};
