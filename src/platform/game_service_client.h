#pragma once
// The online game service's client as the game uses it: the player's sign-in
// and the saved games the service keeps for that player. Every answer comes
// later, on the main thread, through the callback given, never inside the
// call. The installed client answers; by default a stand-in
// (stand_in_game_service_client.h), and every reset installs a fresh one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/event.h"

namespace platform {

// How the service settles writes of one saved game from two devices.
enum class SavedGameConflictPolicy { Manual, MostRecentlyModified, LongestPlaytime };

class GameServiceClient {
 public:
  using Done = std::function<void(bool success)>;
  using ReadDone = std::function<void(bool success, std::vector<uint8_t> data)>;

  virtual ~GameServiceClient() = default;

  virtual void SetDebugLogEnabled(bool enabled) = 0;
  virtual bool IsAuthenticated() const = 0;
  // The signed-in player's display name; empty when signed out.
  virtual std::string PlayerName() const = 0;
  // Raises SignInSucceeded (with the player's name) or SignInFailed (with
  // the error) as it answers.
  virtual void Authenticate(Done done) = 0;

  static inline engine::Event<std::string> SignInSucceeded;
  static inline engine::Event<std::string> SignInFailed;
  // The local file path of a profile picture the service has loaded; the
  // file is one of the service's own, in PictureCacheFolder.
  static inline engine::Event<std::string> ProfileImageLoaded;
  // The folder where the service keeps the pictures it has loaded.
  virtual std::string PictureCacheFolder() const = 0;

  // A saved game that does not exist yet reads as a success with no bytes.
  virtual void ReadSavedGame(const std::string& name, ReadDone done) = 0;
  // Success means the service holds the bytes; on failure it keeps what it had.
  virtual void WriteSavedGame(const std::string& name, std::vector<uint8_t> data, SavedGameConflictPolicy policy,
                              Done done) = 0;

  static GameServiceClient& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<GameServiceClient> client);
};

}  // namespace platform
