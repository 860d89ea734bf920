#pragma once
// The friend requests' tests: a player logged in to Facebook with the
// publish permission, friends whose ids are parts of each other's ("1",
// "12", "112", "3124": only whole entries may match), the tutorial done, and
// popups that record how they were filled.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/i_popup_service.h"
#include "core/persistent_anchor.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "social/social_fixture.h"
#include "social/social_media_reward_checker.h"
#include "support/recorded_popup.h"
#include "support/service_fakes.h"

// Popups handed out and kept; "open" while any was handed out and not
// closed by the test.
class SocialPopupRecorder final : public IPopupService {
 public:
  SocialPopupRecorder() { SetCurrent(this); }
  ~SocialPopupRecorder() override { ClearCurrent(this); }
  IPopup* GetCleanPopup() override {
    shown.push_back(std::make_unique<RecordedPopup>(false));
    open = true;
    return shown.back().get();
  }
  void CreateNoNetPopup() override {
    ++noNet;
    open = true;
  }
  void CreateInsufficientFundsPopup(CurrencyType, std::function<void()>) override {}
  void CreateIAPSuccessPopup(CurrencyType, int32_t) override {}
  bool HasActivePopups() override { return open; }
  void ClearAll() override { open = false; }
  RecordedPopup* Last() { return shown.empty() ? nullptr : shown.back().get(); }
  // Presses the last popup's button and closes it, as a closing button does.
  bool Press(const std::string& label) {
    RecordedPopup* popup = Last();
    if (!popup || !popup->Press(label)) return false;
    open = false;
    return true;
  }
  std::vector<std::unique_ptr<RecordedPopup>> shown;
  bool open = false;
  int noNet = 0;
};

class FriendTest : public SocialTest {
 public:
  static constexpr const char* kPlayer = "999";

  void SetUp() override {
    SocialTest::SetUp();
    // The popups open over the menu only.
    engine::SceneManager::RegisterScene("Menu", [] {});
    engine::SceneManager::LoadScene("Menu");
    engine::Engine::Step();
    popups = std::make_unique<SocialPopupRecorder>();
    tutorial = std::make_unique<FakeTutorial>(true);
    Online();
    client->accountAvailable[0] = true;
    client->sessionValid[0] = true;
    client->grantedPermissions = {"public_profile", "publish_actions"};
    client->account.player = {kPlayer, "Me"};
    client->account.friends = {{"1", "One"}, {"12", "Twelve"}, {"112", "Hundred Twelve"}, {"3124", "Big"}};
    // Every gift kind's object exists on the account.
    for (const char* type : {"spindrelgame:fuel", "spindrelgame:power_boost", "spindrelgame:reward_key_code"})
      client->graph[std::string("me/objects/") + type] = {{"data", {{{"id", "500"}}}}};
  }
  void TearDown() override {
    tutorial.reset();
    popups.reset();
    SocialTest::TearDown();
  }

  // Answers until the network has nothing more to say (at most 30 frames).
  void Settle() {
    for (int frame = 0; frame < 30 && client->WaitingAnswers() > 0; ++frame) engine::Engine::Step();
  }
  // The manager started, and the poll's checker beside it (not polling yet).
  void StartPolling() {
    social = &Social();
    Settle();
    SocialMediaRewardChecker::Init(&PersistentAnchor::Get());
  }
  // One poll and everything it starts, answered.
  void Poll() {
    SocialMediaRewardChecker::instance()->CheckRewards();
    Settle();
  }
  size_t Deletions(const std::string& id) const {
    size_t count = 0;
    for (const auto& call : client->graphCalls)
      if (call.verb == platform::GraphVerb::Delete && call.path == id) ++count;
    return count;
  }

  std::unique_ptr<SocialPopupRecorder> popups;
  std::unique_ptr<FakeTutorial> tutorial;
  SocialMedia* social = nullptr;
};
