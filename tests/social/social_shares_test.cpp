// Posting a share on Facebook or Twitter, with its login detours, and what
// the answer pays: the race and level shares, the post for fuel and the follow.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/i_popup.h"
#include "core/i_popup_service.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/log.h"
#include "platform/network/link_opener.h"
#include "social/share_list.h"
#include "social/social_fixture.h"
#include "social/social_media.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::SocialNetwork;
using platform::SocialNetworkClient;

// The popups the manager opens, by what they say.
class Popups final : public IPopupService {
 public:
  // Both the id setters and the explicit-text setters write the same string, so a test compares
  // what was said without caring which way it was set.
  struct Shown : IPopup {
    // The callback is not kept or called; what counts is whether the popup was given a real one,
    // since an empty function also reads as not closable.
    void Init(std::function<void()> onClose) override { closable = static_cast<bool>(onClose); }
    void Init() override { closable = false; }
    void SetLabel(const std::string& id) override { label = id; }
    void SetLabelExplicit(const std::string& text) override { label = text; }
    void SetBody(const std::string& id) override { body = id; }
    void SetBodyExplicit(const std::string& text) override { body = text; }
    void SetBodyPlain(const std::string& text) override { body = text; }
    void SetButtons(std::vector<PopupButtonParams> params) override {
      for (const PopupButtonParams& p : params) buttons.push_back(p.labelId);
    }
    void SetPic(const std::string&) override {}
    bool closable = false;
    std::string label, body;
    std::vector<std::string> buttons;
  };
  Popups() { SetCurrent(this); }
  ~Popups() override { ClearCurrent(this); }
  // The pointer leads into the vector, so it is good only until the next popup is added and the
  // elements may move.
  IPopup* GetCleanPopup() override { return &shown.emplace_back(); }
  void CreateNoNetPopup() override { ++noNet; }
  void CreateInsufficientFundsPopup(CurrencyType, std::function<void()>) override {}
  void CreateIAPSuccessPopup(CurrencyType, int32_t) override {}
  // ClearAll does nothing here, so once a popup was shown this stays true until SetUp empties the
  // records.
  bool HasActivePopups() override { return !shown.empty() || noNet > 0; }
  void ClearAll() override {}
  std::vector<Shown> shown;
  int noNet = 0;
};

class SocialSharesTest : public SocialTest {
 protected:
  // Besides gtest's own call, the tests that loop over cases call this again for each case.
  // Everything a case may have changed therefore has to be put back here: popups, addresses, keys,
  // connection and accounts.
  void SetUp() override {
    SocialTest::SetUp();
    // Every reset clears the registration.
    popups.shown.clear();
    popups.noNet = 0;
    IPopupService::SetCurrent(&popups);
    links = &platform::StandInLinkOpener::Install();
    Address(SocialMedia::kShareLinkParameter, "https://page.example/dragstrip");
    Address(SocialMedia::kSharePictureParameter, "https://page.example/share.png");
    Address(SocialMedia::kDownloadLinkParameter, "https://get.example/dragstrip");
    Address(SocialMedia::kFollowPageParameter, "https://follow.example/dragstrip");
    TwitterKeys("K3y", "S3cret");
    Online();
    // Index 0 is Facebook and index 1 Twitter, as in the other per-network pairs of the client.
    client->accountAvailable = {true, true};
    // Spending five units makes room below MaxFuel. With a full tank a reward of one to three
    // units could be cut off, and the exact sums below would not hold.
    ASSERT_TRUE(PlayerData::TrySpendingFuel(5, false));
  }
  // Creates the configuration on first use and then overwrites a single parameter, so a case can
  // replace one address and leave the others. It is static so that the captureless scripts of the
  // cases can call it.
  static void Address(const char* parameter, const std::string& value) {
    ParameterManager& parameters = ParameterManager::Instance();
    if (!parameters.currentConfig) parameters.currentConfig.emplace();
    parameters.currentConfig->parameters[parameter] = value;
  }
  // The rewards go in as texts, the form UpdateShareParameters takes. The list's entry is shared
  // state, so the caller gets a copy that a later update of the same kind does not touch.
  static Share RaceShare(const std::string& fuel = "0", const std::string& silver = "500") {
    ShareList::UpdateShareParameters(ShareKind::RaceWon, std::nullopt, {"Rival", "3", "Sprint", "Tier 1"}, fuel,
                                     silver);
    return ShareList::shares()[ShareKind::RaceWon];
  }
  // Answers until nothing waits, a few frames at most.
  static void Settle() {
    // The count is fixed and nothing checks for leftover work: a login, the post that follows it
    // and the answer must all fit into these six frames.
    for (int i = 0; i < 6; ++i) Engine::Step();
  }
  // Compared as a whole, so a reward paid in the wrong currency fails a test just as a wrong
  // amount does.
  struct Wallet {
    int32_t fuel, cash, premium;
    bool operator==(const Wallet&) const = default;
  };
  static Wallet Now() { return {PlayerData::Fuel(), PlayerData::Cash(), PlayerData::PremiumCurrency()}; }

