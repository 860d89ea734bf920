#include "social/social_media.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "platform/network/link_opener.h"
#include "race/career/race_manager.h"
#include "social/facebook_event_relay.h"
#include "social/social_fixture.h"
#include "social/social_media_deleter.h"
#include "support/service_fakes.h"

namespace {

using engine::Engine;
using engine::Preferences;
using platform::SocialNetwork;

using SocialMediaTest = SocialTest;

TEST_F(SocialMediaTest, InitMakesTheManagerAndBothRelaysOnceAndInitialisesTwitterOnlyWithKeyAndSecret) {
  struct Case {
    const char* key;
    const char* secret;
    bool twitter;
  };
  for (const Case& c : {Case{"", "", false}, Case{"K3y", "", false}, Case{"", "S3cret", false},
                        Case{"K3y", "S3cret", true}}) {
    SCOPED_TRACE(std::string(c.key) + "/" + c.secret);
    SetUp();
    TwitterKeys(c.key, c.secret);
    // Start-up has to write 0 over this. The later read passes 1 as its default, so a key that was
    // merely removed would fail as well.
    Preferences::SetInt(SocialMedia::kCanAddDonorKey, 1);
    engine::LogCapture log;
    SocialMedia::Init();
    // The second call must find the manager in place: the counts checked below stay at one for
    // each network that was initialised.
    SocialMedia::Init();
    engine::Transform& anchor = PersistentAnchor::Get();
    for (const char* name : {"SocialMedia", "FBEventListener", "TWEventListener"})
      EXPECT_NE(anchor.Find(name), nullptr) << name;
    // Index 0 is Facebook and index 1 is Twitter, here and in the client's other per-network
    // arrays.
    EXPECT_EQ(client->initCount, (std::array<int, 2>{1, c.twitter ? 1 : 0}));
    if (c.twitter) {
      EXPECT_EQ(client->twitterKey + "/" + client->twitterSecret, "K3y/S3cret");
    }
    Preferences::ReloadForTests();
    EXPECT_EQ(Preferences::GetInt(SocialMedia::kCanAddDonorKey, 1), 0);
    SocialMedia& social = *SocialMedia::Instance();
    EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Facebook));
    EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Twitter));
    // This is the field's value before GetDailyCashAmount has run; the tiers' amounts start at
    // 4750.
    EXPECT_EQ(social.dailyCashAmount, 1000);
    // The key and the secret are handed to the client but must not appear in the log.
    for (const engine::LogEntry& entry : log.Entries()) {
      EXPECT_EQ(entry.message.find("K3y"), std::string::npos) << entry.message;
      EXPECT_EQ(entry.message.find("S3cret"), std::string::npos) << entry.message;
    }
  }
}

TEST_F(SocialMediaTest, ASessionStillValidIsCompletedAtStartAndRetriesTheStoredDeletions) {
  Online();
  // Set before Social(), because start-up is the moment at which the manager looks for sessions
  // that are still valid.
  client->sessionValid = {true, true};
  client->graph["5"] = platform::GraphObject::object();
  Preferences::SetString(SocialMediaDeleter::kRequestsToDeleteKey, "5|");
  SocialMedia& social = Social();
  EXPECT_TRUE(social.IsLoggedIn(SocialNetwork::Facebook));
  EXPECT_TRUE(social.IsLoggedIn(SocialNetwork::Twitter));
  // No step has run yet, so the session was completed and the stored deletion sent inside start-up
  // itself. Just the answer, which empties the store, waits for the next frame.
  ASSERT_EQ(client->graphCalls.size(), 1u);
  EXPECT_EQ(client->graphCalls[0].path, "5");
  EXPECT_EQ(client->graphCalls[0].verb, platform::GraphVerb::Delete);
  Engine::Step();
  EXPECT_EQ(Preferences::GetString(SocialMediaDeleter::kRequestsToDeleteKey), "");
}

