/*
 * Covers the key codes friends ask for and send each other, and the free car that three of them
 * bring. A poll reads the waiting requests: a question becomes a popup, or is stored for later
 * when none can open, and a received key is stored and announced. The tests put requests into the
 * fake network, poll, press the recorded popup's buttons and then compare the stored lists. Popups
 * depend on the menu scene and on no other popup being open, so several tests change one of these
 * on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fake_car_collection.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "social/friend_fixture.h"
#include "social/key_promotion.h"
#include "social/social_media_reward_checker.h"
#include "text/string_manager.h"

namespace {

using engine::Engine;
using engine::Preferences;

constexpr const char* kToday = "2024-05-01T09:00:00+0000";

class KeyCodesTest : public FriendTest {
 public:
  void SetUp() override {
    FriendTest::SetUp();
    StartPolling();
  }
  // The empty default makes a list never written and one that was emptied read alike.
  static std::string Later() { return Preferences::GetString(SocialMedia::kAskKeyCodeLaterKey, ""); }
  bool Deleted(const std::string& id) const { return Deletions(id) > 0; }
};

TEST_F(KeyCodesTest, AFriendsQuestionIsPutAndItsSendButtonSendsTheKey) {
  // Friend 12 is already postponed, so sending has an entry to take out; 112 stands in front to
  // show that part of an id is not removed.
  Preferences::SetString(SocialMedia::kAskKeyCodeLaterKey, "112|12|");
  client->AddAppRequest("61", "ASK|KC", "12", kToday);
  Poll();
  ASSERT_EQ(popups->shown.size(), 1u);
  RecordedPopup& popup = *popups->Last();
  EXPECT_EQ(popup.bodyText, StringManager::Get("fc_face_ppup_request_received_1", "Twelve", ""));
  EXPECT_EQ(popup.ButtonLabels(),
            (std::vector<std::string>{"fc_face_ppup_request_received_btn_2", "fc_face_ppup_request_received_btn_1"}));
  EXPECT_TRUE(popup.backCloses);
  EXPECT_TRUE(Deleted("61")) << "put, so its request goes";
  ASSERT_TRUE(popups->Press("fc_face_ppup_request_received_btn_1"));
  Settle();
  EXPECT_EQ(Later(), "112|") << "only the whole entry leaves";
  ASSERT_EQ(client->gameDialogs.size(), 1u);
  EXPECT_EQ(client->gameDialogs[0].data, "SEND|KC");
  // The dialog is addressed to the friend who asked and does not leave the choice to the player.
  EXPECT_EQ(client->gameDialogs[0].to, std::vector<std::string>{"12"});
  EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKeyCodeKey), "12|");
}

TEST_F(KeyCodesTest, PostponingTwiceStoresTheFriendOnceAndBringsTheBadgeBack) {
  client->AddAppRequest("61", "ASK|KC", "12", kToday);
  Poll();
  // Set as if the badge had been dealt with for the day, so that the reset by postponing can be
  // seen.
  social->dailyFreeCarNotifOnce = true;
  ASSERT_TRUE(popups->Press("fc_face_ppup_request_received_btn_2"));
  // The popup's close action postpones the question as well. Running it after the button must not
  // store 12 a second time.
  popups->Last()->closeAction();
  Preferences::ReloadForTests();
  EXPECT_EQ(Later(), "12|");
  EXPECT_TRUE(social->HasPendingKeyCodesRequests());
  EXPECT_FALSE(social->dailyFreeCarNotifOnce);
  EXPECT_TRUE(KeyPromotion::SendToFriendIndicatorState());
}

TEST_F(KeyCodesTest, AQuestionThatCannotBePutNowIsKeptNotLost) {
  client->AddAppRequest("61", "ASK|KC", "1", kToday);
  // Not Poll, which would settle the name's answer before another popup could open.
  SocialMediaRewardChecker::instance()->CheckRewards();
  // Another popup opens while the friend's name is on its way.
  auto nameAsked = [this] { return !client->graphCalls.empty() && client->graphCalls.back().path == "1"; };
  for (int frame = 0; frame < 30 && !nameAsked(); ++frame) Engine::Step();
  ASSERT_TRUE(nameAsked());
  popups->open = true;
  Settle();
  EXPECT_TRUE(popups->shown.empty());
  // The question now lives in the postponed list, while its request is still left on the server.
  EXPECT_FALSE(Deleted("61"));
  EXPECT_EQ(Later(), "1|");
  // Once the menu is free, the postponed question is put.
  popups->open = false;
  social->MainScreenShown();
  Settle();
  ASSERT_EQ(popups->shown.size(), 1u);
  EXPECT_EQ(popups->Last()->bodyText, StringManager::Get("fc_face_ppup_request_received_1", "One", ""));
}

TEST_F(KeyCodesTest, AReceivedKeyIsStoredOnceAndTheThirdAnnouncesTheFreeCar) {
  struct Case {
    const char* name;
    const char* stored;
    bool claimed;
    // Empty: not announced.
    std::string body;
    std::string button;
  };
  // The friends 1 and 3124 are stored, so the key from 12 is the third: the text gains a second
  // line about the car and the button changes.
  const Case cases[] = {
      {"the first key", "", false, StringManager::Get("fc_face_ppup_key_received_1", "Twelve", ""),
       "fc_face_ppup_key_received_2"},
      {"the third key", "1|3124|", false,
       StringManager::Get("fc_face_ppup_key_received_1", "Twelve", "") + "\n" + StringManager::Get("fc_ppup_succ_6"),
       "fc_face_btn_3"},
      {"after the car was claimed", "1|3124|", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Preferences::SetString(SocialMedia::kKeyCodeIdsKey, c.stored);
    Preferences::SetInt(KeyPromotion::kClaimedKey, c.claimed ? 1 : 0);
    client->AddAppRequest("71", "SEND|KC", "12", kToday);
    Poll();
    // The second poll would show a key stored or announced twice.
    Poll();
    Preferences::ReloadForTests();
    // The key is stored in all three cases; a claimed car only keeps the popup away.
    EXPECT_EQ(Preferences::GetString(SocialMedia::kKeyCodeIdsKey), std::string(c.stored) + "12|");
    if (c.body.empty()) {
      EXPECT_TRUE(popups->shown.empty());
      continue;
    }
    ASSERT_EQ(popups->shown.size(), 1u) << "announced once";
    EXPECT_EQ(popups->Last()->bodyText, c.body);
    EXPECT_EQ(popups->Last()->ButtonLabels(), std::vector<std::string>{c.button});
    EXPECT_TRUE(social->isClaimingKeyCode);
    int windows = 0;
    // The button asks for the promotion window through this event, so the subscription has to
    // exist before the press.
    engine::Subscription promotion = SocialMedia::promotionWindowAsked.Subscribe([&windows] { ++windows; });
    popups->Press(c.button);
    EXPECT_EQ(windows, 1);
  }
}

TEST_F(KeyCodesTest, AKeyOnceTheFreeCarIsOwnedIsDeleted) {
  FakeCarCollection cars;
  // With the reward car owned, a key is of no more use: its request is deleted and the key is not
  // kept among those received.
  cars.owned = {KeyPromotion::kRewardCarId};
  client->AddAppRequest("71", "SEND|KC", "12", kToday);
  Poll();
  EXPECT_TRUE(Deleted("71"));
  EXPECT_TRUE(social->receivedKeys.empty());
}

TEST_F(KeyCodesTest, TheFreeCarIsOfferedOnlyInTheMenuAndLooksAgainEveryFiveSeconds) {
  Preferences::SetString(SocialMedia::kKeyCodeIdsKey, "1|12|112|");
  engine::SceneManager::RegisterScene("Garage", [] {});
  engine::SceneManager::LoadScene("Garage");
  Engine::Step();
  social->CheckFreeCar();
  // At 60 frames a second this is twelve seconds, enough for two looks in the wrong scene.
  Engine::Run(60 * 12);
  EXPECT_TRUE(popups->shown.empty());
  engine::SceneManager::LoadScene("Menu");
  // Six seconds cover one whole interval of five, wherever in it the scene changed.
  for (int frame = 0; frame < 60 * 6 && popups->shown.empty(); ++frame) Engine::Step();
  ASSERT_EQ(popups->shown.size(), 1u);
  EXPECT_EQ(popups->Last()->bodyText, StringManager::Get("fc_ppup_succ_6"));
  EXPECT_EQ(popups->Last()->ButtonLabels(), std::vector<std::string>{"fc_face_btn_3"});
  // Closed by hand, so that an open popup is not what keeps a second offer away.
  popups->open = false;
  Engine::Run(60 * 12);
  EXPECT_EQ(popups->shown.size(), 1u) << "offered, it stops looking";
}

TEST_F(KeyCodesTest, AtStartTheFreeCarsBadgeWaitsOnlyForAPostponedQuestion) {
  for (const char* later : {"", "12|"}) {
    SCOPED_TRACE(later);
    SetUp();
    Preferences::SetString(SocialMedia::kAskKeyCodeLaterKey, later);
    // Both cases start with the badge on: the empty list has to switch it off, while 12| has to
    // leave it on.
    KeyPromotion::SetSendToFriendIndicatorState(true);
    social->InitFreeCarIndicator();
    const bool pending = *later != '\0';
    EXPECT_EQ(social->dailyFreeCarNotifOnce, !pending);
    EXPECT_EQ(KeyPromotion::SendToFriendIndicatorState(), pending);
  }
}

}  // namespace
