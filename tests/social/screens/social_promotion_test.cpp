// The key-collection promotion over the real menu scene, headless: the keys
// it shows from the store, its completion, the reward car granted and shown
// in the garage, the open button and the sliding window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/device/escape_button_handler.h"
#include "engine/assets/preferences.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "garage/car_manager.h"
#include "garage/dealer/car_screens_fixture.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/dealer/garage_pane.h"
#include "menu/panes/main_pane.h"
#include "menu/widgets/toggle_menu_button.h"
#include "platform/services/stand_in_social_network_client.h"
#include "platform/stand_in_device_facts.h"
#include "player/game_session_info.h"
#include "player/player_car.h"
#include "social/key_promotion.h"
#include "social/screens/social_promotion.h"
#include "social/screens/social_promotion_window.h"
#include "social/social_media.h"
#include "text/string_label.h"

namespace {

using engine::Preferences;

class SocialPromotionTest : public car_screens::CarScreensTest {
 protected:
  void SetUp() override {
    CarScreensTest::SetUp();
    device = &platform::StandInDeviceFacts::Install();
    Online(true);
    // Logged in to Facebook with the publish permission; the key's object is
    // on the account and the friend "12" is picked in every dialog.
    client = &platform::StandInSocialNetworkClient::Install();
    client->accountAvailable[0] = true;
    client->sessionValid[0] = true;
    client->grantedPermissions = {"public_profile", "publish_actions"};
    client->account.player = {"999", "Me"};
    client->account.friends = {{"12", "Twelve"}};
    client->graph["me/objects/spindrelgame:reward_key_code"] = {{"data", {{{"id", "500"}}}}};
    client->dialogPicks = {"12"};
    SocialMedia::Init();
    // A static that outlives a test, so it is set back here; the first-session test changes it to
    // 1. A value of 3 stands for a later session, where stored keys alone do not complete the
    // promotion.
    GameSessionInfo::sessionNumber = 3;
  }
  void Online(bool online) {
    device->networkAccess = online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
  }
  // Fetched anew at each call, because SetUp() and OpenMenu() run more than once in tests that
  // loop over cases. Call it after OpenMenu().
  static SocialPromotion& Promotion() {
    SocialPromotion* promotion = SocialPromotion::Instance();
    EXPECT_TRUE(promotion);
    return *promotion;
  }
  static SocialPromotionWindow& Window() { return *Promotion().socialPromotionWindow; }
  // Which of the three keys show in colour.
  static std::vector<bool> Coloured() {
    // Reads the drawn material and not the stored keys, so it tests what the player sees. A
    // greyscale factor of exactly 0 counts as colour; the result has one entry per key object, in
    // the promotion's order.
    std::vector<bool> coloured;
    for (const auto& key : Promotion().keys)
      coloured.push_back(key->GetComponent<engine::SpriteDisplay>()->material()->GetFloat("_GrayscaleFactor") == 0);
    return coloured;
  }
  static bool On(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  // Found by name under the main pane, so renaming the object in the scene breaks this lookup.
  static engine::GameObject& OpenButton() {
    return MenuControl::instance->mainPane->transform().Find("SocialPromoButton")->gameObject();
  }
  static void BackKeyOnce() {
    EscapeButtonHandler::EscapePressed();
    Frames(2);
  }

  // The window slid in, with the frames its slide takes.
  static bool SlidIn() {
    // The window slides left by its own width, and the exact comparison is false on frames in
    // mid-slide. restPosition is optional and is tested before it is dereferenced.
    const SocialPromotionWindow& window = Window();
    return window.IsActive() && window.restPosition &&
           window.transform().localPosition().x == window.restPosition->x - window.width;
  }

  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInSocialNetworkClient* client = nullptr;
};

// The cases pin down how the stored text is read. Empty entries don't count, so "1001||1002|" is
// two keys and "|" is none. A fourth key changes nothing: three are coloured and the last key is
// still reported.
TEST_F(SocialPromotionTest, OnlyWholeEntriesAreKeysAndTheThirdIsTheLast) {
  const struct {
    const char* stored;
    std::vector<bool> coloured;
    bool last;
  } cases[] = {
      {"", {false, false, false}, false},
      {"|", {false, false, false}, false},
      {"1001|", {true, false, false}, false},
      {"1001|1002|", {true, true, false}, false},
      {"1001||1002|", {true, true, false}, false},
      {"1001|1002|1003|", {true, true, true}, true},
      {"1001|1002|1003|1004|", {true, true, true}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.stored + "\"");
    // Starts each case afresh, since the keys stored by the one before would otherwise be read
    // again.
    SetUp();
    GameSessionInfo::sessionNumber = 3;
    Preferences::SetString(KeyPromotion::kKeysKey, c.stored);
    OpenMenu();
    Frames(2);
    EXPECT_EQ(Coloured(), c.coloured);
    EXPECT_EQ(SocialPromotion::IsLastKey(), c.last);
    EXPECT_FALSE(KeyPromotion::IsComplete()) << "a later session completes through the key popups only";
    EXPECT_FALSE(CarManager::Instance().IsCarOwned(KeyPromotion::kRewardCarId));
  }
}

// The session number alone separates this from the three-key case above: in session 1 the stored
// keys complete the promotion as the menu opens. The car is left to be claimed later, so complete
// and claimed are two separate states.
TEST_F(SocialPromotionTest, AFirstSessionCompletesSilentlyAndGrantsNoCar) {
  GameSessionInfo::sessionNumber = 1;
  Preferences::SetString(KeyPromotion::kKeysKey, "1001|1002|1003|");
  OpenMenu();
  Frames(2);
  EXPECT_TRUE(KeyPromotion::IsComplete());
  EXPECT_FALSE(KeyPromotion::IsFreeCarClaimed());
  EXPECT_FALSE(CarManager::Instance().IsCarOwned(KeyPromotion::kRewardCarId));
  // The promotion remembers which car is still owed, so that a later claim can grant it.
  EXPECT_EQ(Promotion().rewardCarId, KeyPromotion::kRewardCarId) << "the car is due";
  EXPECT_FALSE(Promotion().IsInvoking(METHOD_NAME(SocialPromotion, InitKeys))) << "its timer stops";
  Preferences::ReloadForTests();
  EXPECT_TRUE(KeyPromotion::IsComplete()) << "kept through a kill";
}

// No keys are stored here: owning the car is enough to complete the promotion and colour all three
// keys.
TEST_F(SocialPromotionTest, AnOwnedRewardCarCompletesAtOnceAndItsPopupShowsOncePerInstall) {
  Own(KeyPromotion::kRewardCarId);
  OpenMenu();
  EXPECT_TRUE(KeyPromotion::IsComplete());
  EXPECT_EQ(Coloured(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(On(Promotion().complete));
  EXPECT_FALSE(On(Promotion().requestCode));
  Promotion().CreateRewardAlreadyOwnedPopup();
  Frames(2);
  EXPECT_EQ(TopPopupBody(), "update_car_already_own");
  ASSERT_TRUE(PressPopupButton("popup_ok"));
  EXPECT_FALSE(TopPopup());
  // The second call comes after a reload, so the popup is held back by a saved mark and not by
  // something kept in memory.
  Preferences::ReloadForTests();
  Promotion().CreateRewardAlreadyOwnedPopup();
  Frames(2);
  EXPECT_FALSE(TopPopup()) << "once per install";
}

// Plays the last two unlocks by hand. The second key plays its effect and ends the claim at once;
// the third keeps the claim open for about a second, then grants the car, closes the window and
// moves to the garage.
TEST_F(SocialPromotionTest, TheThirdKeyClaimsTheCarASecondLaterAndTheGarageOpensOnIt) {
  Preferences::SetString(KeyPromotion::kKeysKey, "1001|1002|");
  OpenMenu();
  Window().Show();
  // Raised by hand as a popup would leave it, so that the checks can see when UnlockKeyAnimated()
  // lets it go.
  SocialMedia::Instance()->isClaimingKeyCode = true;
  Promotion().UnlockKeyAnimated();
  EXPECT_FALSE(SocialMedia::Instance()->isClaimingKeyCode) << "not the last key";
  // Index 1 is the newest key when two are stored: 2 - 1.
  EXPECT_TRUE(Promotion().keysParticle[1]->isPlaying());

  Preferences::SetString(KeyPromotion::kKeysKey, "1001|1002|1003|");
  SocialMedia::Instance()->isClaimingKeyCode = true;
  Promotion().UnlockKeyAnimated();
  EXPECT_FALSE(KeyPromotion::IsFreeCarClaimed()) << "a second later";
  // The claim arrives on a timer, so the test steps frames until it shows.
  ASSERT_TRUE(StepUntil([] { return KeyPromotion::IsFreeCarClaimed(); }));
  EXPECT_TRUE(KeyPromotion::IsComplete());
  EXPECT_TRUE(CarManager::Instance().IsCarOwned(KeyPromotion::kRewardCarId));
  EXPECT_FALSE(SocialMedia::Instance()->isClaimingKeyCode);
  EXPECT_FALSE(Window().IsActive());
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Garage; }));
  GaragePane& garage = *MenuControl::instance->garagePane;
  ASSERT_TRUE(garage.currentCar);
  EXPECT_EQ(garage.currentCar->carId, KeyPromotion::kRewardCarId);
  EXPECT_TRUE(CarManager::Instance().CurrentPlayerCarId() != KeyPromotion::kRewardCarId) << "not made current";
  // The first key's effect is moved under the garage's use button, so it is no longer a child of
  // the promotion window.
  EXPECT_EQ(Promotion().keysParticle[0]->transform().parent(), &garage.useButton->transform());
  Preferences::ReloadForTests();
  EXPECT_TRUE(KeyPromotion::IsFreeCarClaimed());

