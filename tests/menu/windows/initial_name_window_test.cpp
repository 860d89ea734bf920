// The name entry at the first start: which name each way through the window
// stores, which of the offered names wins, the back key it swallows, and the
// two links with their connection rule.

#include "menu/windows/initial_name_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/device/escape_button_handler.h"
#include "engine/engine.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/popups/popup_manager.h"
#include "menu/tutorial/tutorial_manager.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "online/game_services.h"
#include "platform/network/link_opener.h"
#include "platform/on_screen_keyboard.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_game_service_client.h"
#include "platform/services/stand_in_social_network_client.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/policy_links.h"
#include "social/social_media.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;

// Back-key listener standing for the pane under the window.
struct Underneath : IEscapeBackable {
  // Read before and after the window closes: it stays at 0 while the window takes the key, then
  // goes to 1 with the next press.
  int pressed = 0;
  void EscapeButtonAction() override { ++pressed; }
};

// Dereferences without a check, so it may be called only once NameAction() has brought a keyboard
// up. The confirm test therefore asks Current() itself for null when no keyboard need exist.
platform::OnScreenKeyboard& Keyboard() { return *platform::OnScreenKeyboard::Current(); }

// Its members are public because the rows of kNames are plain lambdas outside the class, which
// drive the window through a reference to the fixture.
class InitialNameWindowTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    device = &platform::StandInDeviceFacts::Install();
    service = &platform::StandInGameServiceClient::Install();
    social = &platform::StandInSocialNetworkClient::Install();
    links = &platform::StandInLinkOpener::Install();
    SaveManager::Create();
    PlayerData::Load();
    EscapeButtonHandler::Init();
    PopupManager::Init();
    PopupManager::RegisterTemplates();
    SocialMedia::Init();
    // Offline: no sign-in yet; the service's answers reach the window.
    GameServices::Init();
    TutorialManager::Instance();
    // The tests tell "refused" from "accepted" by whether the step stays at ChooseName or moves to
    // Start, so another starting step would make them meaningless. A failure here is fatal and the
    // test body does not run.
    ASSERT_EQ(TutorialManager::Instance().Step(), TutorialStep::ChooseName);
    // Registered before Open() shows the window, so the window comes later in the handler and gets
    // the back key first.
    EscapeButtonHandler::Register(underneath);
  }
  void TearDown() override {
    // The handler still knows the underneath member, which dies with this fixture, so the
    // listeners are dropped before the next test.
    EscapeButtonHandler::Clear();
    EngineTest::TearDown();
  }
  // The window as the menu scene holds it: hidden until the menu shows it.
  InitialNameWindow& Open() {
    engine::GameObject* root = engine::GameObject::Create("InitialNameWindow");
    // Made inactive before the component is added, so the window first becomes active in Show(),
    // when its field and label are already in place.
    root->SetActive(false);
    window = root->AddComponent<InitialNameWindow>();
    engine::GameObject* fieldObject = engine::GameObject::Create("NameField");
    fieldObject->transform().SetParent(&root->transform(), false);
    OnScreenKeyboardField* field = fieldObject->AddComponent<OnScreenKeyboardField>();
    field->display = fieldObject->AddComponent<engine::TextLabel>();
    // Wide enough that no name typed in these tests is cut: the longest, "<b>[cash]</b>[gold]",
    // has 19 characters.
    field->maxLength = 24;
    window->nameField = field;
    window->Show();
    // The first frame is when a signed-in service's name is put in the field, so a test that wants
    // one must set up the account before calling Open().
    Engine::Step();
    return *window;
  }
  OnScreenKeyboardField& Field() { return *window->nameField; }
  // May be called in the middle of a test, also with the window already open; until then the tests
  // count on having no connection.
  void Online() { device->networkAccess = platform::NetworkAccess::LocalNetwork; }
  // The service's player signed in on the phone.
  void ServiceAccount(const std::string& name) {
    // Leaves signedIn alone: an account on the phone is not yet a sign-in, and the tests choose
    // which of the two they start from.
    service->accountAvailable = true;
    service->playerName = name;
  }

  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInGameServiceClient* service = nullptr;
  platform::StandInSocialNetworkClient* social = nullptr;
  platform::StandInLinkOpener* links = nullptr;
  Underneath underneath;
  engine::Ref<InitialNameWindow> window;
};

