// The offerwall: its one road for earned premium currency, the placement
// events, its facade, and the free-currency action against the stand-in
// service scripted to fail in each way an outside service can.

#include "ads/placement_offerwall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/offerwall_opener.h"
#include "ads/tapjoy_manager.h"
#include "core/persistent_anchor.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "platform/services/offerwall_service.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_data.h"
#include "player/profile_data.h"
#include "player/save_manager.h"
#include "support/engine_fixture.h"
#include "support/service_fakes.h"

namespace {

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using platform::OfferwallAnswer;
using platform::OfferwallEvents;
using platform::StandInOfferwallService;

constexpr int kAnswerFrames = 3;

class OfferwallTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* scene : {"Menu", "Game_Carrier"})
      if (!engine::SceneManager::HasScene(scene)) engine::SceneManager::RegisterScene(scene, [] {});
    device = &platform::StandInDeviceFacts::Install();
    device->networkAccess = platform::NetworkAccess::LocalNetwork;
    service = &StandInOfferwallService::Install();
    SaveManager::Create();
    PlayerData::Load();
    ProfileData::Load();
    popups = std::make_unique<RecordingPopups>();
    // Kept through the scene loads of a test, as if the scene's own.
    engine::GameObject* object = engine::GameObject::Create("Offerwall");
    engine::DontDestroyOnLoad(object);
    offerwall = object->AddComponent<PlacementOfferwall>();
    LoadScene("Menu");
  }
  void TearDown() override {
    popups.reset();
    EngineTest::TearDown();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step();
  }
  static void LoadScene(const char* name) {
    engine::SceneManager::LoadScene(name);
    Frames(1);
  }
  // The service's own events, as it sends them.
  void Earn(const std::string& currency, const std::string& amount) {
    service->Raise(&OfferwallEvents::earnedCurrency, currency, amount);
    Frames(1);
  }

  platform::StandInDeviceFacts* device = nullptr;
  StandInOfferwallService* service = nullptr;
  PlacementOfferwall* offerwall = nullptr;
  std::unique_ptr<RecordingPopups> popups;
};

// Wherever the player is, the amount reaches the wallet and the lifetime
// total; only the menu shows it, and the currency's name is never looked at.
TEST_F(OfferwallTest, AnEarningCreditsPremiumCurrencyAndOnlyTheMenuShowsIt) {
  struct Case {
    const char* scene;
    const char* currency;
    size_t popups;
  };
  const Case cases[] = {{"Menu", "currency", 1}, {"Game_Carrier", "currency", 0}, {"Menu", "Coins of another game", 1}};
  int32_t premium = PlayerData::PremiumCurrency();
  int64_t lifetime = ProfileData::TotalPremium();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ", " + c.currency);
    LoadScene(c.scene);
    popups->received.clear();
    Earn(c.currency, "25");
    EXPECT_EQ(PlayerData::PremiumCurrency(), premium + 25);
    EXPECT_EQ(ProfileData::TotalPremium(), lifetime + 25);
    ASSERT_EQ(popups->received.size(), c.popups);
    if (c.popups) {
      EXPECT_EQ(popups->received[0].first, CurrencyType::Premium);
      EXPECT_EQ(popups->received[0].second, 25);
    }
    premium += 25;
    lifetime += 25;
  }
  EXPECT_EQ(PlacementOfferwall::credited(), 75);
}

