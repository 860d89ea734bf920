/*
 * Checks the window shown after a purchase that has to be delivered, from the skip and wait
 * buttons to the show-me button, and the button group that counts a delivery down. The first
 * fixture uses a bare window with a recording popup service, so money, timing and the shown model
 * can be tested without a menu. A confirmation gives the window its wait, price and skip callback,
 * and a car or a model then tells it what is being delivered. The show-me tests run in the menu
 * scene, because their result is another screen and another current car.
 */
#include "live/delivery_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/device/escape_button_handler.h"
#include "core/i_popup_service.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "garage/upgrades/upgrade_screens_fixture.h"
#include "live/delivery_button_group.h"
#include "live/price_button_group.h"
#include "live/delivery_window_layout.h"
#include "text/string_label.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"
#include "support/store_on_disk.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Engine::Run takes frames, so waits given in seconds are multiplied by this.
constexpr int kFramesPerSecond = 60;

// Records the insufficient-funds popups asked for.
class RecordingPopups : public IPopupService {
 public:
  // The object is the current popup service for as long as it lives, so the fixture's unique_ptr
  // decides when the registration ends.
  RecordingPopups() { IPopupService::SetCurrent(this); }
  ~RecordingPopups() override { IPopupService::ClearCurrent(this); }
  IPopup* GetCleanPopup() override { return nullptr; }
  void CreateNoNetPopup() override {}
  // Follow-ups are counted but not run, so a test can tell whether one was passed without any of
  // its effects.
  void CreateInsufficientFundsPopup(CurrencyType currency, std::function<void()> followUp) override {
    insufficient.push_back(currency);
    followUps += followUp ? 1 : 0;
  }
  void CreateIAPSuccessPopup(CurrencyType, int32_t) override {}
  // Turns true with the first request and stays so, since ClearAll does not empty the list.
  bool HasActivePopups() override { return !insufficient.empty(); }
  void ClearAll() override {}

  std::vector<CurrencyType> insufficient;
  int followUps = 0;
};

// The window here has no look: its pictures and labels are added only by the test that calls
// BuildDeliveryWindow.
class DeliveryWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SaveManager::Create();
    PlayerData::Load();
    EscapeButtonHandler::Init();
    popups = std::make_unique<RecordingPopups>();
    // The window starts hidden after Init, so each test decides when it opens.
    window = GameObject::Create("DeliveryWindow")->AddComponent<DeliveryWindow>();
    window->Init();
    window->SetActive(false);
  }
  void TearDown() override {
    EscapeButtonHandler::Clear();
    // The popups go before the engine is torn down, which takes them out as the current service
    // first.
    popups.reset();
    EngineTest::TearDown();
  }
  static CarData Car(int32_t tier) {
    CarData car;
    car.id = "car" + std::to_string(tier);
    car.tier = tier;
    return car;
  }

  // The component belongs to its game object and is not deleted by the fixture.
  DeliveryWindow* window = nullptr;
  std::unique_ptr<RecordingPopups> popups;
};

// The order matters for the player: the callback may run only once the price has been taken, and a
// refused payment must neither run it nor change the balance.
TEST_F(DeliveryWindowTest, ASkipIsPaidBeforeItRunsAndTooLittlePremiumOpensThePopupInstead) {
  ASSERT_EQ(DeliveryWindow::instance.Get(), window);
  PlayerData::AddPremium(50);
  const int32_t premium = PlayerData::PremiumCurrency();
  int skipped = 0;
  // One more than the balance is the smallest price that can't be paid. The balance is read after
  // the 50 are added, so the test doesn't depend on what a new player starts with.
  window->SetDeliveryConfirmation(3600, premium + 1, [&skipped] { ++skipped; });
  window->SetForCar(Car(2));
  window->Show();
  window->SkipAction();
  EXPECT_EQ(skipped, 0);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium) << "nothing spent";
  EXPECT_EQ(popups->insufficient, std::vector<CurrencyType>{CurrencyType::Premium});
  EXPECT_EQ(popups->followUps, 0) << "the premium popup runs nothing after";
  EXPECT_FALSE(window->IsActive());

  // The same window is set up again with a price of 30, which the added 50 cover. The popup count
  // staying at 1 shows that no second popup was asked for.
  window->SetDeliveryConfirmation(3600, 30, [&skipped] { ++skipped; });
  window->Show();
  window->SkipAction();
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(PlayerData::PremiumCurrency(), premium - 30);
  EXPECT_EQ(popups->insufficient.size(), 1u);
  EXPECT_FALSE(window->IsActive());
}