struct NameCase {
  const char* name;
  // What the player does before confirming.
  std::function<void(InitialNameWindowTest&)> act;
  std::string stored;
};

// GoogleTest finds this by its argument's type and prints the row's name; without it a failing row
// would be shown as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameStoredTest : public InitialNameWindowTest, public ::testing::WithParamInterface<NameCase> {};

// Every row runs in a fixture of its own. Most typed rows let a frame pass so the text can reach
// the field, but "Tut" is confirmed in the same frame, so ConfirmAction() has to fetch the text
// from the open keyboard itself.
const NameCase kNames[] = {
    {"confirmed untouched", nullptr, "Player"},
    {"tapped, nothing typed, keyboard closed",
     [](InitialNameWindowTest& t) {
       t.window->NameAction();
       Keyboard().Submit();
       Engine::Step();
     },
     "Player"},
    {"typed and confirmed with the keyboard still up",
     [](InitialNameWindowTest& t) {
       t.window->NameAction();
       Keyboard().Type("Tut");
     },
     "Tut"},
    {"typed, not trimmed", [](InitialNameWindowTest& t) {
       t.window->NameAction();
       Keyboard().Type(" Al ");
       Keyboard().Submit();
       Engine::Step();
     },
     " Al "},
    // Outside input: kept exactly, never read as mark-up or a currency icon.
    {"typed with mark-up and currency tokens",
     [](InitialNameWindowTest& t) {
       t.window->NameAction();
       Keyboard().Type("<b>[cash]</b>[gold]");
       Engine::Step();
     },
     "<b>[cash]</b>[gold]"},
    // Bytes that are not UTF-8 are held as the save reads them back: one
    // U+FFFD each, the characters the field counted and showed.
    {"typed with bytes that are not UTF-8",
     [](InitialNameWindowTest& t) {
       t.window->NameAction();
       // E2 82 is the start of a three-byte character without its last byte. Each of the two
       // becomes EF BF BD, so 4 typed bytes are stored as 2 + 2 * 3 = 8.
       Keyboard().Type("Zo\xE2\x82");
       Engine::Step();
     },
     "Zo\xEF\xBF\xBD\xEF\xBF\xBD"},
};

TEST_P(NameStoredTest, ConfirmStoresTheFieldsNameOrPlayerAndMovesTheTutorialOn) {
  const NameCase& c = GetParam();
  Open();
  // An empty function means the player touches nothing, and calling it would throw.
  if (c.act) c.act(*this);
  window->ConfirmAction();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>(c.stored));
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::Start);
  // Read from the store and not from the manager, so the new step is known to have been saved as
  // well as set.
  EXPECT_EQ(SaveManager::Instance().GetString(TutorialManager::TutorialSaveKey), "10.0.0.0.0");
  EXPECT_FALSE(window->IsActive());
  EXPECT_FALSE(platform::OnScreenKeyboard::Current() && platform::OnScreenKeyboard::Current()->active())
      << "no keyboard left open behind the window";
  EXPECT_FALSE(Field().display->richText());

  PlayerData::Save();
  SaveManager::Instance().Save(true);
  // The name in memory is wiped between writing and loading; otherwise the last check could pass
  // on the old value without anything having been read back.
  PlayerData::SetName(std::nullopt);
  SaveManager::Instance().Load();
  PlayerData::Load();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>(c.stored)) << "after the save round trip";
}

INSTANTIATE_TEST_SUITE_P(Ways, NameStoredTest, ::testing::ValuesIn(kNames));

// The frame after typing puts "Zed" in the field, so the stored "Player" shows that skipping
// ignores it. Skipping still moves the tutorial on, as confirming does.
TEST_F(InitialNameWindowTest, SkipStoresPlayerWhateverTheFieldHolds) {
  Open();
  window->NameAction();
  Keyboard().Type("Zed");
  Engine::Step();
  window->SkipAction();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Player"));
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::Start);
}

