/*
 * Queues every request as a closure and answers it later, so no callback runs inside the call that
 * asked. Whether a request succeeds is settled when it is made, from the account, sign-in, network
 * and failure flags; its effect on the sign-in state or the saved games comes when the closure
 * runs. A frame hook drains the queue of the live instance unless holdAnswers is set.
 */
#include "platform/stand_in_game_service_client.h"

#include <memory>
#include <utility>

#include "engine/world/lifecycle.h"
#include "platform/device_facts.h"
#include "platform/installed_service.h"

namespace platform {
namespace {

using Installed = InstalledService<GameServiceClient, StandInGameServiceClient>;

// The hook reaches the client through this pointer instead of capturing one, so replacing the
// client leaves it no stale instance.
StandInGameServiceClient*& Live() {
  static StandInGameServiceClient* live = nullptr;
  return live;
}

}  // namespace

GameServiceClient& GameServiceClient::Current() { return Installed::Current(); }

void GameServiceClient::Install(std::unique_ptr<GameServiceClient> client) { Installed::Install(std::move(client)); }

StandInGameServiceClient& StandInGameServiceClient::Install() {
  auto client = std::make_unique<StandInGameServiceClient>();
  StandInGameServiceClient& standIn = *client;
  GameServiceClient::Install(std::move(client));
  return standIn;
}

std::string StandInGameServiceClient::PictureCacheFolder() const {
  return pictureCacheFolder.empty() ? engine::Application::persistentDataPath() + "/ServicePictures"
                                    : pictureCacheFolder;
}

StandInGameServiceClient::StandInGameServiceClient() {
  // Answers are outside events: the frame polls for them at step 0.
  static const bool polled = [] {
    // Registered once per process, however many instances are built.
    engine::Lifecycle::AddOutsideSource([] {
      if (StandInGameServiceClient* client = Live(); client && !client->holdAnswers) client->DeliverAnswers();
    });
    return true;
  }();
  (void)polled;
  Live() = this;
}

StandInGameServiceClient::~StandInGameServiceClient() {
  // A replacement may be constructed before the old instance dies; the pointer then names the new
  // one and must stay.
  if (Live() == this) Live() = nullptr;
}

bool StandInGameServiceClient::Online() const {
  return DeviceFacts::Current().InternetAccess() != NetworkAccess::None;
}

void StandInGameServiceClient::Authenticate(Done done) {
  const bool success = accountAvailable && Online();
  // A missing account is reported ahead of a missing network when both apply.
  const char* error = !accountAvailable ? "no account on the device" : "no network connection";
  answers.push_back([this, success, error, done = std::move(done)] {
    // Set before the callback and the event, so both already see IsAuthenticated() as true.
    if (success) signedIn = true;
    if (done) done(success);
    if (success)
      SignInSucceeded.Fire(playerName);
    else
      SignInFailed.Fire(error);
  });
}

void StandInGameServiceClient::ReadSavedGame(const std::string& name, ReadDone done) {
  ++readCount;
  // A read asked for right after Authenticate, before that answer is delivered, fails: signedIn is
  // still false here.
  const bool success = signedIn && Online() && !failReads;
  answers.push_back([this, success, name, done = std::move(done)] {
    std::vector<uint8_t> data;
    if (success) {
      // Looked up on delivery, so a write queued earlier is visible. A name with no saved game
      // still succeeds, with empty data.
      auto found = savedGames.find(name);
      if (found != savedGames.end()) data = found->second;
    }
    if (done) done(success, std::move(data));
  });
}

void StandInGameServiceClient::WriteSavedGame(const std::string& name, std::vector<uint8_t> data,
                                              SavedGameConflictPolicy policy, Done done) {
  ++writeCount;
  lastWritePolicy = policy;
  const bool success = signedIn && Online() && !failWrites;
  // Mutable, so the bytes can be moved out of the capture into the map.
  answers.push_back([this, success, name, data = std::move(data), done = std::move(done)]() mutable {
    if (success) savedGames[name] = std::move(data);
    if (done) done(success);
  });
}

size_t StandInGameServiceClient::DeliverAnswers() {
  // Answers given now may ask again; those wait for the next delivery.
  size_t count = answers.size();
  // With two answers waiting, the first of which asks again, this returns 2 and leaves one queued.
  const size_t answered = count;
  while (count-- > 0 && !answers.empty()) {
    // Taken off the queue before it runs, because the answer may push to the same queue.
    std::function<void()> answer = std::move(answers.front());
    answers.pop_front();
    answer();
  }
  return answered;
}

std::optional<std::string> StandInGameServiceClient::SavedGameText(const std::string& name) const {
  auto found = savedGames.find(name);
  if (found == savedGames.end()) return std::nullopt;
  return std::string(found->second.begin(), found->second.end());
}

void StandInGameServiceClient::SetSavedGameText(const std::string& name, const std::string& text) {
  savedGames[name] = std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace platform
