#pragma once
// The online service's tests: a phone online with an account on it, the
// store's part of start-up, and stand-ins for what the service tells the
// start-up loader, the popups and the tutorial.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/i_startup_loader.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/time.h"
#include "online/game_services.h"
#include "platform/fake_local_clock.h"
#include "platform/local_clock.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "player/i_tutorial.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"
#include "support/service_fakes.h"

namespace online_test {

using ::FakeTutorial;
using ::RecordingPopups;

constexpr int kStepLimit = 60;
// Frames of 1/60 s past the start-up's 10 s wait.
constexpr int kPastStartupWait = 700;

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A board's entry of that player (also the name shown), as the service gives it.
inline platform::LeaderboardScore Entry(const std::string& board, const std::string& player, double rank = 0,
                                        int64_t value = 0) {
  platform::LeaderboardScore entry;
  entry.leaderboardId = board;
  entry.rank = rank;
  entry.playerId = player;
  entry.playerName = player;
  entry.value = value;
  return entry;
}

// The start-up loader as online play sees it: it counts the menu loads it
// is asked to start.
class CountingLoader final : public IStartupLoader {
 public:
  CountingLoader() { SetCurrent(this); }
  ~CountingLoader() override { ClearCurrent(this); }
  void LoadManualStart() override {
    ++calls;
    atSeconds = engine::Time::unscaledTime();
  }
  int calls = 0;
  double atSeconds = -1;
};

class GameServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 12));
    device = &platform::StandInDeviceFacts::Install();
    device->networkAccess = platform::NetworkAccess::LocalNetwork;
    service = &platform::StandInGameServiceClient::Install();
    service->accountAvailable = true;
    InstallStoreStartUp();
  }
  // The store's part of the game's start-up: made in the first pass, and
  // re-reading the stored save in a reload.
  static void InstallStoreStartUp() {
    Global::Sequence sequence;
    sequence.init = {{"SaveManager.Create", [] {
                        SaveManager::Create();
                        return true;
                      }}};
    sequence.reloadSave = {{"SaveManager.Load", [] {
                              SaveManager::Instance().Load();
                              return true;
                            }}};
    Global::Install(std::move(sequence));
  }
  // Signs in and lets the first cloud copy arrive.
  void SignIn() {
    GameServices::Init();
    for (int i = 0; i < kStepLimit && (service->readCount == 0 || service->PendingAnswers() > 0); ++i)
      engine::Engine::Step();
    ASSERT_TRUE(service->IsAuthenticated());
    ASSERT_TRUE(GameServices::firstSnapshotProcessed());
  }
  static void EnterScene(const char* name) {
    engine::SceneManager::RegisterScene(name, [] {});
    engine::SceneManager::LoadScene(name);
    engine::Engine::Step();
  }
  static std::string Seconds() { return std::to_string(platform::LocalClock::LocalSecondsSince1970()); }

  platform::FakeLocalClock* clock = nullptr;
  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInGameServiceClient* service = nullptr;
};

}  // namespace online_test
