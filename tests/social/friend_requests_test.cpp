/*
 * Follows friend requests from the press to their stored and announced result, against a fake
 * network client. A request looks up or makes the gift's object, opens the dialog and reads the
 * recipients from its answer; new friends are stored and announced, while those already reached
 * are named in a popup. The later tests cover the rows of the gift centre and the use of a
 * received gift. Lists and counts are read back through Preferences, and answers arrive only as
 * frames are stepped or delivered by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "menu/widgets/roller.h"
#include "social/friend_fixture.h"
#include "social/return_favor_player_box.h"
#include "social/twitter_event_relay.h"
#include "text/string_manager.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::GraphObject;

// Adds to the shared fixture a started manager and a record of each announcement, so a test can
// tell what was announced from what was stored.
class FriendRequestsTest : public FriendTest {
 public:
  // A dialog in which the player picks these friends.
  void Request(SocialRequestKind kind, SocialGiftKind gift, std::vector<std::string> picks) {
    // The picks are set first, because the dialog opened by the request is answered with them.
    client->dialogPicks = std::move(picks);
    social->CreateRequest(kind, gift, false);
    Settle();
  }
  void SetUp() override {
    FriendTest::SetUp();
    social = &Social();
    Settle();
    // Table tests call SetUp again for each case, so announcements of the case before have to go.
    announced.clear();
    sent = SocialMedia::itemWasSend.Subscribe([this](const std::string& ids) { announced.push_back(ids); });
  }
  engine::Subscription sent;
  std::vector<std::string> announced;
};

TEST_F(FriendRequestsTest, ThreeNewFriendsAreListedCountedForTheDayAndAnnounced) {
  Preferences::SetString(SocialMedia::kExcludedSendKey, "3124|");
  Request(SocialRequestKind::Send, SocialGiftKind::Fuel, {"1", "12", "112"});
  ASSERT_EQ(client->gameDialogs.size(), 1u);
  const platform::GameRequestDialog& dialog = client->gameDialogs[0];
  EXPECT_EQ(dialog.message, "Spindrel");
  EXPECT_EQ(dialog.title, "Select to SEND");
  EXPECT_EQ(dialog.data, "SEND|FUEL");
  EXPECT_EQ(dialog.actionType, "send");
  EXPECT_EQ(dialog.objectId, "500");
  Preferences::ReloadForTests();
  // The new ids go behind the 3124 already stored, in the order picked. The announcement holds
  // only the new ones.
  EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKey), "3124|1|12|112|");
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailyStateKey, 0), 1) << "the third friend pays the day's task";
  EXPECT_EQ(announced, std::vector<std::string>{"1|12|112|"});
  EXPECT_TRUE(popups->shown.empty());
}

TEST_F(FriendRequestsTest, FriendsSentOrAskedAlreadyAreNamedInTheirPopup) {
  struct Case {
    const char* name;
    SocialRequestKind kind;
    SocialGiftKind gift;
    // The list planted before the request. Which one applies depends on the kind and the gift:
    // keys have a list of their own, apart from the other gifts sent.
    const char* storedKey;
    const char* stored;
    // Replaces the manager's donors. They decide whether an earlier question matters: friend 12
    // asked already gives no popup without donors, but gives one when 12 is a donor.
    std::vector<std::string> donors;
    std::vector<std::string> picks;
    // Empty: no popup, the friends are announced.
    std::string body;
    // The day's count afterwards. Two new recipients make it 2; the rows that ask, or that meet a
    // friend already sent to, leave it at 0.
    int32_t senders;
  };
  // Only the limit_reach texts take the hours and minutes; the already_received and key texts take
  // just the names.
  const std::string hours = "12";
  const std::string minutes = "00";
  // Picks 1 and 12 against 112|3124| match no whole entry, so both go through. In the rows where a
  // donor is left out, 3124 is stored and a donor while someone else is picked, and the popup
  // names 3124 and not the pick.
  const Case cases[] = {
      {"sent today", SocialRequestKind::Send, SocialGiftKind::Fuel, SocialMedia::kExcludedSendKey, "112|12|", {},
       {"12"}, StringManager::Get("limit_reach_send", "Twelve", hours, minutes), 0},
      {"a friend asked today who sent nothing", SocialRequestKind::AskFor, SocialGiftKind::Fuel,
       SocialMedia::kExcludedAskKey, "12|", {}, {"12"}, "", 0},
      {"a part of an id sent today is no match", SocialRequestKind::Send, SocialGiftKind::PowerBoost,
       SocialMedia::kExcludedSendKey, "112|3124|", {}, {"1", "12"}, "", 2},
      {"a donor asked today", SocialRequestKind::AskFor, SocialGiftKind::Fuel, SocialMedia::kExcludedAskKey, "12|",
       {"12"}, {"12"}, StringManager::Get("limit_reach_request", "Twelve", hours, minutes), 0},
      {"a donor asked today, left out", SocialRequestKind::AskFor, SocialGiftKind::Fuel, SocialMedia::kExcludedAskKey,
       "3124|", {"3124"}, {"12"}, StringManager::Get("already_received_fuel", "Big"), 0},
      {"a donor asked today for a boost", SocialRequestKind::AskFor, SocialGiftKind::PowerBoost,
       SocialMedia::kExcludedAskKey, "3124|", {"3124"}, {"1"}, StringManager::Get("already_received_boost", "Big"), 0},
      {"a key sent on an earlier day", SocialRequestKind::Send, SocialGiftKind::RewardKeyCode,
       SocialMedia::kExcludedSendKeyCodeKey, "12|", {}, {"12"}, StringManager::Get("key_already_sent", "Twelve"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Preferences::SetString(c.storedKey, c.stored);
    social->fbDonorsIds = c.donors;
    // Days pass: only the key lists outlive them.
    if (c.gift == SocialGiftKind::RewardKeyCode) {
      // InitDaily runs on both sides of the three-day jump, so the second call meets a new day
      // while 12 has to stay in the key list.
      social->InitDaily();
      clock->Advance(3 * platform::LocalClock::kTicksPerDay);
      social->InitDaily();
    }
    Request(c.kind, c.gift, c.picks);
    EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailySendersKey, 0), c.senders);
    // A request ends either in one announcement or in one popup, never in both; an empty body
    // selects the first.
    if (c.body.empty()) {
      EXPECT_TRUE(popups->shown.empty());
      EXPECT_EQ(announced.size(), 1u);
      continue;
    }
    EXPECT_TRUE(announced.empty());
    ASSERT_EQ(popups->shown.size(), 1u);
    const RecordedPopup& popup = *popups->Last();
    EXPECT_EQ(popup.bodyText, c.body);
    EXPECT_TRUE(popup.plainBody);
    EXPECT_FALSE(popup.backCloses);
    EXPECT_EQ(popup.ButtonLabels(), std::vector<std::string>{"popup_ok"});
  }
}

TEST_F(FriendRequestsTest, TheNamesOfAnAlreadySentPopupAreShownAsWrittenOnceAllHaveCome) {
  client->account.friends.push_back({"77", "[gold]<b>x"});
  Preferences::SetString(SocialMedia::kExcludedSendKey, "77|1|");
  client->dialogPicks = {"77", "1"};
  // Called directly, because Request would settle all answers and skip the moment between the two
  // names.
  social->CreateRequest(SocialRequestKind::Send, SocialGiftKind::Fuel, false);
  // Until the second name has come, nothing shows.
  auto asked = [this] {
    // A call whose path is the bare id 1 is the lookup of the second friend's name.
    for (const auto& call : client->graphCalls)
      if (call.path == "1") return true;
    return false;
  };
  for (int frame = 0; frame < 30 && !asked(); ++frame) Engine::Step();
  ASSERT_EQ(client->WaitingAnswers(), 2u);
  // A delivered answer leaves the queue, so index 0 means the first name here and the second name
  // in the next delivery.
  client->DeliverAnswer(0);
  EXPECT_TRUE(popups->shown.empty());
  client->DeliverAnswer(0);
  ASSERT_EQ(popups->shown.size(), 1u);
  // The names are joined by a comma without a space, in the order picked, and the brackets and
  // tags in them stay plain text.
  EXPECT_EQ(popups->Last()->bodyText, StringManager::Get("limit_reach_send", "[gold]<b>x,One", "12", "00"));
  EXPECT_TRUE(popups->Last()->plainBody);
}

TEST_F(FriendRequestsTest, TheGiftsObjectIsTheLastOneFoundOrOneMadeForTheRequest) {
  struct Case {
    const char* name;
    GraphObject lookup;
    std::string objectId;
    bool made;
  };
  // Of 41 and 42 the later entry is used. An empty list leads to a post, and the dialog then
  // carries the id the fake gives to the new object.
  const Case cases[] = {
      {"two found", {{"data", {{{"id", "41"}}, {{"id", "42"}}}}}, "42", false},
      {"none found", {{"data", GraphObject::array()}}, "1000001", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    client->graph["me/objects/spindrelgame:power_boost"] = c.lookup;
    Request(SocialRequestKind::AskFor, SocialGiftKind::PowerBoost, {"1"});
    ASSERT_EQ(client->gameDialogs.size(), 1u);
    EXPECT_EQ(client->gameDialogs[0].objectId, c.objectId);
    EXPECT_EQ(client->gameDialogs[0].data, "ASK|PB");
    EXPECT_EQ(client->gameDialogs[0].title, "Select to ASK");
    EXPECT_EQ(client->gameDialogs[0].actionType, "askfor");
    bool posted = false;
    for (const auto& call : client->graphCalls)
      if (call.verb == platform::GraphVerb::Post) {
        posted = true;
        EXPECT_EQ(call.path, "me/objects/spindrelgame:power_boost");
        // The object travels as JSON text, so it is parsed first; key order and spacing then do
        // not matter.
        EXPECT_EQ(GraphObject::parse(call.parameters.at("object")), (GraphObject{{"og:title", "Fuel"}}));
      }
    // Checked both ways, since an object that was found must not lead to another being made.
    EXPECT_EQ(posted, c.made);
  }
}

TEST_F(FriendRequestsTest, TheEncodedResultGivesItsRecipientsInOrderOnlyFromTheGamesOwnDialog) {
  client->gameDialogAnswersEncoded = true;
  Request(SocialRequestKind::Send, SocialGiftKind::Fuel, {"11", "22"});
  EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKey), "11|22|");
  EXPECT_EQ(announced, std::vector<std::string>{"11|22|"});

  // With no request dialog open the same text is a share's answer, and a
  // post's result never is a dialog's.
  client->ShareDialogSucceeded.Fire("request=5&to%5B0%5D=33");
  platform::SocialNetworkClient::TwitterRequestFinished.Fire(GraphObject{{"to[0]", "44"}});
  // %5B and %5D are the encoded square brackets, so this reads to[0]=11, to[1]=22 and an empty
  // to[2]. No dialog is open, and 11 and 22 are stored already, so the list and the count of 2
  // stay as they are.
  social->UpdateExcludedRecipents("to%5B0%5D=11&to%5B1%5D=22&to%5B2%5D=");
  EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKey), "11|22|");
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailySendersKey, 0), 2);
}

TEST_F(FriendRequestsTest, OnlyValidIdsOfTheRecipientsAreStoredOrCounted) {
  // Bad ids are dropped one by one and do not spoil the rest of the answer: of five picks, 12 and
  // 3124 remain, and the count is 2.
  client->dialogPicks = {"12", "1&method=post", "", "me/friends", "3124"};
  social->CreateRequest(SocialRequestKind::Send, SocialGiftKind::PowerBoost, false);
  Settle();
  EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKey), "12|3124|");
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailySendersKey, 0), 2);
  EXPECT_EQ(announced, std::vector<std::string>{"12|3124|"});
}

// The gift centre's rows: a template per list, as the gift centre has them.
class PlayerBoxesTest : public FriendRequestsTest {
 public:
  void SetUp() override {
    FriendRequestsTest::SetUp();
    // Both lists get a row with a name label and a button already linked to the box, because the
    // checks read the friend's name and the button's roller through it.
    for (const char* path : {SocialMedia::kDonorBoxTemplate, SocialMedia::kRequesterBoxTemplate})
      engine::Resources::RegisterTemplate(path, [path] {
        engine::GameObject* row = engine::GameObject::Create(path);
        auto* box = row->AddComponent<ReturnFavorPlayerBox>();
        engine::GameObject* name = engine::GameObject::Create("Name");
        name->transform().SetParent(&row->transform());
        box->playerName = name->AddComponent<engine::TextLabel>();
        engine::GameObject* button = engine::GameObject::Create("SendFuel");
        button->transform().SetParent(&row->transform());
        box->sendFuelBtn = button->AddComponent<MenuButton>();
        return row;
      });
    container = engine::GameObject::Create("Boxes");
    roller = engine::GameObject::Create("Roller")->AddComponent<Roller>();
    // The range starts at 0 to 1000 so that either outcome shows as a change: four rows set
    // another end, and three pull it back to the start.
    roller->start = 0;
    roller->end = 1000;
  }
  // Collects the container's direct children that carry the box, in child order; the test relies
  // on that order to compare ids and positions.
  std::vector<ReturnFavorPlayerBox*> Rows() {
    std::vector<ReturnFavorPlayerBox*> rows;
    for (int i = 0; i < container->transform().childCount(); ++i)
      if (auto* box = container->transform().GetChild(i)->GetComponent<ReturnFavorPlayerBox>()) rows.push_back(box);
    return rows;
  }
  engine::GameObject* container = nullptr;
  Roller* roller = nullptr;
};

TEST_F(PlayerBoxesTest, FourDonorsAreRowsInAnswerOrderAndScrollThreeOrFewerDoNot) {
  client->pictures["12"] = "pictures/12.png";
  Preferences::SetString(SocialMedia::kDonorsKey, "1|12|112|3124|");
  social->InitReturnData(&container->transform(), roller, false);
  // Checked before Settle, so the range has to be set without waiting for the friends' names.
  EXPECT_NEAR(roller->end, 309.8f, 1e-3f);
  Settle();
  const std::vector<ReturnFavorPlayerBox*> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  const char* ids[] = {"1", "12", "112", "3124"};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->playerId, ids[i]);
    EXPECT_FALSE(rows[i]->isRequester);
    EXPECT_TRUE(rows[i]->initialised);
    // Each row lies 136.6 below the one before, which puts the fourth at -409.8.
    EXPECT_NEAR(rows[i]->transform().localPosition().y, -136.6f * static_cast<float>(i), 1e-3f);
    EXPECT_EQ(rows[i]->sendFuelBtn->roller.Get(), roller);
  }
  EXPECT_EQ(rows[1]->playerName->text(), "Twelve");
  EXPECT_EQ(rows[1]->playerPicture, "pictures/12.png");
  EXPECT_EQ(social->addedDonors, (std::vector<std::string>{"1", "12", "112", "3124"}));

  // A favour returned: the whole entry leaves, the rows are built again.
  SocialMedia::RemoveFromPlayerList("12", false);
  // The same friend among the requesters must not bring a row back: the call below asks for
  // donors, and three rows remain.
  social->fbRequesterIds = {"12"};
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetString(SocialMedia::kDonorsKey), "1|112|3124|");
  social->InitReturnData(&container->transform(), roller, false);
  // With its end at its start the roller has no distance left to move.
  EXPECT_EQ(roller->end, roller->start);
  Engine::Step();
  Settle();
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(FriendRequestsTest, UsingAGiftNeverTakesTheShownCountBelowZero) {
  social->prevFuelCnt = 1;
  social->fuelRequestIds = {"71"};
  // The request needs a node in the fake graph so that its deletion can be seen below.
  client->graph["71"] = GraphObject::object();
  // Two uses meet a count of 1: the first brings it to 0 and takes gift 71, the second has to stop
  // there.
  social->UseFuel(true);
  social->UseFuel(true);
  Settle();
  EXPECT_EQ(social->prevFuelCnt, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kFuelCountKey, -1), 0);
  EXPECT_TRUE(social->fuelRequestIds.empty());
  EXPECT_EQ(client->graph.count("71"), 0u) << "deleted on the server";
}

}  // namespace