// A new confirmation replaces the wait of the one before, and hiding the window drops it
// altogether.
TEST_F(DeliveryWindowTest, ItClosesAfterTheLatestWaitAndOnTheBackKey) {
  window->SetDeliveryConfirmation(3, 10, nullptr);
  window->Show();
  Engine::Run(2 * kFramesPerSecond);
  window->SetDeliveryConfirmation(5, 10, nullptr);  // a second purchase
  // Four seconds have passed since the first confirmation, past its 3, but only two since the
  // second. Four more make six, past the second's 5.
  Engine::Run(2 * kFramesPerSecond);
  EXPECT_TRUE(window->IsActive()) << "the first wait no longer closes it";
  Engine::Run(4 * kFramesPerSecond);
  EXPECT_FALSE(window->IsActive());

  window->SetDeliveryConfirmation(60, 10, nullptr);
  window->Show();
  engine::Input::PressBackKey();
  Engine::Step();
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(EscapeButtonHandler::Count(), 0);
  // Shown again without a new confirmation. The 60 second wait set before the back key would end
  // within these 61 seconds if hiding had left it running.
  window->Show();
  Engine::Run(61 * kFramesPerSecond);
  EXPECT_TRUE(window->IsActive()) << "a hide cancels the pending close";
}

TEST_F(DeliveryWindowTest, WaitingOnACarNotesThePendingEventOfItsTier) {
  window->SetDeliveryConfirmation(600, 10, nullptr);
  window->SetForCar(Car(2));
  window->Show();
  window->WaitAction();
  EXPECT_FALSE(window->IsActive());
  // The event's name is built from the car's tier, 2 here, and it is left pending when the window
  // closes.
  const auto* pending = Analytics::FindPendingEvent("tier2_wait_start");
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->eventParams, (AnalyticsParameters{{"start", int64_t{1}}}));
}

TEST_F(DeliveryWindowTest, AnUpgradeAfterACarTakesTheNewModelAndDestroysTheOld) {
  GameObject* first = GameObject::Create("FirstModel");
  // Setting a model is what makes this an upgrade delivery. With no picture holder the model is
  // put directly under the window.
  window->SetGameObject(first);
  EXPECT_EQ(window->deliveryKind, DeliveryKind::Upgrade);
  EXPECT_EQ(&first->transform().parent()->gameObject(), &window->gameObject());
  EXPECT_TRUE(first->activeSelf());
  // The reference turns false once its object is destroyed, where the raw pointer would dangle.
  engine::Ref<GameObject> old(first);
  window->SetForCar(Car(1));
  EXPECT_EQ(window->deliveryKind, DeliveryKind::Car);
  GameObject* second = GameObject::Create("SecondModel");
  window->SetGameObject(second);
  // Destruction is complete only after a step, so the old reference is not tested before it.
  Engine::Step();
  EXPECT_FALSE(old) << "the previous model is destroyed";
  EXPECT_EQ(window->shownObject.Get(), second);
}

TEST_F(DeliveryWindowTest, WithItsLookItShowsTheWaitThePriceAndOnePicture) {
  BuildDeliveryWindow(*window);
  ASSERT_TRUE(window->pic && window->carPic && window->descriptionDisplay && window->skipPriceDisplay);
  // Switched on beforehand so that the confirmation has something to switch off; otherwise the
  // check below could pass without any work done.
  window->deliveredGroup->SetActive(true);
  window->SetDeliveryConfirmation(3725, 1250, nullptr);
  EXPECT_FALSE(window->deliveredGroup->activeSelf());
  EXPECT_TRUE(window->confirmationGroup->activeSelf());
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The price of 1250 is shown with a space
  // between the thousands.
  EXPECT_EQ(window->descriptionDisplay->parameters, std::vector<std::string>{"01:02:05"});
  EXPECT_EQ(window->skipPriceDisplay->text(), "1 250");

  window->SetForCar(Car(3));
  EXPECT_FALSE(window->pic->gameObject().activeSelf());
  EXPECT_TRUE(window->carPic->activeSelf());

  // An upgrade next: whatever stood under the holder goes, the car picture hides.
  GameObject* leftover = GameObject::Create("Leftover");
  // The leftover is placed by hand and was never given to SetGameObject, so it goes only if the
  // holder itself is emptied.
  leftover->transform().SetParent(&window->pic->transform(), false);
  engine::Ref<GameObject> old(leftover);
  GameObject* model = GameObject::Create("Model");
  window->SetGameObject(model);
  Engine::Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(model->transform().parent(), &window->pic->transform());
  EXPECT_TRUE(window->pic->gameObject().activeSelf());
  EXPECT_FALSE(window->carPic->activeSelf());
}

// The delivered view's show-me over the real menu scene: car "31" has a body
// stage that waits, car "11" is a second car to be current instead.
class DeliveryShowMeTest : public upgrade_screens::UpgradeScreensTest {
 protected:
  static DeliveryWindow& Window() { return *MenuControl::instance->deliveryWindow; }
  // An empty string stands for no current car, so a comparison with an id fails instead of reading
  // an empty optional.
  static std::string Current() { return CarManager::Instance().CurrentPlayerCarId().value_or(""); }
  // Waits for the pane change to finish as well; the right pane on top during a transition is not
  // enough.
  static bool ShowsOnly(PaneType type) { return Settled() && Top() == type; }
};