  Popups popups;
  platform::StandInLinkOpener* links = nullptr;
};

// Each case starts logged out, so one TryShare has to carry the share through the login, the
// dialog and the answer. The wallet is read before the press, right after it and after the answer,
// which pins the moment of payment.
TEST_F(SocialSharesTest, AFacebookSharePaysItsFuelAsFuelAndItsSilverAsCashOnceItsPostGoesThrough) {
  const struct {
    const char* fuel;
    const char* silver;
    int32_t fuelPaid, cashPaid;
  } cases[] = {{"0", "500", 0, 500}, {"2", "0", 2, 0}, {"3", "250", 3, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fuel) + "/" + c.silver);
    SetUp();
    SocialMedia& social = Social();
    const Wallet before = Now();
    SocialMedia::TryShare(RaceShare(c.fuel, c.silver), SocialNetwork::Facebook);
    EXPECT_EQ(Now(), before) << "nothing before the answer";
    Settle();
    ASSERT_EQ(client->shareDialogs.size(), 1u) << "logged out: the post follows the login unasked";
    const platform::ShareDialog& dialog = client->shareDialogs[0];
    EXPECT_EQ(dialog.contentLink, "https://page.example/dragstrip");
    EXPECT_EQ(dialog.pictureLink, "https://page.example/share.png");
    EXPECT_EQ(dialog.title, "Street racing at its best");
    EXPECT_NE(dialog.description.find("Rival"), std::string::npos) << dialog.description;
    // For the case "3"/"250" this means three more fuel, 250 more cash and the same premium
    // currency.
    EXPECT_EQ(Now(), (Wallet{before.fuel + c.fuelPaid, before.cash + c.cashPaid, before.premium}));
    EXPECT_FALSE(social.isSharing);
    EXPECT_FALSE(social.pendingShare);
    // Asks the client for its answers once more: an answer left over or a share still pending
    // would pay a second time here.
    client->DeliverAnswers();
    Settle();
    EXPECT_EQ(Now(), (Wallet{before.fuel + c.fuelPaid, before.cash + c.cashPaid, before.premium})) << "paid once";
  }
}

TEST_F(SocialSharesTest, OnlyTheRaceLevelAndFuelSharesArePosted) {
  SocialMedia& social = Social();
  // With both sessions valid, a missing login cannot be the reason that nothing is posted.
  client->sessionValid = {true, true};
  for (ShareKind kind : {ShareKind::CarBought, ShareKind::DecalBought, ShareKind::CarPhoto}) {
    ShareList::UpdateShareParameters(kind, std::nullopt, {"Car", "link"}, "1", "1");
    SocialMedia::TryShare(ShareList::shares()[kind], SocialNetwork::Facebook);
    SocialMedia::TryShare(ShareList::shares()[kind], SocialNetwork::Twitter);
  }
  Settle();
  EXPECT_TRUE(client->shareDialogs.empty());
  EXPECT_TRUE(client->statusPosts.empty());
  EXPECT_TRUE(social.postedShares.empty());
}

