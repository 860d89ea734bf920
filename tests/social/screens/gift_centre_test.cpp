// The gift centre over the real menu scene, headless: opened from the main
// screen's button, online and offline, its gifts used, the donor and
// requester windows with their rows and ticks, sends to the ticked friends,
// the day's task and the count-down to midnight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/behaviour_extensions.h"
#include "core/device/escape_button_handler.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "garage/dealer/car_screens_fixture.h"
#include "platform/fake_local_clock.h"
#include "platform/services/stand_in_social_network_client.h"
#include "platform/stand_in_device_facts.h"
#include "player/player_data.h"
#include "services/connectivity.h"
#include "social/facebook_event_relay.h"
#include "social/return_favor_player_box.h"
#include "social/social_media.h"
#include "social/social_rewards_pane.h"
#include "text/string_manager.h"

namespace {

using engine::GameObject;
using engine::Preferences;

// Puts a fake clock, device and network under the menu scene, so that the day, the connection and
// the network's answers are in the test's hands. Tests prepare stored values and the manager's
// fields first, then open the gift centre with OpenGiftCentre() or OpenList(), and read the pane
// through the static helpers.
class GiftCentreTest : public car_screens::CarScreensTest {
 protected:
  void SetUp() override {
    CarScreensTest::SetUp();
    // The clock starts at noon on 1 May 2024; tests about the count-down or a new day move it from
    // there.
    clock = &platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 12));
    device = &platform::StandInDeviceFacts::Install();
    client = &platform::StandInSocialNetworkClient::Install();
    Online(true);
    // Logged in with the publish permission; friends whose ids are parts of
    // each other's, so only whole ids may match.
    client->accountAvailable[0] = true;
    client->sessionValid[0] = true;
    client->grantedPermissions = {"public_profile", "publish_actions"};
    client->account.player = {"999", "Me"};
    client->account.friends = {{"1", "One"}, {"12", "Twelve"}, {"112", "Hundred Twelve"}, {"3124", "Big"}};
    for (const char* type : {"spindrelgame:fuel", "spindrelgame:power_boost"})
      client->graph[std::string("me/objects/") + type] = {{"data", {{{"id", "500"}}}}};
    SocialMedia::Init();
    social = SocialMedia::Instance();
    Settle();
  }
  // Sets what the device reports and fires no event itself. The test of a connection lost while
  // the pane shows fires networkStateChange directly instead.
  void Online(bool online) {
    device->networkAccess = online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
  }
  // Answers until the network has nothing more to say (at most 30 frames).
  void Settle() {
    // The limit of 30 frames keeps a request that is never answered from hanging the test. The two
    // frames afterwards run even when nothing was waiting.
    for (int frame = 0; frame < 30 && client->WaitingAnswers() > 0; ++frame) engine::Engine::Step();
    Frames(2);
  }
  // The main screen, then the gift centre by its button.
  void OpenGiftCentre() {
    // Goes through the real button, so the pane's own opening code runs. A failed ASSERT in here
    // returns from this helper and not from the test that called it.
    OpenMenu();
    Tap(*GameObject::Find("SocialRewardsButton"));
    ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::SocialRewards; })) << "no gift centre";
    Settle();
  }
  // Usable once the scene holds the pane, since the instance is dereferenced unchecked; tests call
  // it after OpenGiftCentre().
  static SocialRewardsPane& Pane() { return *SocialRewardsPane::Instance(); }
  // A missing object counts as hidden, and so does one whose parent is switched off, since
  // activeInHierarchy takes the parents into account.
  static bool On(const engine::Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
  static std::string Text(const engine::Ref<engine::TextLabel>& label) { return label ? label->text() : "(none)"; }
  // True while at least one of the pane's four repeating calls is pending, so EXPECT_FALSE on it
  // proves that all four have stopped.
  static bool Refreshing() {
    return Pane().IsInvoking(METHOD_NAME(SocialRewardsPane, RefreshFuelStatus)) ||
           Pane().IsInvoking(METHOD_NAME(SocialRewardsPane, RefreshDonorsCount)) ||
           Pane().IsInvoking(METHOD_NAME(SocialRewardsPane, SetDailyTimer)) ||
           Pane().IsInvoking(METHOD_NAME(SocialRewardsPane, InitDailyPane));
  }
  // The rows of the window open now, in list order.
  std::vector<ReturnFavorPlayerBox*> Rows() {
    // CheckPlayerBoxes() runs before the list is copied, so the copy matches what the pane holds
    // after it. The sort works on the copy, highest row first, and leaves the pane's own order
    // alone.
    Pane().CheckPlayerBoxes();
    std::vector<ReturnFavorPlayerBox*> rows = Pane().playerBoxes;
    std::sort(rows.begin(), rows.end(), [](const ReturnFavorPlayerBox* a, const ReturnFavorPlayerBox* b) {
      return a->transform().localPosition().y > b->transform().localPosition().y;
    });
    return rows;
  }
  // Compares whole ids, so "1" does not find the row of "12". Returns null when the friend has no
  // row, and callers that dereference the result rely on the row being there.
  ReturnFavorPlayerBox* Row(const std::string& id) {
    for (ReturnFavorPlayerBox* row : Rows())
      if (row->playerId == id) return row;
    return nullptr;
  }
  // The gift centre, then the donors' (or requesters') window on the friends stored.
  void OpenList(bool requesters, const char* stored) {
    // The rows come from the stored text, while the count just has to be above zero for the
    // window's button to show. That is why 2 serves lists of two, three or four friends alike.
    // Both are set before the pane opens.
    Preferences::SetString(requesters ? SocialMedia::kRequestersKey : SocialMedia::kDonorsKey, stored);
    (requesters ? social->requestersCnt : social->donorsCnt) = 2;
    OpenGiftCentre();
    Tap(*(requesters ? Pane().returnAskRequesters : Pane().returnFavourDonors));
    Settle();
  }
  void OpenDonors(const char* donors) { OpenList(false, donors); }
  void OpenRequesters(const char* requesters) { OpenList(true, requesters); }
  static void TapFuel(ReturnFavorPlayerBox& row) { Tap(*row.sendFuelBtn); }
  static void TapBoost(ReturnFavorPlayerBox& row) { Tap(*row.sendPowerBoostBtn); }

  platform::FakeLocalClock* clock = nullptr;
  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInSocialNetworkClient* client = nullptr;
  SocialMedia* social = nullptr;
};