TEST_F(OfferwallTest, AmountsAreCheckedBeforeTheyReachTheWallet) {
  ASSERT_TRUE(PlacementOfferwall::OnCurrencyEarned("25"));
  const int32_t premium = PlayerData::PremiumCurrency();
  const int64_t lifetime = ProfileData::TotalPremium();
  popups->received.clear();
  // Through the service's event, so a refused amount opens no popup either.
  for (const char* amount : {"-5", "0", "lots", "", "1e3", "99999999999", "2147483647"}) {
    SCOPED_TRACE(amount);
    LogCapture capture;
    Earn("currency", amount);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(PlayerData::PremiumCurrency(), premium);
    EXPECT_EQ(ProfileData::TotalPremium(), lifetime);
  }
  EXPECT_TRUE(popups->received.empty());
  EXPECT_EQ(PlacementOfferwall::credited(), 25);

  // Spent in between, the wallet takes the largest amount again: the run's
  // total goes past what 32 bits hold.
  ASSERT_TRUE(PlayerData::TrySpendingPremium(PlayerData::PremiumCurrency()));
  EXPECT_TRUE(PlacementOfferwall::OnCurrencyEarned("2147483647"));
  EXPECT_EQ(PlayerData::PremiumCurrency(), 2147483647);
  EXPECT_EQ(PlacementOfferwall::credited(), int64_t{25} + 2147483647);
  LogCapture capture;
  EXPECT_FALSE(PlacementOfferwall::OnCurrencyEarned("1"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << "past the wallet's limit";
  EXPECT_EQ(PlacementOfferwall::credited(), int64_t{25} + 2147483647);
}

// The sample placement's content only marks it ready; a content-ready event
// shows any placement's content; any dismissal clears the mark.
TEST_F(OfferwallTest, TheSamplePlacementIsOnlyMarkedReadyByItsRequest) {
  service->requestAnswer = OfferwallAnswer::Succeed;
  auto sample = service->GetPlacement("video_unit");
  sample->RequestContent();
  Frames(1);
  EXPECT_TRUE(offerwall->contentIsReadyForPlacement);
  EXPECT_EQ(service->calls.Count("showContent"), 0u);
  EXPECT_FALSE(service->ShowingContent());
  Frames(1);  // the service's content-ready event
  EXPECT_EQ(service->calls.Count("showContent"), 1u);
  EXPECT_TRUE(service->ShowingContent());
  service->CloseShownContent();
  Frames(1);
  EXPECT_FALSE(offerwall->contentIsReadyForPlacement);

  // Without content, nothing is marked or shown.
  service->hasContent = false;
  service->GetPlacement("video_unit")->RequestContent();
  Frames(kAnswerFrames);
  EXPECT_FALSE(offerwall->contentIsReadyForPlacement);
  EXPECT_EQ(service->calls.Count("showContent"), 1u);
}

// A reward request is answered and grants nothing; an award answer brings
// the service's own alert; the other currency answers and every failure
// change nothing.
TEST_F(OfferwallTest, CurrencyAnswersOtherThanAnEarningCreditNothing) {
  service->GetPlacement("offerwall");
  const int32_t premium = PlayerData::PremiumCurrency();
  service->RaiseFor(0, &OfferwallEvents::rewardRequest, platform::OfferwallActionRequest{"r1", "t"},
                    std::string("gold"), int32_t{50});
  service->Raise(&OfferwallEvents::awardCurrencyResponse, std::string("gold"), int32_t{50});
  service->Raise(&OfferwallEvents::awardCurrencyFailed, std::string("refused"));
  service->Raise(&OfferwallEvents::spendCurrencyResponse, std::string("gold"), int32_t{10});
  service->Raise(&OfferwallEvents::spendCurrencyFailed, std::string("refused"));
  service->Raise(&OfferwallEvents::balanceResponse, std::string("gold"), int32_t{10});
  service->Raise(&OfferwallEvents::balanceFailed, std::string("refused"));
  service->RaiseFor(0, &OfferwallEvents::videoError, std::string("broken"));
  Frames(1);
  EXPECT_EQ(service->calls.Count("completed"), 1u);
  EXPECT_EQ(service->calls.Count("showDefaultEarnedCurrencyAlert"), 1u);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium);
  EXPECT_EQ(popups->open, 0);
}

// Disabled, the component hears nothing; the facade needs an enabled one.
TEST_F(OfferwallTest, TheFacadeOpensTheOfferwallOnlyThroughAnEnabledComponent) {
  service->connected = true;
  service->requestAnswer = OfferwallAnswer::Succeed;
  TapjoyManager::ShowOffers();
  Frames(1);
  EXPECT_TRUE(service->ShowingContent());
  EXPECT_EQ(offerwall->offerwallPlacement, service->placements.back());

  service->CloseShownContent();
  offerwall->SetEnabled(false);
  Frames(1);
  const int32_t premium = PlayerData::PremiumCurrency();
  Earn("currency", "25");
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium);

  engine::Destroy(&offerwall->gameObject());
  Frames(1);
  LogCapture capture;
  TapjoyManager::ShowOffers();
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
  EXPECT_EQ(service->placements.size(), 1u);
  EXPECT_TRUE(TapjoyManager::IsTapjoyEnabled());
}