// The name window's road: its press logs in, the session's event gives it
// the name. The read login asks for the public profile only.
TEST_F(SocialMediaTest, AFacebookLoginAsksForTheProfileOnlyRunsItsActionAndGivesTheName) {
  RecordingPopups popups;
  SocialMedia& social = Social();
  int actions = 0;
  SocialMedia::LoginToFb([&actions] { ++actions; });
  EXPECT_EQ(popups.open, 1) << "offline: the no-connection popup";
  EXPECT_TRUE(client->readLogins.empty());

  Online();
  client->accountAvailable[0] = true;
  client->account.player = {"4242", "Kim"};
  int opened = 0;
  // The subscription is kept in a local because the handler writes to the local counter; both end
  // with the test.
  engine::Subscription sessions = FacebookEventRelay::sessionOpened.Subscribe([&opened] { ++opened; });
  SocialMedia::LoginToFb([&actions] { ++actions; });
  ASSERT_EQ(client->readLogins, (std::vector<std::vector<std::string>>{{"public_profile"}}));
  EXPECT_FALSE(social.IsLoggedIn(SocialNetwork::Facebook)) << "never inside the call";
  Engine::Step();
  EXPECT_TRUE(social.IsLoggedIn(SocialNetwork::Facebook));
  EXPECT_EQ(opened, 1) << "one event per session";
  // Two presses passed an action. A count of 1 shows that the one given while offline was not
  // saved up and run by this login.
  EXPECT_EQ(actions, 1);
  // Asking to publish is a separate login, which CheckPermissions starts when it is needed.
  EXPECT_TRUE(client->publishLogins.empty());
  std::string name;
  SocialMedia::GetFBName([&name](const std::string& n) { name = n; });
  Engine::Step();
  EXPECT_EQ(name, "Kim");
}

TEST_F(SocialMediaTest, LoginSuccessWithAWaitingShareAndAnActionRetriesTheShareOnlyAndLogsNoAccountData) {
  Online();
  client->accountAvailable[0] = true;
  client->account.player = {"987654321", "Secret Name"};
  SocialMedia& social = Social();
  engine::LogCapture log;
  ShareList::UpdateShareParameters(ShareKind::RaceWon, std::nullopt, {"Rival", "1"}, "0", "0");
  // There is no session yet, so this starts a login and the share waits for it.
  SocialMedia::TryShare(ShareList::shares()[ShareKind::RaceWon], SocialNetwork::Facebook);
  int actions = 0;
  // Set by hand after TryShare, so that a share and an action wait for the same login.
  social.afterLoginAction = [&actions] { ++actions; };
  Engine::Step();
  ASSERT_EQ(social.postedShares.size(), 1u);
  EXPECT_EQ(social.postedShares[0].kind, ShareKind::RaceWon);
  // The share takes precedence. The action is dropped without being run, so a later login cannot
  // run it by surprise either.
  EXPECT_EQ(actions, 0);
  EXPECT_FALSE(social.afterLoginAction);
  SocialMedia::GetFBName([](const std::string&) {});
  Engine::Step();
  for (const engine::LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find("Secret Name"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("987654321"), std::string::npos) << entry.message;
  }
}