// The connection is already gone when the pane opens, so none of the repeating calls may start.
// Losing it while the pane shows is a separate test below.
TEST_F(GiftCentreTest, OfflineItShowsItsNoConnectionPopupRunsNoRefreshAndItsButtonLeaves) {
  Online(false);
  OpenGiftCentre();
  EXPECT_EQ(TopPopupBody(), "popup_no_net");
  EXPECT_FALSE(Refreshing());
  EXPECT_FALSE(social->dailyNotifCenterNotifOnce) << "the badge stays";
  ASSERT_TRUE(PressPopupButton("popup_ok"));
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; })) << "the button leaves the gift centre";
}

TEST_F(GiftCentreTest, OnlineTheCountsAndTheCountDownRefreshUntilItHides) {
  // Five seconds before midnight.
  clock->Set(platform::LocalClock::TicksFromDate(2024, 5, 1, 23, 59, 55));
  social->prevFuelCnt = 2;
  social->prevPowerBoostCnt = 3;
  OpenGiftCentre();
  EXPECT_FALSE(TopPopup());
  EXPECT_EQ(Text(Pane().fuelIndicatorDisplay), "2");
  EXPECT_EQ(Text(Pane().powerBoostIndicatorDisplay), "3");
  EXPECT_EQ(Text(Pane().timeUntilDailyEnd), "00:00:05");
  // donorsCnt is still 0, so the "no donors" object stands where the button to the donors' window
  // would be.
  EXPECT_TRUE(On(Pane().returnFavourNoDonors));
  EXPECT_FALSE(On(Pane().returnFavourDonors));
  EXPECT_TRUE(On(Pane().sendWindowFb));
  EXPECT_FALSE(On(Pane().windowNoFb));
  EXPECT_TRUE(social->dailyNotifCenterNotifOnce) << "the badge is cleared";
  EXPECT_EQ(Text(Pane().returnFavorWindowHeader),
            StringManager::Get(SocialRewardsPane::kDailyHeaderId) + " " + std::to_string(social->GetDailyCashAmount()));

  // The counts follow the manager within their 5 s.
  social->prevFuelCnt = 1;
  social->requestersCnt = 2;
  clock->AdvanceSeconds(1);
  // Six seconds of frames at 60 a second, one more than the refresh period, so that a refresh
  // falls inside the loop wherever the period began.
  for (int i = 0; i < 6 * 60; ++i) engine::Engine::Step();
  EXPECT_EQ(Text(Pane().fuelIndicatorDisplay), "1");
  EXPECT_TRUE(On(Pane().returnAskRequesters));

  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  // Hiding the pane must cancel its repeating calls, or they would go on working on a pane no
  // longer shown.
  EXPECT_FALSE(Refreshing());
}

