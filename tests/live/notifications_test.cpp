/*
 * Runs the notifications service against a fake clock and a recording plug-in, and compares the
 * exact calls and pending requests it leaves behind. A test first sets up what a new process
 * finds, such as stored flags, options or a launch number, and then calls Notifications::Init(),
 * which reads them, allows the run and clears what is pending. Leaving the game schedules the
 * reminder and returning clears again, both through the app state events. The later tests cover
 * the soft prompt that may come before Init, the stored and reported answer, and failures of the
 * analytics service, which must not disturb the notifications.
 */
#include "live/notifications.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state_event_dispatcher.h"
#include "core/options.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "live/notifications_prompt_window.h"
#include "platform/services/analytics_service.h"
#include "platform/fake_local_clock.h"
#include "platform/notification_plugin.h"
#include "platform/stand_in_device_facts.h"
#include "services/analytics.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using platform::LocalClock;
using platform::NotificationRequest;
using platform::PluginCall;

constexpr int64_t kHour = LocalClock::kTicksPerHour;
// Monday 6 May 2024, 09:00, in a zone two hours ahead of UTC.
constexpr int64_t kMondayMorning = LocalClock::TicksFromDate(2024, 5, 6, 9);
constexpr int64_t kZone = 2 * kHour;

// Milliseconds since 1970 UTC of a local time in a zone that far ahead.
int64_t UtcMillis(int64_t localTicks, int64_t zoneOffset) {
  // The offset is taken off because a zone ahead of UTC shows a later hour. Monday 09:00 two hours
  // ahead is 07:00 UTC, which gives 1714978800000.
  return (localTicks - zoneOffset - LocalClock::kTicksAt1970) / LocalClock::kTicksPerMillisecond;
}

class NotificationsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartProcess();
  }
  // What a new process has before the game's start-up runs.
  void StartProcess() {
    // Notifications::Init() is left to the tests, so that they can store flags or switch options
    // before it runs. A test that resets the engine calls this again, which also renews the clock
    // and plugin pointers.
    clock = &platform::FakeLocalClock::Install(kMondayMorning, kZone);
    plugin = &platform::StandInNotificationPlugin::Install();
    AppStateEventDispatcher::Create();
  }
  void Leave() {
    Engine::EnterBackground();
    Engine::Step();
  }
  void Return() {
    Engine::ReturnToForeground();
    Engine::Step();
  }
  // The calls of one clearing, in order. The same pair is expected at the start and on each
  // return, so both are compared with this list.
  static const std::vector<PluginCall> kClearing;

  platform::FakeLocalClock* clock = nullptr;
  platform::StandInNotificationPlugin* plugin = nullptr;
};

const std::vector<PluginCall> NotificationsTest::kClearing = {{"_clearAll", {"20", "true"}}, {"_clearAll", {"true"}}};