TEST_F(SocialMediaTest, CheckPermissionsRunsTheActionOnlyWithThePublishPermission) {
  struct Case {
    const char* name;
    bool online;
    std::vector<std::string> granted;
    std::optional<std::string> error;
    // Both run counts are totals: this one is read after the step that brings the permission list,
    // runsAfterLogin after the step that brings the publish login's answer. The granted row
    // therefore expects 1 in both.
    int runsBeforeLogin;
    size_t publishLogins;
    int runsAfterLogin;
    int popups;
  };
  const Case cases[] = {
      {"granted", true, {"public_profile", "publish_actions"}, std::nullopt, 1, 0, 1, 0},
      {"not granted: asked for, then run", true, {"public_profile"}, std::nullopt, 0, 1, 1, 0},
      {"the list did not come", true, {"publish_actions"}, "HTTP 500", 0, 0, 0, 0},
      {"offline", false, {"publish_actions"}, std::nullopt, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    RecordingPopups popups;
    Online(c.online);
    client->accountAvailable[0] = true;
    client->sessionValid[0] = true;
    client->grantedPermissions = c.granted;
    client->permissionsError = c.error;
    SocialMedia& social = Social();
    // Lets start-up finish first, so that the next step delivers the permission list asked for
    // below.
    Engine::Step();
    int runs = 0;
    social.CheckPermissions([&runs] { ++runs; });
    Engine::Step();
    EXPECT_EQ(runs, c.runsBeforeLogin);
    ASSERT_EQ(client->publishLogins.size(), c.publishLogins);
    // The size was asserted just above, so the first entry is read in rows where it exists.
    if (c.publishLogins) {
      EXPECT_EQ(client->publishLogins[0], std::vector<std::string>{"publish_actions"});
    }
    Engine::Step();
    EXPECT_EQ(runs, c.runsAfterLogin);
    EXPECT_EQ(popups.open, c.popups);
    EXPECT_TRUE(client->readLogins.empty());
  }
}

TEST_F(SocialMediaTest, AProfileAnswerWithAnErrorOrWithoutANameCallsNothing) {
  Online();
  client->sessionValid[0] = true;
  Social();
  int calls = 0;
  client->profileError = "HTTP 400";
  SocialMedia::GetFBName([&calls](const std::string&) { ++calls; });
  Engine::Step();
  client->profileError.reset();
  client->account.player = {"12", ""};
  // The capture starts after the failed request, so the single warning counted below belongs to
  // the answer without a name.
  engine::LogCapture log;
  SocialMedia::GetFBName([&calls](const std::string&) { ++calls; });
  Engine::Step();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

// The day's state, as a day of gifting leaves it.
void SetDayState() {
  // None of the first four values is what a reset leaves behind (0, 0 and two empty strings), so a
  // reset day and an untouched one cannot be confused. The two key-code lists are there to show
  // that a reset passes them by.
  Preferences::SetInt(SocialMedia::kDailySendersKey, 2);
  Preferences::SetInt(SocialMedia::kDailyStateKey, 1);
  Preferences::SetString(SocialMedia::kExcludedSendKey, "11|");
  Preferences::SetString(SocialMedia::kExcludedAskKey, "12|");
  Preferences::SetString(SocialMedia::kExcludedSendKeyCodeKey, "13|");
  Preferences::SetString(SocialMedia::kExcludedAskKeyCodeKey, "14|");
}

// Compares the whole state with the two pictures it may show and returns true for the reset one. A
// mix of both, such as a cleared count with the old lists, matches neither and fails the test.
bool DayWasReset() {
  EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedSendKeyCodeKey), "13|") << "never reset";
  EXPECT_EQ(Preferences::GetString(SocialMedia::kExcludedAskKeyCodeKey), "14|") << "never reset";
  // The default of 1 for the daily state means that a reset has to write the 0; a missing key
  // would not pass for one.
  const bool reset = Preferences::GetInt(SocialMedia::kDailySendersKey) == 0 &&
                     Preferences::GetInt(SocialMedia::kDailyStateKey, 1) == 0 &&
                     Preferences::GetString(SocialMedia::kExcludedSendKey) == "" &&
                     Preferences::GetString(SocialMedia::kExcludedAskKey) == "";
  const bool kept = Preferences::GetInt(SocialMedia::kDailySendersKey) == 2 &&
                    Preferences::GetInt(SocialMedia::kDailyStateKey) == 1 &&
                    Preferences::GetString(SocialMedia::kExcludedSendKey) == "11|" &&
                    Preferences::GetString(SocialMedia::kExcludedAskKey) == "12|";
  EXPECT_TRUE(reset || kept) << "all or nothing";
  return reset;
}

// Gives a local date and time as whole seconds since 1970, the form in which the last day is
// stored. The integer division drops any part of a second.
int64_t SecondsAt(int year, int month, int day, int hour, int minute = 0) {
  return (platform::LocalClock::TicksFromDate(year, month, day, hour, minute) - platform::LocalClock::kTicksAt1970) /
         platform::LocalClock::kTicksPerSecond;
}