// The device goes on reporting a network throughout, so the popup follows from the event's value
// alone: true opens nothing, false opens it.
TEST_F(GiftCentreTest, AConnectionLostWhileShownOpensThePopupWhoseButtonLeavesAndOneFoundChangesNothing) {
  OpenGiftCentre();
  Connectivity::networkStateChange.Fire(true);
  Frames(2);
  EXPECT_FALSE(TopPopup());
  Connectivity::networkStateChange.Fire(false);
  Frames(2);
  EXPECT_EQ(TopPopupBody(), "popup_no_net");
  ASSERT_TRUE(PressPopupButton("popup_ok"));
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  EXPECT_FALSE(Refreshing());
}

TEST_F(GiftCentreTest, WithoutASessionTheLoginShowsUntilTheSessionOpens) {
  // Closed after SetUp() has run Init() with a valid session, so the pane has to look at the
  // session when it opens.
  client->sessionValid[0] = false;
  OpenGiftCentre();
  EXPECT_TRUE(On(Pane().windowNoFb));
  EXPECT_FALSE(On(Pane().sendWindowFb));
  EXPECT_FALSE(On(Pane().windowMechanicGifts));
  Tap(*GameObject::Find("LoginButton"));
  Settle();
  // Must hold before back() is called below, which is undefined on an empty vector.
  ASSERT_FALSE(client->readLogins.empty());
  EXPECT_EQ(client->readLogins.back(), std::vector<std::string>{SocialMedia::kReadPermission});
  EXPECT_FALSE(On(Pane().windowNoFb)) << "the session opened: the panels";
  EXPECT_TRUE(On(Pane().sendWindowFb));
  EXPECT_TRUE(On(Pane().askWindowFb));
}

// The gift and the fuel must change together. With 2 gifts and 3 fuel spent, one tap gives 1 fuel
// and leaves 1 gift; with a full tank it gives nothing and both gifts stay.
TEST_F(GiftCentreTest, AGiftIsUsedOnlyWhenThereIsOneAndTheTankTakesIt) {
  const struct {
    const char* what;
    int32_t gifts;
    // Fuel taken from the tank before the tap to make room; 0 leaves the tank full.
    int32_t spent;
    int32_t fuelGained;
    int32_t giftsLeft;
  } cases[] = {
      {"no gift", 0, 3, 0, 0},
      {"two gifts, room in the tank", 2, 3, 1, 1},
      {"two gifts, a full tank: the gift stays", 2, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // With spent at 0 the left side is already true, so TrySpendingFuel() is not called.
    ASSERT_TRUE(c.spent == 0 || PlayerData::TrySpendingFuel(c.spent, true));
    for (int32_t i = 0; i < c.gifts; ++i) social->fuelRequestIds.push_back("70" + std::to_string(i));
    // The shown count is kept apart from the id list, so both are set: two gifts are ids "700" and
    // "701" with a count of 2.
    social->prevFuelCnt = c.gifts;
    OpenGiftCentre();
    // Read just before the tap, so the difference measures the gift and not the spending above.
    const int32_t fuel = PlayerData::Fuel();
    Tap(*GameObject::Find("UseFuelButton"));
    Settle();
    EXPECT_EQ(PlayerData::Fuel(), fuel + c.fuelGained);
    EXPECT_EQ(social->GetFuelCountInt(), c.giftsLeft);
    EXPECT_EQ(Text(Pane().fuelIndicatorDisplay), std::to_string(c.giftsLeft));
  }
}

// The second tap finds the list empty already, so it must add nothing even though it comes before
// Settle().
TEST_F(GiftCentreTest, APowerBoostGiftGivesOneMoreMechanicRace) {
  social->powerBoostsRequestIds = {"801"};
  social->prevPowerBoostCnt = 1;
  OpenGiftCentre();
  const int32_t races = PlayerData::MechanicRaces();
  Tap(*GameObject::Find("UsePowerBoostButton"));
  Tap(*GameObject::Find("UsePowerBoostButton"));
  Settle();
  EXPECT_EQ(PlayerData::MechanicRaces(), races + 1) << "one gift, one race";
  EXPECT_EQ(social->GetPowerBoostsCountInt(), 0);
}

// Follows a send from ticks to storage. Three ticked rows become one dialog addressed to "1", "12"
// and "112"; each of them gets its RFF mark, and the stored list shrinks from "1|12|112|3124|" to
// "3124|". Cutting by part of an id would damage 3124, which contains both 1 and 12.
TEST_F(GiftCentreTest, TheTickedDonorsGetOneRequestAndLeaveTheListOnceThanked) {
  OpenDonors("1|12|112|3124|");
  ASSERT_EQ(Rows().size(), 4u);
  EXPECT_EQ(Rows()[0]->playerName->text(), "One");

  // Nothing ticked: no request.
  Tap(*GameObject::Find("SendFuelButton"));
  Settle();
  EXPECT_TRUE(client->gameDialogs.empty());

  for (const char* id : {"1", "12", "112"}) TapFuel(*Row(id));
  Tap(*GameObject::Find("SendFuelButton"));
  Settle();
  ASSERT_EQ(client->gameDialogs.size(), 1u);
  EXPECT_EQ(client->gameDialogs[0].to, (std::vector<std::string>{"1", "12", "112"}));
  EXPECT_EQ(client->gameDialogs[0].data, "SEND|FUEL");
  for (const char* id : {"1", "12", "112"}) EXPECT_EQ(Preferences::GetInt(std::string("RFF") + id, 0), 1) << id;
  // The friend left unticked must get no mark, or the next opening would show fuel as already
  // sent.
  EXPECT_EQ(Preferences::GetInt("RFF3124", 0), 0);
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetString(SocialMedia::kDonorsKey), "3124|") << "thanked donors leave after one gift";
  EXPECT_EQ(Preferences::GetInt("RFF112", 0), 1) << "kept through a kill";
  // The list is built again once: one row, not one per thanked friend.
  Settle();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->playerId, "3124");
  EXPECT_TRUE(On(Pane().dailyCompleted)) << "three friends gifted: the day's task is paid";
}