TEST_F(NotificationsTest, StartingReadsTheFlagsAllowsTheRunAndClearsWhatIsPending) {
  struct Case {
    const char* stored;
    // The stored text holds permission, fuel, daily, upgrade and car, split by dots. Fields
    // missing at the end read as false, so "1.0.1" gives daily alone, and text that is no such
    // list gives four times false.
    bool fuel, daily, upgrade, car;
  } cases[] = {
      {"", false, false, false, false},
      {"0.1.1.0.1", true, true, false, true},
      // The earlier form: the permission and the fuel flag only.
      {"0.1", true, false, false, false},
      {"1.0.1", false, true, false, false},
      {"garbage", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::Reset();
    StartProcess();
    plugin->launchNumber = 3;
    engine::Preferences::SetString(Notifications::kFlagsKey, c.stored);
    Notifications::Init();
    // The second Init must change nothing: the child count and the call list below would both show
    // another service or another start of the plug-in.
    Notifications::Init();
    ASSERT_TRUE(Notifications::instance());
    EXPECT_EQ(PersistentAnchor::Get().childCount(), 2) << "the dispatcher and one service";
    EXPECT_TRUE(Notifications::Allowed()) << "whatever was stored";
    EXPECT_EQ(Notifications::AskedAboutNotifsFuel(), c.fuel);
    EXPECT_EQ(Notifications::AskedAboutNotifsDaily(), c.daily);
    EXPECT_EQ(Notifications::AskedAboutNotifsUpgrade(), c.upgrade);
    EXPECT_EQ(Notifications::AskedAboutNotifsCar(), c.car);
    EXPECT_EQ(Notifications::LaunchNotifId(), "3");
    std::vector<PluginCall> expected = {{"_init", {}}, {"_getCurrNum", {}}};
    expected.insert(expected.end(), kClearing.begin(), kClearing.end());
    EXPECT_EQ(plugin->calls.calls, expected) << "the plug-in started before anything else";
    // Allowing the run happens in memory only. The permission field reaches the store when a
    // prompt is answered.
    EXPECT_EQ(engine::Preferences::GetString(Notifications::kFlagsKey), c.stored) << "nothing stored";
  }
}

TEST_F(NotificationsTest, AFeaturesIdIsNumberedByItsKindAndSentWithTheGamesFields) {
  struct Case {
    const char* id;
    // The number belongs to the kind, not to the single id: "upgnotif 12 Nitro" is 5 whatever
    // follows the prefix, and its text is cut down to "upgrade". An unknown id keeps its own text
    // but gets 0, the number of "dailyfailed", and requests with the same number replace each
    // other.
    int32_t number;
    const char* idString;
  } cases[] = {
      {"upgnotif 12 Nitro", 5, "ic_notif|upgrade"}, {"carnotif12", 6, "ic_notif|car"},
      {"fuelrefill", 3, "ic_notif|fuelrefill"},     {"dailyfailed", 0, "ic_notif|dailyfailed"},
      {"dailycompleted", 1, "ic_notif|dailycompleted"}, {"dailyreminder", 2, "ic_notif|dailyreminder"},
      {"reminder", 7, "ic_notif|reminder"},         {"something else", 0, "ic_notif|something else"},
  };
  Notifications::Init();
  const int64_t fireTime = kMondayMorning + kHour;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    plugin->calls.Clear();
    Notifications::instance()->CreateNotification(c.id, fireTime, "Title", "");
    const NotificationRequest expected{c.number, c.idString, UtcMillis(fireTime, kZone), 0, "Quellin", "Title", "",
                                       true, "", false};
    // One request must make one plug-in call; the arguments cross as text, flags as "true" or
    // "false".
    ASSERT_EQ(plugin->calls.calls.size(), 1u);
    EXPECT_EQ(plugin->calls.calls[0],
              (PluginCall{"_scheduleNotification",
                          {std::to_string(c.number), c.idString, std::to_string(UtcMillis(fireTime, kZone)), "0",
                           "Quellin", "Title", "", "true", "", "false"}}));
    ASSERT_FALSE(plugin->Pending().empty());
    EXPECT_EQ(plugin->Pending().back(), expected);
  }
}

TEST_F(NotificationsTest, LeavingOnMondayMorningSetsTheReminderForFiveNextMondayAndComingBackClearsAll) {
  Notifications::Init();
  Notifications::instance()->CreateNotification("fuelrefill", kMondayMorning + kHour, "Fuel", "");
  Leave();
  // The fuel request made by hand and the reminder that leaving adds, which is the last in the
  // list.
  ASSERT_EQ(plugin->Pending().size(), 2u);
  const NotificationRequest& reminder = plugin->Pending().back();
  EXPECT_EQ(reminder.id, 7);
  EXPECT_EQ(reminder.fireMillis, UtcMillis(LocalClock::TicksFromDate(2024, 5, 13, 17), kZone));
  EXPECT_EQ(reminder.title, "Your car is waiting");
  EXPECT_EQ(reminder.content, "The street has new rivals for you. Come back and race!");

  plugin->calls.Clear();
  Return();
  EXPECT_EQ(plugin->calls.calls, kClearing);
  EXPECT_TRUE(plugin->Pending().empty());

  // Late in the evening the reminder still goes to 17:00 of the day a week ahead.
  clock->Advance(14 * kHour);
  Leave();
  // Quitting sets the reminder as well, so leaving and then quitting asks for it twice.
  AppStateEventDispatcher::WillQuit.Fire();
  ASSERT_EQ(plugin->Pending().size(), 1u) << "one reminder: a later one of its number replaces it";
  EXPECT_EQ(plugin->Pending().front().fireMillis, UtcMillis(LocalClock::TicksFromDate(2024, 5, 13, 17), kZone));
}

