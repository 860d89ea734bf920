#pragma once
// Ranking play's tests: a phone online and signed in, the tutorial done, a
// career of five tiers with tier 2 open, the switch on, and the service's
// answers held so each test gives them itself through the relay's events.
// A popup service records the notices it is asked to open.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "core/i_popup_service.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "online/game_service_event_relay.h"
#include "online/game_services.h"
#include "online/multiplayer_controller.h"
#include "online/multiplayer_player_data.h"
#include "online/game_services_fixture.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "race/career/career_test_support.h"
#include "race/career/race_manager.h"
#include "services/parameter_manager.h"
#include "support/engine_fixture.h"

namespace ranking_test {

using Entry = platform::LeaderboardScore;
using Page = std::vector<Entry>;

// A notice as it was filled.
struct Notice final : IPopup {
  void Init(std::function<void()> onClose) override {
    escapeCloses = true;
    closeAction = std::move(onClose);
  }
  void Init() override {}
  void SetLabel(const std::string& id) override { labelId = id; }
  void SetLabelExplicit(const std::string& text) override { labelText = text; }
  void SetBody(const std::string& id) override { bodyId = id; }
  void SetBodyExplicit(const std::string& text) override { bodyId = text; }
  void SetBodyPlain(const std::string& text) override { bodyId = text; }
  void SetButtons(std::vector<PopupButtonParams> list) override { buttons = std::move(list); }
  void SetPic(const std::string&) override {}
  void Press(const std::string& label) {
    for (const PopupButtonParams& button : buttons)
      if (button.labelId == label && button.action) button.action();
  }
  bool escapeCloses = false;
  std::function<void()> closeAction;
  std::string labelId, labelText, bodyId;
  std::vector<PopupButtonParams> buttons;
};

class Notices final : public IPopupService {
 public:
  Notices() { SetCurrent(this); }
  ~Notices() override { ClearCurrent(this); }
  IPopup* GetCleanPopup() override {
    shown.push_back(std::make_unique<Notice>());
    open = true;
    return shown.back().get();
  }
  void CreateNoNetPopup() override {}
  void CreateInsufficientFundsPopup(CurrencyType, std::function<void()>) override {}
  void CreateIAPSuccessPopup(CurrencyType, int32_t) override {}
  bool HasActivePopups() override { return open; }
  void ClearAll() override { open = false; }
  std::vector<std::unique_ptr<Notice>> shown;
  bool open = false;
};

inline std::string ServiceId(LeaderboardID board) { return GameServices::GetLeaderboardId(board); }

// That many players of the board from that rank on, ids "<prefix><rank>".
inline Page Players(LeaderboardID board, int count, int firstRank = 1, const std::string& prefix = "p") {
  Page page;
  for (int i = 0; i < count; ++i) {
    Entry entry = online_test::Entry(ServiceId(board), prefix + std::to_string(firstRank + i), firstRank + i);
    entry.avatarUrl = "https://pics.example/" + entry.playerId;
    page.push_back(entry);
  }
  return page;
}

// The running request's board: no own entry, then its top page.
inline void AnswerTop(const Page& page) {
  const std::string id = ServiceId(MultiplayerController::currentLoadingLeaderboardId());
  GameServiceEventRelay::loadCurrentPlayerLeaderboardScoreFailed.Fire(id, "STATUS_OK");
  GameServiceEventRelay::loadScoresSucceeded.Fire(page);
}
// Every board of the pass answered with a page of `count` players.
inline void AnswerEveryBoard(int count, int limit = 20) {
  for (int i = 0; i < limit && MultiplayerController::isLoadingLeaderboard(); ++i)
    AnswerTop(Players(MultiplayerController::currentLoadingLeaderboardId(), count));
}


class RankingTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    Phone();
  }
  // A new process on the same phone: everything but the stored files gone.
  void Restart() {
    notices.reset();
    tutorial.reset();
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath(dataDir->path());
    Phone();
  }
  void Phone() {
    tutorial.emplace();
    notices.emplace();
    device = &platform::StandInDeviceFacts::Install();
    device->networkAccess = platform::NetworkAccess::LocalNetwork;
    service = &platform::StandInGameServiceClient::Install();
    service->accountAvailable = true;
    service->signedIn = true;
    service->holdAnswers = true;
    GameData::SetInstance(career_test::MakeCareer(5));
    RaceManager::Instance().Init();
    RaceManager::Instance().SetUnlockedTier(2);
    // No switch document unless a test serves one: the switch stays as set.
    SetSwitchAddress(std::nullopt);
    EnterScene("Menu");
  }
  static void SetSwitchAddress(std::optional<std::string> address) {
    ParameterManager& parameters = ParameterManager::Instance();
    if (!parameters.currentConfig) parameters.currentConfig = ParameterConfig();
    if (address)
      parameters.currentConfig->parameters[MultiplayerController::kSwitchParameter] = *address;
    else
      parameters.currentConfig->parameters.Remove(MultiplayerController::kSwitchParameter);
  }
  void TearDown() override {
    notices.reset();
    tutorial.reset();
    GameData::SetInstance(nullptr);
    EngineTest::TearDown();
  }
  // The controller made with the switch on, its set-up run.
  void Start(bool enabled = true) {
    MultiplayerController::SetMultiplayerEnabled(enabled);
    MultiplayerController::Init();
    engine::Engine::Step();
  }
  static void EnterScene(const char* name) {
    engine::SceneManager::RegisterScene(name, [] {});
    engine::SceneManager::LoadScene(name);
    engine::Engine::Step();
  }
  // The boards asked for so far, by the service ids of their own-entry requests.
  std::vector<std::string> Asked() const {
    std::vector<std::string> ids;
    for (const auto& call : service->playerScoreCalls) ids.push_back(call.leaderboardId);
    return ids;
  }
  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInGameServiceClient* service = nullptr;
  // Made after the reset, which forgets every registration.
  std::optional<career_test::RecordingTutorial> tutorial;
  std::optional<Notices> notices;
};

}  // namespace ranking_test