TEST_F(SocialSharesTest, ThePostForFuelEndsWithTheDateTimePaysOneUnitWithItsPopupAndWaitsTwelveHours) {
  // A fixed clock lets the whole status be compared. The date comes out month first, with every
  // part padded to two digits: 1 May 2024 gives 05/01/2024.
  clock->Set(platform::LocalClock::TicksFromDate(2024, 5, 1, 9, 5, 7));
  SocialMedia& social = Social();
  const int32_t fuel = PlayerData::Fuel();
  social.TweetForFuel();
  // No frame has run since the first press, so its answer cannot have arrived yet.
  social.TweetForFuel();
  Settle();
  ASSERT_EQ(client->statusPosts.size(), 1u) << "a press while the post runs does nothing";
  const std::string status = client->statusPosts[0];
  EXPECT_EQ(status, "Free fuel for my racer! Race me: https://get.example/dragstrip 05/01/2024 09:05:07");
  EXPECT_EQ(PlayerData::Fuel(), fuel + 1);
  ASSERT_EQ(popups.shown.size(), 1u);
  EXPECT_EQ(popups.shown[0].label, "popup_iap_label");
  EXPECT_EQ(popups.shown[0].body, "1 FUEL added to your account.");
  EXPECT_EQ(popups.shown[0].buttons, std::vector<std::string>{"popup_ok"});
  EXPECT_TRUE(popups.shown[0].closable) << "the back key closes it";

  // Exactly twelve hours after the post is still too early, and one second more opens the next
  // one: the limit itself belongs to the wait.
  clock->Advance(12 * platform::LocalClock::kTicksPerHour);
  social.TweetForFuel();
  Settle();
  EXPECT_EQ(client->statusPosts.size(), 1u) << "within 12 hours: nothing, no popup";
  EXPECT_EQ(popups.shown.size(), 1u);
  clock->Advance(platform::LocalClock::kTicksPerSecond);
  social.TweetForFuel();
  Settle();
  ASSERT_EQ(client->statusPosts.size(), 2u);
  // The texts differ by their time alone; the second post is made at 21:05:08 on the same day.
  EXPECT_NE(client->statusPosts[1], status) << "two posts never carry the same text";
  EXPECT_EQ(PlayerData::Fuel(), fuel + 2);
}

// No frame runs between the presses and the checks, so the page opens and the fuel arrives within
// the call itself. The second press finds the flag set and neither opens the page nor pays.
TEST_F(SocialSharesTest, TheFollowOpensTheHttpsPageThenPaysTenFuelOnce) {
  SocialMedia& social = Social();
  const int32_t fuel = PlayerData::Fuel();
  social.FollowOnTwitter();
  social.FollowOnTwitter();
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://follow.example/dragstrip"});
  // The reward stops at the tank's maximum, so fewer than ten units may arrive.
  EXPECT_EQ(PlayerData::Fuel(), std::min(fuel + SocialMedia::kFollowFuel, PlayerData::MaxFuel()));
  // After the reload the flag has to come from the stored preferences, not from what the running
  // game remembered.
  Preferences::ReloadForTests();
  EXPECT_TRUE(SocialMedia::FollowedOnTwitter()) << "the flag survives a kill";
}