TEST_F(GiftCentreTest, ARowIsMarkedOnlyWhenItsWholeIdWasSentTo) {
  OpenDonors("1|12|112|3124|");
  // This static flag tells the rows which kind a sent event is about, so it is set before the
  // event is fired; false records a power boost under RFPB.
  ReturnFavorPlayerBox::isSendingfuel = false;
  SocialMedia::itemWasSend.Fire("112|");
  EXPECT_EQ(Preferences::GetInt("RFPB112", 0), 1);
  for (const char* id : {"1", "12", "3124"}) {
    EXPECT_EQ(Preferences::GetInt(std::string("RFPB") + id, 0), 0) << id;
    EXPECT_FALSE(Row(id)->PowerBoostMarkedSent()) << id;
  }
}

// Covers the links between a row's two ticks and select-all in both directions: select-all drives
// the rows, and the rows drive select-all.
TEST_F(GiftCentreTest, ADonorRowTicksOneKindAtATimeAndSelectAllTicksThenUnticksEveryRow) {
  OpenDonors("1|12|112|");
  ASSERT_EQ(Rows().size(), 3u);
  // The reference stays in use to the end of the test, which works as long as the rows are not
  // rebuilt in between.
  ReturnFavorPlayerBox& row = *Row("12");
  TapFuel(row);
  EXPECT_TRUE(row.FuelTicked());
  TapBoost(row);
  EXPECT_TRUE(row.PowerBoostTicked());
  EXPECT_FALSE(row.FuelTicked()) << "ticking one kind unticks the other";

  // Row 12 enters this tap with its power boost ticked, so ticking fuel for all rows has to clear
  // that tick too.
  Tap(*GameObject::Find("CheckAllFuelButton"));
  for (ReturnFavorPlayerBox* r : Rows()) {
    EXPECT_TRUE(r->FuelTicked()) << r->playerId;
    EXPECT_FALSE(r->PowerBoostTicked()) << r->playerId;
  }
  EXPECT_TRUE(On(Pane().checkAllFuel));
  Tap(*GameObject::Find("CheckAllFuelButton"));
  for (ReturnFavorPlayerBox* r : Rows()) EXPECT_FALSE(r->FuelTicked()) << r->playerId;
  EXPECT_FALSE(On(Pane().checkAllFuel));

  // Ticking every row by hand ticks select-all; unticking one unticks it.
  for (ReturnFavorPlayerBox* r : Rows()) TapFuel(*r);
  EXPECT_TRUE(On(Pane().checkAllFuel));
  TapFuel(row);
  EXPECT_FALSE(On(Pane().checkAllFuel));
}