TEST_F(SocialMediaTest, OnlyALaterLocalDateStartsANewGiftingDay) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    bool reset;
  };
  // The clock reads 2024-05-01 12:00.
  const Case cases[] = {
      {"fresh install", std::nullopt, false},
      {"the same date, earlier", std::to_string(SecondsAt(2024, 5, 1, 0, 1)), false},
      {"the previous date, a minute before midnight", std::to_string(SecondsAt(2024, 4, 30, 23, 59)), true},
      {"a week before", std::to_string(SecondsAt(2024, 4, 24, 12)), true},
      {"the clock was set back a day", std::to_string(SecondsAt(2024, 5, 2, 9)), false},
      {"no number", std::string("12ab"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetDayState();
    if (c.stored) Preferences::SetString(SocialMedia::kLastDailyEpochKey, *c.stored);
    SocialMedia& social = Social();
    int reactivated = 0;
    engine::Subscription heard = social.DailyReactivated.Subscribe([&reactivated] { ++reactivated; });
    social.InitDaily();
    Preferences::ReloadForTests();
    EXPECT_EQ(DayWasReset(), c.reset);
    EXPECT_EQ(reactivated, c.reset ? 1 : 0);
    const std::string now = std::to_string(SecondsAt(2024, 5, 1, 12));
    // The time is written on a reset or when none was stored. A clock set back from 2 May keeps
    // the later time, so returning to 2 May does not count as another new day.
    EXPECT_EQ(Preferences::GetString(SocialMedia::kLastDailyEpochKey), c.stored && !c.reset ? *c.stored : now);
  }
}

TEST_F(SocialMediaTest, ADayFirstSeenHalfASecondBeforeMidnightStillEndsAtMidnight) {
  // This is 23:59:59.6. Rounded to the nearest second it would be stored as midnight on 2 May, and
  // the check at 08:00 that morning would see the same date and reset nothing. The fraction has to
  // be cut off.
  clock->Set(platform::LocalClock::TicksFromDate(2024, 5, 1, 23, 59, 59) + platform::LocalClock::kTicksPerSecond * 6 / 10);
  SocialMedia& social = Social();
  social.InitDaily();
  // Filled in after the first InitDaily, which has stored the time, so the second call has
  // something to reset.
  SetDayState();
  clock->Set(platform::LocalClock::TicksFromDate(2024, 5, 2, 8));
  social.InitDaily();
  EXPECT_TRUE(DayWasReset());
}

TEST_F(SocialMediaTest, TheThirdNewFriendPaysTheTiersCashOnceADayAndTheCountSurvivesAKill) {
  // Tier 5 is worth 27750, far from the field's starting value of 1000. Paying out the field
  // without working out the tier's amount first would show in the cash.
  RaceManager::Instance().SetUnlockedTier(5);
  SocialMedia& social = Social();
  social.InitDaily();
  int completed = 0;
  engine::Subscription heard = social.DailyCompleted.Subscribe([&completed] { ++completed; });
  const int32_t cashBefore = PlayerData::Cash();
  social.DailySenderAdd();
  social.DailySenderAdd();
  // Two friends are counted and nothing is paid yet; reading the preferences again shows that the
  // count is saved with each friend and not first at the third.
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailySendersKey), 2);
  social.DailySenderAdd();
  EXPECT_EQ(PlayerData::Cash(), cashBefore + 27750) << "the tier's amount, though nothing asked for it first";
  EXPECT_EQ(completed, 1);
  // Three more friends fill the task again. The event is raised a second time, but the saved daily
  // state is already 1, so the cash stays as it was. The count goes back to 0 at each completion.
  for (int i = 0; i < 3; ++i) social.DailySenderAdd();
  EXPECT_EQ(PlayerData::Cash(), cashBefore + 27750) << "paid once a day";
  EXPECT_EQ(completed, 2) << "the completed task is shown again";
  Preferences::ReloadForTests();
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailyStateKey), 1);
  EXPECT_EQ(Preferences::GetInt(SocialMedia::kDailySendersKey), 0);
}