// The purchase fixes what the window is about. Later changes to the current car and to the upgrade
// screen must not alter where show-me leads.
TEST_F(DeliveryShowMeTest, AnUpgradeOpensTheUpgradeScreenOnItsCarKindAndStage) {
  Funds(5000, 0);
  OwnUpgraded({});
  UpgradePane& pane = OpenUpgrades();
  pane.SetUpgrade(UpgradeType::Body);
  Tap(*pane.priceButtonGroup->cashButton);
  ASSERT_TRUE(PressPopupButton("popup_buy"));
  ASSERT_TRUE(Window().IsActive());
  // Closed and left for the main pane, so that show-me has to open the upgrade screen itself.
  Window().Hide();
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return ShowsOnly(PaneType::Main); }));
  // Car "11" becomes the current one, so finding "31" afterwards proves that the window switched
  // it back.
  Own("11", true);
  pane.SetUpgrade(UpgradeType::Engine);  // the screen remembers another kind

  Window().Show();
  Window().ShowMeAction();
  EXPECT_FALSE(Window().IsActive());
  ASSERT_TRUE(StepUntil([] { return ShowsOnly(PaneType::Upgrades); })) << "the upgrade screen never showed";
  EXPECT_EQ(Current(), "31") << "the upgraded car, not the one current since";
  EXPECT_EQ(pane.upgradeType, UpgradeType::Body);
  EXPECT_EQ(pane.stage, 1);
}

TEST_F(DeliveryShowMeTest, ACarIsMadeCurrentKeptAfterAKillAndShownInTheCustomisation) {
  Own("11", true);
  Own("31");
  OpenMenu();
  Window().SetDeliveryConfirmation(600, 10, nullptr);
  Window().SetForCar(*CarManager::Instance().GetCar("31"));
  Window().Show();
  Window().ShowMeAction();
  EXPECT_FALSE(Window().IsActive());
  ASSERT_TRUE(StepUntil([] { return ShowsOnly(PaneType::Customize); })) << "the customisation never showed";
  EXPECT_EQ(Current(), "31");

  // The 180 frames let the delayed save reach the disk. The copy is taken before the reset and put
  // back after it, so the new start sees only what had been written by the time of the kill.
  Frames(3 * 60);  // past the save's delay
  const StoreOnDisk killed = StoreOnDisk::Take();
  engine::Engine::Reset();
  killed.PutBack();
  StartGame();
  EXPECT_EQ(Current(), "31") << "the next start finds it current";
}

// What the window is about when it cannot show anything: it stays open over
// the same screen, the current car unchanged, and says why in the log.
TEST_F(DeliveryShowMeTest, AWindowAboutNothingToShowDoesNothing) {
  struct Row {
    const char* name;
    std::function<void(DeliveryWindow&)> setUp;
  };
  // The order of the rows matters: both use the same window, and the first needs it before
  // anything has been set.
  const Row rows[] = {
      {"never set", [](DeliveryWindow&) {}},
      {"a model without its upgrade",
       [](DeliveryWindow& window) {
         window.SetForCar(*CarManager::Instance().GetCar("31"));
         // The model turns the car delivery into an upgrade delivery, but no purchase has told the
         // window which upgrade it is.
         window.SetGameObject(engine::GameObject::Create("Model"));
       }},
  };
  Own("11", true);
  Own("31");
  OpenMenu();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.setUp(Window());
    Window().Show();
    // Capturing starts after Show, so the error found must come from show-me or the frames after
    // it.
    engine::LogCapture log;
    Window().ShowMeAction();
    Frames(30);
    EXPECT_TRUE(Window().IsActive());
    EXPECT_TRUE(ShowsOnly(PaneType::Main));
    EXPECT_EQ(Current(), "11");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[DeliveryWindow]"));
    Window().Hide();
  }
}

class DeliveryButtonGroupTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* object = GameObject::Create("DeliveryGroup");
    group = object->AddComponent<DeliveryButtonGroup>();
    // The group writes into this label, which is also how the tests read its count.
    group->timeDisplay = GameObject::Create("Time")->AddComponent<engine::TextLabel>();
  }
  std::string Shown() const { return group->timeDisplay->text(); }

  DeliveryButtonGroup* group = nullptr;
};

TEST_F(DeliveryButtonGroupTest, CountsDownOnceASecondUntilHidden) {
  group->SetDelivery(20, 3725);
  EXPECT_EQ(Shown(), "01:02:05");
  // One frame more than a second, so that exactly one count falls due: 3725 becomes 3724.
  Engine::Run(kFramesPerSecond + 1);
  EXPECT_EQ(Shown(), "01:02:04");
  // A new delivery replaces the count that is running. Below an hour the hours are left out, so 59
  // seconds read "0:59".
  group->SetDelivery(20, 59);
  EXPECT_EQ(Shown(), "0:59");
  group->SetActive(false);
  // Three seconds of frames would bring the count to 56 if it went on while hidden.
  Engine::Run(3 * kFramesPerSecond);
  EXPECT_EQ(group->secondsLeft, 59) << "hidden: no count";
}

}  // namespace