// The fire time is read in the zone in force when it fires, not in the one
// of the start or of the moment it was set.
TEST_F(NotificationsTest, TheReminderKeepsItsLocalHourWhateverTheZoneDoesBeforeItFires) {
  const int64_t fire = LocalClock::TicksFromDate(2024, 5, 13, 17);
  // Monday 07:00 UTC. The changes are placed in UTC because local time itself shifts with them.
  // The reminder fires 176 hours later in the starting zone, so changes at 72 and 96 hours come
  // before it and the one at 200 hours after it.
  const int64_t utcNow = kMondayMorning - kZone;
  struct Case {
    const char* what;
    std::function<void(platform::FakeLocalClock&)> change;
    // The zone at the fire time.
    int64_t zoneThen;
  } cases[] = {
      {"no change", [](platform::FakeLocalClock&) {}, kZone},
      {"clocks go back on Thursday", [&](platform::FakeLocalClock& c) { c.ChangeZoneAt(utcNow + 72 * kHour, kHour); },
       kHour},
      {"clocks go forward on Friday",
       [&](platform::FakeLocalClock& c) { c.ChangeZoneAt(utcNow + 96 * kHour, 3 * kHour); }, 3 * kHour},
      {"a flight west after the start", [](platform::FakeLocalClock& c) { c.SetZoneOffset(-5 * kHour); },
       -5 * kHour},
      {"a change after the fire time", [&](platform::FakeLocalClock& c) { c.ChangeZoneAt(utcNow + 200 * kHour, 0); },
       kZone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    StartProcess();
    Notifications::Init();
    // The change comes after Init and before leaving, so an offset kept from the start would give
    // the wrong time in the flight case.
    c.change(*clock);
    // The reminder's day is a week after the local now.
    const int64_t dayAhead = LocalClock::TicksFromDate(2024, 5, 13, 17);
    // Guards the expected date: a zone change that moved the local day would move the reminder's
    // day too, and the comparison below would fail for the wrong reason.
    ASSERT_EQ(clock->NowTicks() / LocalClock::kTicksPerDay + 7, dayAhead / LocalClock::kTicksPerDay);
    Leave();
    ASSERT_EQ(plugin->Pending().size(), 1u);
    EXPECT_EQ(plugin->Pending()[0].fireMillis, UtcMillis(fire, c.zoneThen));
  }
}

TEST_F(NotificationsTest, WithNotificationsSwitchedOffNothingIsScheduledAndClearingStillRuns) {
  Options::SetNotificationsEnabled(false);
  Notifications::Init();
  // The player's switch and the permission for the run are separate. The permission stays true,
  // and the switch alone keeps requests from the plug-in.
  EXPECT_TRUE(Notifications::Allowed());
  Notifications::instance()->CreateNotification("fuelrefill", kMondayMorning + kHour, "Fuel", "");
  Leave();
  // Direct creation, leaving and quitting have all been tried by now, so the count below covers
  // each way this file schedules something.
  AppStateEventDispatcher::WillQuit.Fire();
  EXPECT_EQ(plugin->calls.Count("_scheduleNotification"), 0u);
  plugin->calls.Clear();
  Return();
  EXPECT_EQ(plugin->calls.calls, kClearing);

  Options::SetNotificationsEnabled(true);
  Leave();
  EXPECT_EQ(plugin->Pending().size(), 1u) << "switched on again, the reminder is set";
}

// Before the start-up allows the run, one soft prompt may show, never for a
// topic already asked about.
TEST_F(NotificationsTest, OnePromptARunAndNoneForATopicAskedAbout) {
  struct Ask {
    NotificationTopic topic;
    bool answer;
  };
  struct Case {
    const char* stored;
    // The order matters, because the first true answer uses up the run. In the second case Daily
    // is refused as already asked about, which leaves the prompt free for Car, and Fuel then gets
    // false. A topic outside the enum, 4 in the last case, is refused without using up the run
    // either.
    std::vector<Ask> asks;
  } cases[] = {
      {"", {{NotificationTopic::Daily, true}, {NotificationTopic::Daily, false}, {NotificationTopic::Fuel, false},
            {NotificationTopic::Upgrade, false}, {NotificationTopic::Car, false}}},
      {"0.0.1.0.0", {{NotificationTopic::Daily, false}, {NotificationTopic::Car, true}, {NotificationTopic::Fuel, false}}},
      {"0.1", {{NotificationTopic::Fuel, false}, {NotificationTopic::Upgrade, true}}},
      {"1.0.0.0.0", {{NotificationTopic::Fuel, false}, {NotificationTopic::Car, false}}},
      {"", {{static_cast<NotificationTopic>(4), false}, {NotificationTopic::Car, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::Reset();
    StartProcess();
    engine::Preferences::SetString(Notifications::kFlagsKey, c.stored);
    bool asked = false;
    for (const Ask& ask : c.asks) {
      SCOPED_TRACE(static_cast<int>(ask.topic));
      // The question has a side effect: a true answer also marks the run as asked, so it must be
      // put exactly once for each step.
      EXPECT_EQ(Notifications::CanAskForNotifs(ask.topic), ask.answer);
      asked = asked || ask.answer;
      EXPECT_EQ(Notifications::AskedAboutNotifsThisSession(), asked) << "a true answer marks the run";
    }
    // Init comes only after the questions, since it allows the run and no topic could then be
    // asked about.
    Notifications::Init();
    EXPECT_FALSE(Notifications::CanAskForNotifs(NotificationTopic::Fuel)) << "allowed for the run";
  }
}

// The answer is stored at once: a kill right after keeps it.
TEST_F(NotificationsTest, ThePromptsAnswerIsStoredAndReported) {
  struct Case {
    NotificationTopic topic;
    bool allowed;
    const char* stored;
    // The leading field is 1 even after a refusal, because Init has already allowed the run and
    // the answer stores that along with the topic. The old two-field "0.1" is written back in
    // full: refusing Upgrade gives "1.1.0.1.0".
    const char* saved;
    const char* screen;
  } cases[] = {
      {NotificationTopic::Car, true, "0.1.0.1.0", "1.1.0.1.1", "Car"},
      {NotificationTopic::Daily, false, "", "1.0.1.0.0", "Daily"},
      {NotificationTopic::Fuel, true, "0.0.0.0.1", "1.1.0.0.1", "Fuel"},
      {NotificationTopic::Upgrade, false, "0.1", "1.1.0.1.0", "Upgrade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Engine::Reset();
    StartProcess();
    // The service is installed and Analytics started before the window answers, so that the report
    // has somewhere to arrive.
    auto& analytics = platform::StandInAnalyticsService::Install();
    Analytics::Init();
    engine::Preferences::SetString(Notifications::kFlagsKey, c.stored);
    Notifications::Init();
    auto* window = engine::GameObject::Create("NotificationsPromptWindow")->AddComponent<NotificationsPromptWindow>();
    window->ShowFor(c.topic);
    ASSERT_TRUE(window->IsActive());
    if (c.allowed)
      window->AllowAction();
    else
      window->CloseAction();
    EXPECT_FALSE(window->IsActive());
    // Reads the preferences back from the store, so a value changed only in memory would not pass.
    engine::Preferences::ReloadForTests();
    EXPECT_EQ(engine::Preferences::GetString(Notifications::kFlagsKey), c.saved);
    const std::vector<platform::AnalyticsEvent> answers = analytics.Events("notification_popup");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].parameters, (platform::AnalyticsParameterList{{"screen", std::string(c.screen)},
                                                                       {"have_allowed", c.allowed}}));
  }
}

// What the outside services do wrong, each against the same few events: the
// analytics service decides alone what it takes, and the notifications are
// the device's own, whatever the network does.
TEST_F(NotificationsTest, EachOutsideFailureStaysWithItsService) {
  using platform::AnalyticsResult;
  struct Case {
    const char* what;
    bool online;
    // Answers given in turn to the first events. Once the list is used up an online event is sent,
    // so a single NoAnswer is followed by two Sent. Offline the list is not needed: offlineAnswer
    // holds for all three events.
    std::vector<AnalyticsResult> answers;
    AnalyticsResult offlineAnswer;
    // -1 stands for a start without a notification. Of the others only 3, the fuel number, comes
    // through as an id; 4 and the largest 32-bit value leave it empty.
    int32_t launchNumber;
    // For the events "a", "b", "c" in turn.
    std::vector<AnalyticsResult> results;
    // Sent and Queued events are counted, Refused and NoAnswer ones are not sent. With one refusal
    // between two sent events that makes 2 and 1, and the two add up to 3 in each case.
    int32_t counted, notSent;
    const char* launchId;
  } cases[] = {
      {"online", true, {}, AnalyticsResult::Queued, -1, {AnalyticsResult::Sent, AnalyticsResult::Sent,
                                                         AnalyticsResult::Sent}, 3, 0, ""},
      {"offline, kept for later", false, {}, AnalyticsResult::Queued, -1,
       {AnalyticsResult::Queued, AnalyticsResult::Queued, AnalyticsResult::Queued}, 3, 0, ""},
      {"offline, refused", false, {}, AnalyticsResult::Refused, -1,
       {AnalyticsResult::Refused, AnalyticsResult::Refused, AnalyticsResult::Refused}, 0, 3, ""},
      {"no answer in time", true, {AnalyticsResult::NoAnswer}, AnalyticsResult::Queued, -1,
       {AnalyticsResult::NoAnswer, AnalyticsResult::Sent, AnalyticsResult::Sent}, 2, 1, ""},
      {"refused once", true, {AnalyticsResult::Sent, AnalyticsResult::Refused}, AnalyticsResult::Queued, -1,
       {AnalyticsResult::Sent, AnalyticsResult::Refused, AnalyticsResult::Sent}, 2, 1, ""},
      {"opened from the fuel notification", true, {}, AnalyticsResult::Queued, 3,
       {AnalyticsResult::Sent, AnalyticsResult::Sent, AnalyticsResult::Sent}, 3, 0, "3"},
      {"a launch number of no notification", true, {}, AnalyticsResult::Queued, 4,
       {AnalyticsResult::Sent, AnalyticsResult::Sent, AnalyticsResult::Sent}, 3, 0, ""},
      {"a launch number far out", false, {}, AnalyticsResult::Queued, 2147483647,
       {AnalyticsResult::Queued, AnalyticsResult::Queued, AnalyticsResult::Queued}, 3, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    StartProcess();
    platform::StandInDeviceFacts::Install().networkAccess =
        c.online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
    auto& analytics = platform::StandInAnalyticsService::Install();
    analytics.answers.assign(c.answers.begin(), c.answers.end());
    analytics.offlineAnswer = c.offlineAnswer;
    // Set before Init, which asks the plug-in for this number once while it starts.
    plugin->launchNumber = c.launchNumber;
    Analytics::Init();
    Notifications::Init();

    for (const char* name : {"a", "b", "c"}) Analytics::ReportEvent(name);
    Notifications::instance()->CreateNotification("fuelrefill", kMondayMorning + kHour, "Fuel", "");
    // The return between the two departures clears the fuel request and the first reminder, so
    // three requests are made but only the second reminder is left pending.
    Leave();
    Return();
    Leave();

    std::vector<AnalyticsResult> results;
    for (const auto& delivery : analytics.deliveries) results.push_back(delivery.result);
    // The whole list is compared, so an event repeated after a failure, or one added by leaving or
    // returning, would show as an extra entry.
    EXPECT_EQ(results, c.results) << "each event given once, none retried";
    EXPECT_EQ(Analytics::eventsThisHour(), c.counted);
    EXPECT_EQ(Analytics::eventsNotSent(), c.notSent);
    EXPECT_EQ(Notifications::LaunchNotifId(), c.launchId);
    EXPECT_EQ(plugin->calls.Count("_scheduleNotification"), 3u) << "the fuel, then the reminder twice";
    ASSERT_EQ(plugin->Pending().size(), 1u);
    EXPECT_EQ(plugin->Pending()[0].id, 7);
  }
}

}  // namespace