  // Claiming a car already owned grants nothing more and still shows it.
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  // Counted before ClaimPrize() is called directly, to show that a second claim adds no car while
  // the garage still opens.
  const auto cars = CarManager::Instance().GetPlayerCarCount();
  Promotion().ClaimPrize();
  EXPECT_EQ(CarManager::Instance().GetPlayerCarCount(), cars);
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Garage; }));
}

// Being offline outweighs the status: with the promotion turned on but no connection, the label
// tells of the connection, the button can't be pressed and the recheck runs.
TEST_F(SocialPromotionTest, TheOpenButtonFollowsTheConnectionAndTheStatus) {
  OpenMenu();
  SocialPromotion& promotion = Promotion();
  const struct {
    const char* name;
    bool online, status;
    const char* id;
    bool pressable, rechecking;
  } cases[] = {
      {"online", true, false, "main_competition_button_off", false, false},
      {"online, turned on", true, true, "main_competition_button", true, false},
      {"offline", false, true, "main_competition_button_nointernet", false, true},
  };
  // The offline case has to stay last, because the code after the loop goes on from its running
  // recheck and its status of true.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Online(c.online);
    SocialMedia::Instance()->socialPromoActive = c.status;
    promotion.InitOpenButton();
    EXPECT_EQ(promotion.openButtonLabel->id, c.id);
    EXPECT_EQ(promotion.openButtonCol->enabled(), c.pressable);
    EXPECT_EQ(promotion.IsInvoking(METHOD_NAME(SocialPromotion, RecheckConnection)), c.rechecking);
  }
  // Back online, the next recheck (every 5 s) sets the button and stops.
  Online(true);
  // Frames of 1/60 s: a recheck falls within 6 s.
  for (int i = 0; i < 360 && promotion.openButtonLabel->id != "main_competition_button"; ++i) engine::Engine::Step();
  // Proves that the loop ended on the new label and not by running out of its 360 frames.
  EXPECT_EQ(promotion.openButtonLabel->id, "main_competition_button");
  EXPECT_FALSE(promotion.IsInvoking(METHOD_NAME(SocialPromotion, RecheckConnection)));

  // Pressable, the button toggles the window.
  Tap(OpenButton());
  EXPECT_TRUE(Window().IsActive());
  // While the window is open its lock collider covers the button, so a second tap can't close it;
  // the back key does.
  Tap(OpenButton());
  EXPECT_TRUE(Window().IsActive()) << "the open window's lock takes the tap";
  BackKeyOnce();
  EXPECT_FALSE(Window().IsActive());
}