TEST_F(InitialNameWindowTest, TheLocalisedPromptStillShownIsNoName) {
  Open();
  Field().SetText(window->tapToEnterText);
  window->ConfirmAction();
  EXPECT_TRUE(window->IsActive());
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ChooseName);
  // Either no name or an empty one counts as nothing stored.
  EXPECT_EQ(PlayerData::Name().value_or(""), "");
}

TEST_F(InitialNameWindowTest, ASignedInServicesNameIsOfferedAtTheFirstFrame) {
  ServiceAccount("Gamer <i>[gold]");
  // Signed in before Open(), so no button has to be pressed for the name to appear.
  service->signedIn = true;
  Open();
  EXPECT_EQ(Field().text, "Gamer <i>[gold]");
  EXPECT_EQ(Field().display->text(), "Gamer <i>[gold]") << "shown as it is";
  EXPECT_FALSE(Field().display->richText());
  EXPECT_EQ(InitialNameWindow::servicePlayerName(), "Gamer <i>[gold]");
  window->ConfirmAction();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Gamer <i>[gold]"));
}

TEST_F(InitialNameWindowTest, ASocialNameReplacesTheServicesNameAndALaterSignInKeepsIt) {
  Online();
  ServiceAccount("ServiceName");
  social->accountAvailable[0] = true;
  social->account.player = {"1001", "Social [cash]"};
  Open();
  window->LoginGPlusAction();
  // The sign-in is answered over the following frames, so the field is read only after a few have
  // run.
  Engine::Run(3);
  EXPECT_EQ(Field().text, "ServiceName");

  window->LoginFBAction();
  Engine::Run(4);
  EXPECT_TRUE(window->socialNameUsed);
  EXPECT_EQ(Field().text, "Social [cash]");
  EXPECT_EQ(Field().display->text(), "Social [cash]");

  // Signed out and in again: the service's name does not come back.
  service->signedIn = false;
  window->LoginGPlusAction();
  Engine::Run(3);
  // Without this, an unchanged field could just mean that the second sign-in never took place.
  ASSERT_TRUE(service->signedIn);
  EXPECT_EQ(Field().text, "Social [cash]");
  window->ConfirmAction();
  EXPECT_EQ(PlayerData::Name(), std::optional<std::string>("Social [cash]"));
}

TEST_F(InitialNameWindowTest, TheBackKeyIsSwallowedWhileTheWindowIsOpenAndReachesThePaneOnceItCloses) {
  Open();
  EscapeButtonHandler::EscapePressed();
  EXPECT_TRUE(window->IsActive());
  EXPECT_EQ(underneath.pressed, 0);
  EXPECT_EQ(TutorialManager::Instance().Step(), TutorialStep::ChooseName);
  // Closing is what takes the window out of the back key's way; the same key press then reaches
  // the listener registered in SetUp().
  window->ConfirmAction();
  EscapeButtonHandler::EscapePressed();
  EXPECT_EQ(underneath.pressed, 1);
}

TEST_F(InitialNameWindowTest, OfflineTheSignInsAndThePrivacyLinkOpenTheNoConnectionPopupButTheTermsOpen) {
  PolicyLinks::Current() = {"https://policy.test/privacy", "https://policy.test/terms"};
  Open();
  for (void (InitialNameWindow::*action)() :
       {&InitialNameWindow::LoginGPlusAction, &InitialNameWindow::LoginFBAction, &InitialNameWindow::PrivacyPolicy}) {
    (window.Get()->*action)();
    EXPECT_EQ(PopupManager::Count(), 1) << "the no-connection popup";
    // Emptied after each action, so a count of 1 always belongs to the action just made.
    PopupManager::ClearAll();
  }
  window->TermsOfPolicy();
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://policy.test/terms"});
  EXPECT_EQ(PopupManager::Count(), 0);

  Online();
  window->PrivacyPolicy();
  // The list keeps growing over the test: the privacy link stands here once, so the offline
  // attempt above opened nothing.
  EXPECT_EQ(links->opened, (std::vector<std::string>{"https://policy.test/terms", "https://policy.test/privacy"}));
}

}  // namespace