// Every outside failure: the player sees at most the no-connection popup,
// nothing is paid, no wait starts, and the next press against an answering
// network goes through.
TEST_F(SocialSharesTest, EachScriptedFailurePaysNothingAndTheNextPressWorks) {
  enum class Road { RaceShare, PostForFuel, Follow };
  // The script sets up the failure. answerLate is null unless the network stays silent, and then
  // fires the missing answer by hand. noNetPopups counts per press, while posts is the total of
  // both presses.
  const struct Case {
    const char* name;
    Road road;
    std::function<void(SocialSharesTest&)> script;
    std::function<void(SocialSharesTest&)> answerLate;
    int noNetPopups;
    size_t posts;
  } cases[] = {
      {"offline share", Road::RaceShare, [](SocialSharesTest& t) { t.Online(false); }, nullptr, 1, 0},
      {"offline post", Road::PostForFuel, [](SocialSharesTest& t) { t.Online(false); }, nullptr, 1, 0},
      {"offline follow", Road::Follow, [](SocialSharesTest& t) { t.Online(false); }, nullptr, 1, 0},
      {"share never answered", Road::RaceShare,
       [](SocialSharesTest& t) {
         // A valid session skips the login, so the silence meets the post itself and not the step
         // before it.
         t.client->sessionValid[0] = true;
         t.client->silent = true;
       },
       [](SocialSharesTest&) { SocialNetworkClient::ShareDialogSucceeded.Fire("late_1"); }, 0, 1},
      {"post never answered", Road::PostForFuel,
       [](SocialSharesTest& t) {
         t.client->sessionValid[1] = true;
         t.client->silent = true;
       },
       [](SocialSharesTest&) { SocialNetworkClient::TwitterRequestFinished.Fire(std::nullopt); }, 0, 1},
            // Refused: each press tries again at once.
      {"share refused", Road::RaceShare, [](SocialSharesTest& t) { t.client->shareError = "denied"; }, nullptr, 0, 2},
      {"post refused", Road::PostForFuel, [](SocialSharesTest& t) { t.client->statusError = "duplicate"; }, nullptr,
       0, 2},
      {"Twitter login refused", Road::PostForFuel, [](SocialSharesTest& t) { t.client->accountAvailable[1] = false; },
       nullptr, 0, 0},
      {"Facebook login refused", Road::RaceShare, [](SocialSharesTest& t) { t.client->accountAvailable[0] = false; },
       nullptr, 0, 0},
      {"follow page not https", Road::Follow,
       [](SocialSharesTest&) { Address(SocialMedia::kFollowPageParameter, "http://follow.example/dragstrip"); },
       nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Runs before the manager is fetched, so the failure is already in place for whatever it does
    // first. The frames after that let start-up work finish before the wallet is read.
    c.script(*this);
    SocialMedia& social = Social();
    Settle();
    const auto press = [&social, &c] {
      switch (c.road) {
        case Road::RaceShare: SocialMedia::TryShare(RaceShare(), SocialNetwork::Facebook); break;
        case Road::PostForFuel: social.TweetForFuel(); break;
        case Road::Follow: social.FollowOnTwitter(); break;
      }
    };
    const Wallet before = Now();
    press();
    Settle();
    press();
    Settle();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(popups.noNet, c.noNetPopups * 2);
    EXPECT_TRUE(popups.shown.empty());
    // A road uses only one of the two lists, so the sum serves them all. An unanswered post blocks
    // the second press and leaves one entry; a refused one frees it and leaves two.
    EXPECT_EQ(client->shareDialogs.size() + client->statusPosts.size(), c.posts) << "a press while one waits posts none";
    // The unanswered post is left out of this check, as it is still on its way and may yet
    // succeed.
    if (c.road == Road::PostForFuel && !c.answerLate) {
      EXPECT_EQ(Preferences::GetString(SocialMedia::kPrevTweetKey), "") << "no wait started";
    }
    EXPECT_TRUE(links->opened.empty());

    // The answer that came late pays once; then the network answers again.
    int32_t paid = 0;
    if (c.answerLate) {
      c.answerLate(*this);
      Settle();
      // Fuel and cash are added up so that one line fits both roads: the race share brings 500
      // cash, the post one fuel.
      paid = Now().fuel + Now().cash - before.fuel - before.cash;
      EXPECT_GT(paid, 0);
      // The same answer fired again must find nothing waiting for it.
      c.answerLate(*this);
      Settle();
      EXPECT_EQ(Now().fuel + Now().cash - before.fuel - before.cash, paid) << "nothing paid twice";
    }
    // Undoes what any of the scripts may have set, whichever case is running, so the last press
    // meets a network that answers.
    client->silent = false;
    client->shareError.reset();
    client->statusError.reset();
    client->accountAvailable = {true, true};
    Online();
    Address(SocialMedia::kFollowPageParameter, "https://follow.example/dragstrip");
    // Here the late answer has paid the post and its wait is running, so the clock must pass the
    // twelve hours by a second before the next press can count.
    if (c.road == Road::PostForFuel && c.answerLate)
      clock->Advance(12 * platform::LocalClock::kTicksPerHour + platform::LocalClock::kTicksPerSecond);
    const Wallet retry = Now();
    press();
    Settle();
    EXPECT_NE(Now(), retry) << "the next press pays";
    EXPECT_FALSE(social.isSharing);
  }
}

TEST_F(SocialSharesTest, ARewardTextThatIsNoWholeNumberPaysNothingWithOneLogLine) {
  SocialMedia& social = Social();
  client->sessionValid[0] = true;
  const Wallet before = Now();
  // Must exist before the update below, because the reward texts are read, and the failure logged,
  // during that call.
  engine::LogCapture log;
  // "#ARGH": the kind has no reward texts in the tables.
  ShareList::UpdateShareParameters(ShareKind::CarPhoto, std::nullopt, {"link"}, "1", "1");
  const Share photo = ShareList::shares()[ShareKind::CarPhoto];
  EXPECT_EQ(photo.fuel, 0);
  EXPECT_EQ(photo.silver, 0);
  int lines = 0;
  // Counts only the entries that name the fuel text; a line about the silver text does not add to
  // the sum.
  for (const engine::LogEntry& entry : log.Entries())
    lines += entry.message.find("share_carPhoto_fuelReward") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  // A share posted with such a text pays nothing of it.
  Share share = RaceShare();
  // Takes the place of the 500 silver that RaceShare asks for, so a kind that does get posted
  // carries the zero rewards.
  share.fuel = photo.fuel;
  share.silver = photo.silver;
  SocialMedia::TryShare(share, SocialNetwork::Facebook);
  Settle();
  EXPECT_EQ(client->shareDialogs.size(), 1u);
  EXPECT_EQ(Now(), before);
  EXPECT_FALSE(social.isSharing);
}

// A key ask's dialog answering by the share's road while a share is about:
// its recipients are recorded and pay nothing; the post's own answer still
// pays the post.
TEST_F(SocialSharesTest, ARequestDialogsAnswerIsItsOwnWhileAShareIsPendingOrAPostIsOut) {
  // before leaves a share unfinished, and postPays is the fuel due when the Twitter answer finally
  // arrives: none for the car share, one for the post.
  const struct Case {
    const char* name;
    std::function<void(SocialSharesTest&, SocialMedia&)> before;
    int32_t postPays;
  } cases[] = {
      {"a car share left pending",
       [](SocialSharesTest&, SocialMedia&) {
         ShareList::UpdateShareParameters(ShareKind::CarBought, std::nullopt, {"Car", "link"}, "1", "1");
         // A car share is not posted, so isSharing stays set with nothing on its way to the
         // network.
         SocialMedia::TryShare(ShareList::shares()[ShareKind::CarBought], SocialNetwork::Facebook);
       },
       0},
      {"a post for fuel still out",
       [](SocialSharesTest& t, SocialMedia& social) {
         t.client->silent = true;
         social.TweetForFuel();
         // The silence covers only the post; the request dialog opened later needs its answer.
         t.client->silent = false;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    client->sessionValid = {true, true};
    client->grantedPermissions = {"public_profile", "publish_actions"};
    client->graph["me/objects/spindrelgame:reward_key_code"] = {{"data", {{{"id", "500"}}}}};
    client->gameDialogAnswersEncoded = true;
    client->dialogPicks = {"11", "22"};
    SocialMedia& social = Social();
    Settle();
    c.before(*this, social);
    Settle();
    // Without a share in progress the dialog's answer could not be mistaken for one, and the
    // checks below would prove nothing.
    ASSERT_TRUE(social.isSharing);
    const Wallet before = Now();
    social.CreateRequest(SocialRequestKind::AskFor, SocialGiftKind::RewardKeyCode, false);
    Settle();
    ASSERT_EQ(client->gameDialogs.size(), 1u);
    // Each recipient is followed by a bar, the last one too, so the picks 11 and 22 give "11|22|".
    EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedAskKeyCodeKey), "11|22|");
    EXPECT_EQ(Now(), before) << "the dialog's answer pays no share";
    EXPECT_TRUE(popups.shown.empty());
    // Plays the post's own answer by hand. It has to pay the fuel still owed even though the
    // dialog answered first, and nothing where no post is out.
    SocialNetworkClient::TwitterRequestFinished.Fire(std::nullopt);
    Settle();
    EXPECT_EQ(Now().fuel, before.fuel + c.postPays);
  }
}

}  // namespace