TEST_F(SocialPromotionTest, TheWindowSlidesItsWidthAndBackAndTheBackKeyClosesIt) {
  OpenMenu();
  SocialPromotionWindow& window = Window();
  // Taken before Show(), as the slide is measured from this place.
  const float rest = window.transform().localPosition().x;
  window.Show();
  EXPECT_TRUE(window.IsActive());
  EXPECT_TRUE(window.lockCol->enabled());
  EXPECT_TRUE(On(window.buttonOn));
  EXPECT_FALSE(On(window.buttonOff));
  // 500 is the window's width, so the slide ends exactly one width to the left.
  ASSERT_TRUE(StepUntil([&] { return window.transform().localPosition().x == rest - 500; }));
  BackKeyOnce();
  // The state changes at once on the back key, while the window is still sliding; the position
  // gets its own wait below.
  EXPECT_FALSE(window.IsActive());
  EXPECT_FALSE(window.lockCol->enabled());
  EXPECT_FALSE(On(window.buttonOn));
  EXPECT_TRUE(On(window.buttonOff));
  ASSERT_TRUE(StepUntil([&] { return window.transform().localPosition().x == rest; }));
  EXPECT_EQ(MenuControl::instance->GetCurrentPaneType(), PaneType::Main) << "the back key closed the window only";

  // Offline it opens with the no-connection popup, whose button hides it.
  Online(false);
  // Show() still opens the window when offline, and the popup comes on top of it. Pressing the
  // popup's button is what hides the window again.
  window.Show();
  Frames(2);
  EXPECT_EQ(TopPopupBody(), "popup_no_net");
  ASSERT_TRUE(PressPopupButton("popup_ok"));
  EXPECT_FALSE(window.IsActive());
}

