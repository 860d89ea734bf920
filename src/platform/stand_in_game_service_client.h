#pragma once
// The online game service when there is no real one. It behaves like the
// service on a phone: sign-in and saved games need the network (as the device
// facts report it) and an account on the device; answers arrive at step 0 of
// the next frame, in the order asked; a saved game changes only when its write
// is answered with success. By default the phone has no account, so nothing
// signs in. Tests script it through the public fields.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_service_client.h"

namespace platform {

class StandInGameServiceClient final : public GameServiceClient {
 public:
  // Installs a fresh stand-in and returns it for scripting; valid until the
  // next reset or Install.
  static StandInGameServiceClient& Install();

  StandInGameServiceClient();
  ~StandInGameServiceClient() override;
  StandInGameServiceClient(const StandInGameServiceClient&) = delete;
  StandInGameServiceClient& operator=(const StandInGameServiceClient&) = delete;

  void SetDebugLogEnabled(bool enabled) override { debugLogEnabled = enabled; }
  bool IsAuthenticated() const override { return signedIn; }
  std::string PlayerName() const override { return signedIn ? playerName : std::string(); }
  void Authenticate(Done done) override;
  // pictureCacheFolder, else "ServicePictures" in the game's data folder.
  std::string PictureCacheFolder() const override;
  void ReadSavedGame(const std::string& name, ReadDone done) override;
  void WriteSavedGame(const std::string& name, std::vector<uint8_t> data, SavedGameConflictPolicy policy,
                      Done done) override;

  // Answers every call made so far, in order, now; the number answered.
  size_t DeliverAnswers();
  size_t PendingAnswers() const { return answers.size(); }

  // The saved game's bytes as text; none when the service holds none.
  std::optional<std::string> SavedGameText(const std::string& name) const;
  void SetSavedGameText(const std::string& name, const std::string& text);

  std::string pictureCacheFolder;
  bool accountAvailable = false;
  std::string playerName = "Player";
  bool signedIn = false;
  bool debugLogEnabled = true;
  // Calls made while set fail when answered.
  bool failReads = false;
  bool failWrites = false;
  // While set, answers wait (DeliverAnswers still answers them).
  bool holdAnswers = false;
  std::map<std::string, std::vector<uint8_t>> savedGames;
  int readCount = 0;
  int writeCount = 0;
  std::optional<SavedGameConflictPolicy> lastWritePolicy;

 private:
  bool Online() const;

  std::deque<std::function<void()>> answers;
};

}  // namespace platform