TEST_F(OfferwallTest, TheFacadesSetUpMakesNothingWhileTheOfferwallIsSwitchedOff) {
  TapjoyManager::Init();
  EXPECT_EQ(TapjoyManager::Instance(), nullptr);
  EXPECT_EQ(PersistentAnchor::Get().Find(TapjoyManager::typeName), nullptr);
}

// The free-currency action against each way the service can fail, and the
// way it works. Presses are a frame apart; answers come within a few frames.
TEST_F(OfferwallTest, TheFreeCurrencyActionOpensOnePlacementOrNothing) {
  struct Case {
    const char* name;
    bool online;
    OfferwallAnswer connect;
    OfferwallAnswer request;
    int presses;
    int noNetPopups;
    size_t connects;
    size_t placements;
    bool shown;
  };
  const Case cases[] = {
      {"offline", false, OfferwallAnswer::Succeed, OfferwallAnswer::Succeed, 1, 1, 0, 0, false},
      {"connecting fails", true, OfferwallAnswer::Fail, OfferwallAnswer::Succeed, 1, 0, 1, 0, false},
      {"a connection that never answers, pressed again", true, OfferwallAnswer::Never, OfferwallAnswer::Succeed, 2,
       0, 2, 0, false},
      {"a request that never answers, pressed again", true, OfferwallAnswer::Succeed, OfferwallAnswer::Never, 2, 0,
       1, 2, false},
      {"the request is refused", true, OfferwallAnswer::Succeed, OfferwallAnswer::Fail, 1, 0, 1, 1, false},
      {"two presses while connecting", true, OfferwallAnswer::Succeed, OfferwallAnswer::Succeed, 2, 0, 2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service = &StandInOfferwallService::Install();
    service->connectAnswer = c.connect;
    service->requestAnswer = c.request;
    device->networkAccess = c.online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
    popups->noNet = 0;
    OfferwallOpener opener;
    // Two presses while connecting fall in one frame; otherwise the answers
    // come in between.
    const bool together = c.connect == OfferwallAnswer::Succeed && c.request == OfferwallAnswer::Succeed;
    for (int i = 0; i < c.presses; ++i) {
      opener.Open();
      Frames(together ? 0 : kAnswerFrames);
    }
    Frames(kAnswerFrames);
    EXPECT_EQ(popups->noNet, c.noNetPopups);
    EXPECT_EQ(service->calls.Count("connect"), c.connects);
    EXPECT_EQ(service->placements.size(), c.placements);
    EXPECT_EQ(service->ShowingContent(), c.shown);
    if (c.connect == OfferwallAnswer::Never) {
      EXPECT_EQ(StandInOfferwallService::Events().connectSucceeded.SubscriberCount(), 1u) << "waits once";
    } else {
      EXPECT_FALSE(opener.WaitingForConnection()) << "the action left the connection event";
      EXPECT_FALSE(StandInOfferwallService::Events().connectSucceeded.HasSubscribers());
    }
    service->CloseShownContent();
    Frames(1);
  }
}

}  // namespace