// Friend 1 asked for fuel alone and friend 12 for both kinds, so the two rows differ just in the
// power boost button.
TEST_F(GiftCentreTest, ARequesterRowSendsOnlyWhatWasAskedAndLeavesAfterBothGifts) {
  social->fuelAskIds = {"1", "12"};
  social->powerBoostsAskIds = {"12"};
  OpenRequesters("1|12|");
  ASSERT_EQ(Rows().size(), 2u);
  ReturnFavorPlayerBox& one = *Row("1");
  ReturnFavorPlayerBox& twelve = *Row("12");
  EXPECT_TRUE(On(one.buttonSendPowerBoostGray)) << "1 asked for no power boost";
  EXPECT_FALSE(On(one.buttonSendPowerBoost));
  // A factor of 1 draws the button grey.
  EXPECT_EQ(one.sendPbGrayBtn->material()->GetFloat("_GrayscaleFactor"), 1);
  EXPECT_TRUE(On(twelve.buttonSendPowerBoost));

  // Both kinds may be ticked in a requester row; a greyed one never.
  TapFuel(twelve);
  // Called directly instead of by a tap, because the greyed row's usual button is hidden; the
  // method itself has to refuse the tick.
  one.SendPowerBoostCheck();
  twelve.SendPowerBoostCheck();
  EXPECT_TRUE(twelve.FuelTicked());
  EXPECT_TRUE(twelve.PowerBoostTicked());
  // Two taps take select-all through both of its states, whichever it started in, and the greyed
  // row must come out unticked.
  Tap(*GameObject::Find("CheckAllPowerBoostButton"));
  Tap(*GameObject::Find("CheckAllPowerBoostButton"));
  EXPECT_FALSE(one.PowerBoostTicked()) << "a greyed button is never ticked";

  // The two sends are played by hand, fuel first. After it the requester stays, as the power boost
  // is still owed; the second event completes the pair and takes "12" out of "1|12|".
  ReturnFavorPlayerBox::isSendingfuel = true;
  SocialMedia::itemWasSend.Fire("12|");
  EXPECT_EQ(Preferences::GetString(SocialMedia::kRequestersKey), "1|12|") << "fuel alone keeps the requester";
  ReturnFavorPlayerBox::isSendingfuel = false;
  SocialMedia::itemWasSend.Fire("12|");
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt("SAF12", 0), 1);
  EXPECT_EQ(Preferences::GetInt("SAPB12", 0), 1);
  EXPECT_EQ(Preferences::GetString(SocialMedia::kRequestersKey), "1|") << "both gifts: the requester leaves";
  // The row object is still there although its friend has left the stored list, so it can be asked
  // for its marks.
  EXPECT_TRUE(twelve.FuelMarkedSent());
  EXPECT_TRUE(twelve.PowerBoostMarkedSent());
  EXPECT_FALSE(twelve.sendFuelBtn->enabled());
}

// The marks are read from the stored RFPB and RFF values when the list is built, so the power
// boost sent to 12 earlier shows without any event in this run.
TEST_F(GiftCentreTest, AReopenedListShowsWhatWasSentBefore) {
  Preferences::SetInt("RFPB12", 1);
  OpenDonors("1|12|");
  EXPECT_TRUE(Row("12")->PowerBoostMarkedSent());
  EXPECT_FALSE(Row("12")->FuelMarkedSent());
  EXPECT_FALSE(Row("1")->PowerBoostMarkedSent());
  // A marked row is not sent to again.
  TapBoost(*Row("12"));
  EXPECT_FALSE(Row("12")->PowerBoostTicked());
  // Sets the tick without going through the button, so the send has to leave out the marked friend
  // by itself.
  Row("12")->ForcePowerBoostCheck(true);
  Tap(*GameObject::Find("SendPowerBoostButton"));
  Settle();
  EXPECT_TRUE(client->gameDialogs.empty());
}