// The reward car can't simply be bought at the dealer: its group leads to the promotion window.
// The window opens over the dealer, which stays the top pane.
TEST_F(SocialPromotionTest, TheDealersRewardCarOpensTheWindow) {
  OpenMenu();
  Open(PaneType::CarShop);
  DealerPane& dealer = *MenuControl::instance->dealerPane;
  dealer.SetForSpecificCar(KeyPromotion::kRewardCarId);
  ASSERT_TRUE(On(dealer.rewardGroup));
  Tap(*dealer.rewardGroup);
  EXPECT_TRUE(Window().IsActive());
  EXPECT_EQ(Top(), PaneType::CarShop);
}

TEST_F(SocialPromotionTest, TheAskAndSendButtonsOpenOneDialogOfTheirKindOrSayThereIsNoConnection) {
  const struct Case {
    const char* name;
    const char* button;
    bool online, loggedIn;
    // Empty: no dialog, the no-connection popup.
    const char* data;
    const char* actionType;
    const char* title;
    // The preference key that collects the friends already asked or already sent to; the two kinds
    // are kept apart.
    const char* recordedIn;
  } cases[] = {
      {"ask", "AskKeyButton", true, true, "ASK|KC", "askfor", "Select to ASK", SocialMedia::kExcludedAskKeyCodeKey},
      {"send", "SendKeyButton", true, true, "SEND|KC", "send", "Select to SEND",
       SocialMedia::kExcludedSendKeyCodeKey},
      {"send, logged out: the login first", "SendKeyButton", true, false, "SEND|KC", "send", "Select to SEND",
       SocialMedia::kExcludedSendKeyCodeKey},
      {"ask offline", "AskKeyButton", false, true, "", "", "", ""},
      {"send offline", "SendKeyButton", false, true, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Changed after SetUp() has already run Init() with a valid session, so the button has to
    // check the session when it is tapped.
    client->sessionValid[0] = c.loggedIn;
    OpenMenu();
    Window().Show();
    // The buttons move with the window, so the tap waits until the slide has ended.
    ASSERT_TRUE(StepUntil(SlidIn));
    // The connection may go while the window is open.
    Online(c.online);
    // Counted before the tap, so the offline cases can show that not one network call was added.
    const size_t calls = client->graphCalls.size();
    Tap(*Window().transform().Find("RequestCode")->Find(c.button));
    Frames(20);
    // True when the text is empty, as its first character is then the terminator.
    if (!*c.data) {
      EXPECT_EQ(TopPopupBody(), "popup_no_net");
      EXPECT_TRUE(client->gameDialogs.empty());
      EXPECT_EQ(client->graphCalls.size(), calls);
      continue;
    }
    EXPECT_FALSE(TopPopup());
    // Logged out, one tap must carry through the login and on to the dialog: one login and then
    // one dialog, with no second tap.
    EXPECT_EQ(client->readLogins.size(), c.loggedIn ? 0u : 1u);
    ASSERT_EQ(client->gameDialogs.size(), 1u);
    const platform::GameRequestDialog& dialog = client->gameDialogs[0];
    EXPECT_EQ(dialog.data, c.data);
    EXPECT_EQ(dialog.actionType, c.actionType);
    EXPECT_EQ(dialog.title, c.title);
    EXPECT_EQ(dialog.message, "Spindrel");
    EXPECT_EQ(dialog.objectId, "500");
    EXPECT_TRUE(dialog.to.empty()) << "the friends are picked in the dialog";
    EXPECT_EQ(Preferences::GetString(c.recordedIn), "12|") << "the dialog's friend recorded for its kind";
  }
}

// Goes from the popup to the car. Closing the popup slides the window in and plays the newest
// key's effect; with three keys the claim follows, with two it ends there. The popup comes by one
// of two roads: a key just received, or the offer made when three keys are already stored.
TEST_F(SocialPromotionTest, TheKeyPopupsButtonSlidesTheWindowInAndTheThirdKeyClaimsTheCar) {
  // Chooses which call brings the popup up: UpdateSavedKeyCodes() for a received key,
  // CheckFreeCar() for the car's offer.
  enum class Asker { KeyReceived, FreeCar };
  const struct Case {
    const char* name;
    const char* stored;
    Asker popup;
    const char* button;
    bool backKey;
    bool claims;
    // Has a default, so the cases that leave it out start with the promotion not yet complete.
    bool completeBefore = false;
  } cases[] = {
      {"a second key", "1001|", Asker::KeyReceived, "fc_face_ppup_key_received_2", false, false},
      {"the third key", "1001|1002|", Asker::KeyReceived, "fc_face_btn_3", false, true},
      {"the free car's offer", "1001|1002|1003|", Asker::FreeCar, "fc_face_btn_3", false, true},
      {"the free car's offer, left by the back key", "1001|1002|1003|", Asker::FreeCar, "", true, true},
      // A first session completed it silently: the car is never lost.
      {"the free car's offer once complete", "1001|1002|1003|", Asker::FreeCar, "fc_face_btn_3", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Preferences::SetString(KeyPromotion::kKeysKey, c.stored);
    Preferences::SetInt(KeyPromotion::kCompleteKey, c.completeBefore ? 1 : 0);
    OpenMenu();
    SocialMedia& social = *SocialMedia::Instance();
    if (c.popup == Asker::KeyReceived) {
      // The received key is added to the stored ones, so "1001|" becomes two keys and "1001|1002|"
      // becomes three.
      social.receivedKeys = {"12"};
      social.UpdateSavedKeyCodes();
    } else {
      social.CheckFreeCar();
    }
    ASSERT_TRUE(StepUntil([] { return TopPopup() != nullptr; }));
    Frames(2);
    EXPECT_FALSE(Window().IsActive());
    // Leaving by the back key must lead to the same place as the button, or the player could lose
    // the claim by closing the popup.
    if (c.backKey)
      BackKeyOnce();
    else
      ASSERT_TRUE(PressPopupButton(c.button));
    EXPECT_TRUE(Window().IsActive()) << "the window comes with the popup's close";
    // The newest key's index is the count less one: 2 keys give 1 and 3 keys give 2. The cases
    // have at least two keys by this point, so the unsigned value can't wrap below zero, and the
    // min() below keeps it within the three effects.
    const size_t newest = static_cast<size_t>(KeyPromotion::KeyCount()) - 1;
    EXPECT_TRUE(Promotion().keysParticle[std::min<size_t>(newest, 2)]->isPlaying()) << "the newest key's effect";
    if (!c.claims) {
      EXPECT_FALSE(social.isClaimingKeyCode) << "the claim ends with the window";
      ASSERT_TRUE(StepUntil(SlidIn));
      // A second and a half of frames, longer than the one-second wait before a claim, so a claim
      // started by mistake would have shown by now.
      Frames(90);
      EXPECT_FALSE(KeyPromotion::IsFreeCarClaimed());
      EXPECT_TRUE(Window().IsActive()) << "it stays for the player to close";
      continue;
    }
    ASSERT_TRUE(StepUntil(SlidIn)) << "the key shows in the window before the car comes";
    // Checked on the frame the slide ends, which fixes the order: window first, car afterwards.
    EXPECT_FALSE(KeyPromotion::IsFreeCarClaimed());
    // Without the claim the car would stay owed, also in the last case, where the promotion was
    // already marked complete before the offer.
    ASSERT_TRUE(StepUntil([] { return KeyPromotion::IsFreeCarClaimed(); }));
    EXPECT_TRUE(CarManager::Instance().IsCarOwned(KeyPromotion::kRewardCarId));
    EXPECT_FALSE(social.isClaimingKeyCode);
    EXPECT_FALSE(Window().IsActive());
    ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Garage; }));
    ASSERT_TRUE(MenuControl::instance->garagePane->currentCar);
    EXPECT_EQ(MenuControl::instance->garagePane->currentCar->carId, KeyPromotion::kRewardCarId);
  }
}

// The badge is checked with no frames run in between, so AskNotNow() has to switch it on directly.
// The stored state is checked as well, because the promotion reads it on its next start.
TEST_F(SocialPromotionTest, APostponedKeyQuestionPutsTheBadgeOnTheSendButtonAtOnce) {
  OpenMenu();
  ASSERT_FALSE(On(Promotion().sendToFriendIndicator));
  SocialMedia::Instance()->AskNotNow("12");
  EXPECT_TRUE(On(Promotion().sendToFriendIndicator));
  EXPECT_TRUE(KeyPromotion::SendToFriendIndicatorState()) << "and the next time the promotion starts";
}

}  // namespace