TEST_F(SocialMediaTest, TheDailyCashFollowsTheUnlockedTier) {
  SocialMedia& social = Social();
  // Tiers outside 1 to 5 take the nearest end: 0 pays like 1 and 6 pays like 5.
  const std::pair<int32_t, int32_t> cases[] = {{0, 4750}, {1, 4750}, {2, 7500}, {3, 10000},
                                               {4, 14500}, {5, 27750}, {6, 27750}};
  for (const auto& [tier, cash] : cases) {
    RaceManager::Instance().SetUnlockedTier(tier);
    EXPECT_EQ(social.GetDailyCashAmount(), cash) << "tier " << tier;
    // The call also leaves its result in the field, so the two must agree after each tier.
    EXPECT_EQ(social.dailyCashAmount, cash);
  }
}

TEST_F(SocialMediaTest, SecondsUntilDayEndCountsToTheNextLocalMidnight) {
  using platform::LocalClock;
  // Exactly midnight belongs to the day that begins, so it gives a full 86400 seconds and not 0.
  // Half a second before midnight gives 0, because the remaining part of a second is cut off;
  // callers have to expect 0 before the date has changed.
  const std::pair<int64_t, int32_t> cases[] = {
      {LocalClock::TicksFromDate(2024, 5, 1, 23, 59, 30), 30},
      {LocalClock::TicksFromDate(2024, 5, 1, 12), 43200},
      {LocalClock::TicksFromDate(2024, 5, 1), 86400},
      {LocalClock::TicksFromDate(2024, 5, 1, 23, 59, 59) + LocalClock::kTicksPerSecond / 2, 0},
  };
  for (const auto& [ticks, seconds] : cases) {
    clock->Set(ticks);
    EXPECT_EQ(SocialMedia::SecondsUntilDayEnd(), seconds);
  }
}