TEST_F(GiftCentreTest, TheBackKeyClosesAnOpenWindowFirstThenLeaves) {
  OpenDonors("1|12|");
  ASSERT_TRUE(On(Pane().returnFavorWindow));
  // Gives the closing window a tick to clear; without it the check on checkAllFuel below would
  // pass on an untouched pane.
  Tap(*GameObject::Find("CheckAllFuelButton"));
  EscapeButtonHandler::EscapePressed();
  Frames(3);
  EXPECT_FALSE(On(Pane().returnFavorWindow));
  EXPECT_FALSE(On(Pane().checkAllFuel)) << "closing unticks select-all";
  // The first press is used up by the window, so the gift centre is still the top pane.
  EXPECT_EQ(Top(), PaneType::SocialRewards);
  EscapeButtonHandler::EscapePressed();
  EXPECT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
}

// A stored state of 1 means the task is done, and InitDaily() takes it up. The pane stays open
// across midnight, so it has to notice the new day by itself.
TEST_F(GiftCentreTest, TheDaysTaskShowsDoneUntilANewDayBegins) {
  Preferences::SetInt(SocialMedia::kDailyStateKey, 1);
  social->InitDaily();
  OpenGiftCentre();
  EXPECT_TRUE(On(Pane().dailyCompleted));
  EXPECT_FALSE(On(Pane().dailyToDo));
  EXPECT_EQ(Text(Pane().dailyRewardLabel), std::to_string(social->GetDailyCashAmount()));
  clock->Set(platform::LocalClock::TicksFromDate(2024, 5, 2, 0, 0, 1));
  // Seventy frames are a little over one second, enough for a check that runs once a second to see
  // the new date.
  Frames(70);
  EXPECT_TRUE(On(Pane().dailyToDo)) << "the next day's task is open";
  EXPECT_FALSE(On(Pane().dailyCompleted));
}

// The new day is taken in by a call made while the pane is hidden, so the pane never sees the
// change happen. It must read the task's state again when it is shown, or it would go on showing
// the task as done.
TEST_F(GiftCentreTest, ADayThatBeganWhileTheCentreWasHiddenShowsItsTaskOpen) {
  Preferences::SetInt(SocialMedia::kDailyStateKey, 1);
  social->InitDaily();
  OpenGiftCentre();
  ASSERT_TRUE(On(Pane().dailyCompleted));
  MenuControl::instance->GoBack();
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::Main; }));
  // Another screen's call starts the new day while the gift centre is hidden.
  clock->Set(platform::LocalClock::TicksFromDate(2024, 5, 2, 9));
  social->InitDaily();
  // Makes sure the day has really turned before the pane opens again; with the state still 1 the
  // checks below would mean nothing.
  ASSERT_EQ(Preferences::GetInt(SocialMedia::kDailyStateKey, 0), 0);
  Tap(*GameObject::Find("SocialRewardsButton"));
  ASSERT_TRUE(StepUntil([] { return Settled() && Top() == PaneType::SocialRewards; }));
  EXPECT_TRUE(On(Pane().dailyToDo));
  EXPECT_FALSE(On(Pane().dailyCompleted));
}

// Three sources are compared: friend 12 has a picture that loads, friend 112 has a path with no
// file behind it, and friend 1 has no path. The last two must both end with a drawn picture that
// has pixels.
TEST_F(GiftCentreTest, AFriendWithoutAPictureGetsADrawnOneAndAPictureThatCameIsShown) {
  engine::Texture picture;
  picture.width = 4;
  picture.height = 2;
  // Eight pixels, 4 by 2, to match the width and height set above.
  picture.pixels.assign(8, {10, 20, 30, 255});
  const auto texture = engine::Resources::RegisterTexture("pictures/12.png", picture);
  client->pictures["12"] = "pictures/12.png";
  client->pictures["112"] = "pictures/missing.png";
  OpenDonors("1|12|112|");
  const auto shown = [this](const char* id) { return Row(id)->playerPictureMesh->sprite(); };
  ASSERT_TRUE(shown("12"));
  EXPECT_EQ(shown("12")->texture, texture);
  // The picture is 4 by 2, which gives a width of 2 for a height of 1.
  EXPECT_EQ(shown("12")->WorldSize().x, 2) << "as wide as the picture's proportions";
  for (const char* id : {"1", "112"}) {
    ASSERT_TRUE(shown(id)) << id;
    EXPECT_TRUE(shown(id)->texture->HasPixels()) << id;
  }
  // Compares the same pixel, index 2058, in the two drawn pictures.
  EXPECT_NE(shown("1")->texture->pixels[32 * 64 + 10], shown("112")->texture->pixels[32 * 64 + 10])
      << "friends told apart by colour";
}

}  // namespace
