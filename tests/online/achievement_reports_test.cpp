// The achievement book and the online service together: an unlock made while
// signed out reaches the service after a restart, and its confirmation stays.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "live/achievement_manager.h"
#include "online/game_services.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Preferences;

// Frames for the store's delayed write (2 s) to reach the disk.
constexpr int kPastSaveDelay = 130;

class AchievementReportsTest : public EngineTest {
 protected:
  // A new process of the game: the store, the service and the book in the
  // start-up's order, in the named scene.
  static platform::StandInGameServiceClient& StartProcess(bool online, const char* scene) {
    Engine::Reset();
    engine::SceneManager::RegisterScene(scene, [] {});
    engine::SceneManager::LoadScene(scene);
    Engine::Step();
    platform::StandInDeviceFacts::Install().networkAccess =
        online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
    platform::StandInGameServiceClient& service = platform::StandInGameServiceClient::Install();
    service.accountAvailable = true;
    SaveManager::Create();
    GameServices::Init();
    AchievementManager::Create();
    return service;
  }
  // The store written as it would be, then the process killed.
  static void Kill() {
    Engine::Run(kPastSaveDelay);
    Preferences::ReloadForTests();
  }
  // The book's saved entry of that id, as "25.1.0"; empty without one.
  static std::string SavedEntry(const std::string& id) {
    const std::string book = SaveManager::Instance().GetString(AchievementManager::kBookSection).value_or("");
    size_t start = 0;
    while (start <= book.size()) {
      const size_t end = std::min(book.find(';', start), book.size());
      const std::string entry = book.substr(start, end - start);
      if (entry.starts_with(id + ".")) return entry;
      start = end + 1;
    }
    return "";
  }
};

TEST_F(AchievementReportsTest, AnUnlockMadeSignedOutIsReportedAndConfirmedAfterARestart) {
  for (const char* signInScene : {"Menu", "Loader"}) {
    SCOPED_TRACE(signInScene);
    {
      platform::StandInGameServiceClient& offline = StartProcess(false, "Menu");
      AchievementManager::Instance().MaxLevelUpgradeBought(UpgradeType::Nitro);
      ASSERT_TRUE(AchievementManager::Instance().IsUnlocked("25"));
      EXPECT_TRUE(offline.unlockCalls.empty());
      Kill();
    }
    platform::StandInGameServiceClient& service = StartProcess(true, signInScene);
    EXPECT_EQ(SavedEntry("25"), "25.1.0") << "the unlock survived the kill, unconfirmed";
    Engine::Run(5);
    ASSERT_TRUE(service.IsAuthenticated());
    const std::string serviceId = GameServices::GetAchieveBundleId("25");
    if (std::string(signInScene) == "Loader") {
      EXPECT_TRUE(service.unlockCalls.empty()) << "the loader sends nothing";
      engine::SceneManager::RegisterScene("Menu", [] {});
      engine::SceneManager::LoadScene("Menu");
      Engine::Run(3);
    }
    EXPECT_EQ(service.unlockCalls, std::vector<std::string>{serviceId});
    EXPECT_TRUE(service.unlockedAchievements.contains(serviceId));
    EXPECT_TRUE(AchievementManager::Instance().Find("25")->reportedToServices);
    Kill();
    Engine::Reset();
    SaveManager::Create();
    EXPECT_EQ(SavedEntry("25"), "25.1.1") << "the confirmation survived the kill";
    Preferences::DeleteAll();
    Preferences::Save();
  }
}

// Signed in, an unlock goes at once and its confirmation is written.
TEST_F(AchievementReportsTest, AnUnlockSignedInIsReportedAtOnceOnlyOnce) {
  platform::StandInGameServiceClient& service = StartProcess(true, "Menu");
  Engine::Run(3);
  AchievementManager& book = AchievementManager::Instance();
  book.MaxLevelUpgradeBought(UpgradeType::Turbo);
  book.MaxLevelUpgradeBought(UpgradeType::Turbo);
  Engine::Run(2);
  EXPECT_EQ(service.unlockCalls, std::vector<std::string>{GameServices::GetAchieveBundleId("27")});
  EXPECT_EQ(SavedEntry("27"), "27.1.1");

  // Refused: the entry waits for the next sign-in.
  service.failUnlocks = true;
  book.BossBattleCompleted(1);
  Engine::Run(2);
  EXPECT_EQ(SavedEntry("14"), "14.1.0");
  EXPECT_EQ(book.UnreportedUnlocks(), std::vector<std::string>{"14"});
}

}  // namespace