TEST_F(SocialMediaTest, TheBadgesNeedReachabilityAndTheTutorialAndTheCentreNeedsSomethingWaiting) {
  struct Case {
    const char* name;
    bool online;
    bool tutorialDone;
    int32_t dailyState;
    int32_t fuel;
    int32_t donors;
    bool cleared;
    bool centre;
    bool freeCar;
  };
  // The centre's badge needs the network, a finished tutorial and one thing waiting: an open task
  // (state 0), a fuel gift or a donor. Once cleared it stays off even with gifts waiting. The free
  // car's badge depends on neither the gifts nor that clearing, so it differs from the centre's in
  // two rows.
  const Case cases[] = {
      {"offline with gifts and an open task", false, true, 0, 3, 2, false, false, false},
      {"an open task alone", true, true, 0, 0, 0, false, true, true},
      {"the task paid, nothing waits", true, true, 1, 0, 0, false, false, true},
      {"a fuel gift waits", true, true, 1, 1, 0, false, true, true},
      {"a donor waits", true, true, 1, 0, 1, false, true, true},
      {"cleared by the gift centre", true, true, 0, 1, 1, true, false, true},
      {"the tutorial runs", true, false, 0, 1, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Online(c.online);
    FakeTutorial tutorial(c.tutorialDone);
    Preferences::SetInt(SocialMedia::kDailyStateKey, c.dailyState);
    SocialMedia& social = Social();
    // The counts are written straight into the manager, since filling them from the network would
    // add graph calls and the row demands that there are none.
    social.prevFuelCnt = c.fuel;
    social.donorsCnt = c.donors;
    social.dailyNotifCenterNotifOnce = c.cleared;
    // Start-up clears the free car's badge; news of a key brings it back.
    social.dailyFreeCarNotifOnce = false;
    EXPECT_EQ(social.IsNewNotificationCenterNotif(), c.centre);
    EXPECT_EQ(social.IsNewFreeCarNotif(), c.freeCar);
    EXPECT_TRUE(client->graphCalls.empty()) << "a badge asks the network nothing";
  }
}

TEST_F(SocialMediaTest, APostForFuelGoesOutAtMostOnceInTwelveHoursAndOneWhoseLoginFailsStartsNoWait) {
  // Starting at nine in the morning keeps the twelve hours within one date, so the wait cannot be
  // mixed up with the daily reset.
  clock->Set(platform::LocalClock::TicksFromDate(2024, 5, 1, 9));
  Online();
  TwitterKeys("K3y", "S3cret");
  SocialMedia& social = Social();
  social.TweetForFuel();
  EXPECT_EQ(Preferences::GetString(SocialMedia::kPrevTweetKey), std::to_string(platform::LocalClock::LocalTicks()))
      << "stored before the post, which waits for a login";
  EXPECT_EQ(client->twitterLogins, 1);
  // No Twitter account is available yet, so this step brings a failed login. The time stored ahead
  // of the post is replaced by the one before it, which was empty, and the next press is free at
  // once.
  Engine::Step();
  EXPECT_TRUE(social.postedShares.empty());
  EXPECT_EQ(Preferences::GetString(SocialMedia::kPrevTweetKey), "") << "the login failed: the old time is back";

  // Index 1 is Twitter, so the second login succeeds and the waiting share is posted.
  client->accountAvailable[1] = true;
  social.TweetForFuel();
  EXPECT_EQ(client->twitterLogins, 2) << "open again at once";
  Engine::Step();
  ASSERT_EQ(social.postedShares.size(), 1u);
  EXPECT_EQ(social.postedShares[0].kind, ShareKind::ShareForFuel);
  EXPECT_EQ(social.postedShares[0].shareType, SocialNetwork::Twitter);
  EXPECT_TRUE(social.IsLoggedIn(SocialNetwork::Twitter));
  Engine::Step();
  const std::string posted = Preferences::GetString(SocialMedia::kPrevTweetKey);

  // Exactly twelve hours is still too early: the wait has to be exceeded. From a post at 09:00:00,
  // a press at 21:00:00 is refused and one at 21:00:01 goes out. The refused press must also leave
  // the stored time alone, or it would lengthen the wait.
  clock->Advance(12 * platform::LocalClock::kTicksPerHour);
  social.TweetForFuel();
  EXPECT_EQ(client->statusPosts.size(), 1u) << "12 hours are not past yet";
  EXPECT_EQ(Preferences::GetString(SocialMedia::kPrevTweetKey), posted);
  clock->Advance(platform::LocalClock::kTicksPerSecond);
  social.TweetForFuel();
  EXPECT_EQ(client->statusPosts.size(), 2u);
}

TEST_F(SocialMediaTest, FollowingPaysTenFuelOncePerInstallAndNothingOffline) {
  platform::StandInLinkOpener& links = platform::StandInLinkOpener::Install();
  ParameterManager& parameters = ParameterManager::Instance();
  // The page's address is read from the configuration, which may not exist yet in a test.
  if (!parameters.currentConfig) parameters.currentConfig.emplace();
  parameters.currentConfig->parameters[SocialMedia::kFollowPageParameter] = "https://follow.example/dragstrip";
  SocialMedia& social = Social();
  // The tank is emptied first, so the fuel read later is exactly what following paid.
  ASSERT_TRUE(PlayerData::TrySpendingFuel(PlayerData::MaxFuel(), false));
  social.FollowOnTwitter();
  EXPECT_EQ(PlayerData::Fuel(), 0) << "offline";
  EXPECT_FALSE(SocialMedia::FollowedOnTwitter());

  Online();
  // The offer used up and its fuel in one write: no kill falls between them.
  int commits = 0;
  // The probe is called for saves and counts those that were committed. Two commits would leave a
  // moment in which the offer is used up but the fuel is not yet stored, or the reverse.
  Preferences::SetSaveProbeForTests([&commits](int, bool committed) { commits += committed ? 1 : 0; });
  social.FollowOnTwitter();
  EXPECT_EQ(commits, 1);
  // The probe refers to a local counter, so it has to be removed before the test ends.
  Preferences::SetSaveProbeForTests(nullptr);
  // The second press neither pays nor opens the page again: the fuel stays at one reward and one
  // link is recorded. The earlier offline press had not used up the offer.
  social.FollowOnTwitter();
  EXPECT_EQ(PlayerData::Fuel(), SocialMedia::kFollowFuel);
  EXPECT_TRUE(SocialMedia::FollowedOnTwitter());
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://follow.example/dragstrip"});
}

}  // namespace
