#include "services/analytics.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/creation_helper.h"
#include "core/persistent_anchor.h"
#include "engine/assets/scene_manager.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "platform/services/analytics_service.h"
#include "platform/services/analytics_tracker_client.h"
#include "platform/services/conversion_plugin.h"
#include "platform/device_plugin.h"
#include "platform/fake_local_clock.h"
#include "services/analytics_tracker.h"
#include "services/first_session_analytics_timer.h"
#include "services/google_ad_words_plugin.h"
#include "services/parameter_manager.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using platform::AnalyticsResult;
using platform::LocalClock;
using platform::PluginCall;

class AnalyticsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 6, 9));
    service = &platform::StandInAnalyticsService::Install();
    tracker = &platform::StandInAnalyticsTrackerClient::Install();
    conversion = &platform::StandInConversionPlugin::Install();
    Analytics::Init();
  }
  // The game goes to the background, `seconds` of wall time pass (game
  // time stands still), and it comes back.
  void AwayFor(double seconds) {
    // The step after leaving lets the pause be handled before wall time moves, and the step after
    // returning lets the time away be taken into account before the caller checks anything.
    Engine::EnterBackground();
    Engine::Step();
    clock->AdvanceSeconds(seconds);
    Engine::ReturnToForeground();
    Engine::Step();
  }
  // Leaves out the session and screen calls that Init makes.
  std::vector<PluginCall> TrackerEvents() const {
    std::vector<PluginCall> events;
    for (const PluginCall& call : tracker->calls.calls)
      if (call.method == "LogEvent") events.push_back(call);
    return events;
  }

  platform::FakeLocalClock* clock = nullptr;
  platform::StandInAnalyticsService* service = nullptr;
  platform::StandInAnalyticsTrackerClient* tracker = nullptr;
  platform::StandInConversionPlugin* conversion = nullptr;
};

TEST_F(AnalyticsTest, InitStartsTheTrackerReportsTheFirstConversionAndMakesOneComponent) {
  // SetUp has already called Init, so this is the second call. It must add no child, session or
  // conversion to those of the first.
  Analytics::Init();
  const ParameterManager& parameters = ParameterManager::Instance();
  engine::Transform& anchor = PersistentAnchor::Get();
  ASSERT_EQ(anchor.childCount(), 2);
  EXPECT_EQ(anchor.GetChild(0)->gameObject().name, "GoogleAnalyticsV4");
  EXPECT_EQ(anchor.GetChild(0)->localPosition(), engine::Vector3::Zero());
  EXPECT_EQ(anchor.GetChild(1)->gameObject().name, "Analytics");
  EXPECT_EQ(tracker->calls.calls,
            (std::vector<PluginCall>{{"StartSession", {parameters.Get(AnalyticsTracker::kTrackingIdKey)}},
                                     {"LogScreen", {"Loader"}}}));
  EXPECT_EQ(conversion->calls.calls,
            (std::vector<PluginCall>{{"reportWithConversionId",
                                      {parameters.Get(GoogleAdWordsPlugin::kConversionIdKey),
                                       parameters.Get(GoogleAdWordsPlugin::kInitialLabelKey), "0.0", "false"}}}));

  // The count of 1 is the conversion reported by Init.
  GoogleAdWordsPlugin::ReportEvent("purchase");
  EXPECT_EQ(conversion->calls.Count("reportWithConversionId"), 1u) << "an unknown conversion reports nothing";
  engine::SceneManager::RegisterScene("Next", [] {});
  engine::SceneManager::LoadScene("Next");
  Engine::Step();
  ASSERT_TRUE(GoogleAdWordsPlugin::instance()) << "the plug-in's object outlives the scene";
  EXPECT_EQ(GoogleAdWordsPlugin::instance()->gameObject().name, "GoogleAdWordsPlugin");
}

TEST_F(AnalyticsTest, AWindowTakesEightyOneEventsAndARefusalDoesNotCountTowardsThem) {
  // Only the first event gets this answer; the ones after it are accepted.
  service->answers = {AnalyticsResult::Refused};
  Analytics::ReportEvent("refused");
  EXPECT_EQ(Analytics::eventsThisHour(), 0);
  for (int i = 0; i < 81; ++i) Analytics::ReportEvent("counted", {{"n", int64_t{i}}});
  // The refused event and the 81 counted ones make 82 deliveries, though only 81 count towards the
  // cap.
  ASSERT_EQ(service->deliveries.size(), 82u) << "the 81st event of the window is sent";
  EXPECT_EQ(Analytics::eventsThisHour(), 81);

  Analytics::ReportEvent("over", {{"n", int64_t{81}}});
  EXPECT_EQ(service->deliveries.size(), 82u) << "the 82nd is not";
  EXPECT_EQ(Analytics::eventsNotSent(), 2) << "the refusal and the one over the cap";
  ASSERT_FALSE(TrackerEvents().empty());
  EXPECT_EQ(TrackerEvents().back(), (PluginCall{"LogEvent", {"over", "n", "", "81"}}))
      << "the tracker has no cap";
  EXPECT_EQ(service->deliveries.front().event.name, "refused");
  // Events lists only what the service accepted, while deliveries also holds refusals, so an event
  // that was retried and taken would show up here.
  EXPECT_EQ(service->Events("refused").size(), 0u) << "not retried";

  // No game time has passed since the window opened, so this stops one second short of its end,
  // and the 1.5 s step further down goes half a second past it.
  Engine::Step(Analytics::kWindowSeconds - 1.0f);
  Analytics::ReportEvent("still_over");
  EXPECT_EQ(service->deliveries.size(), 82u);
  Engine::Step(1.5f);
  EXPECT_EQ(Analytics::eventsThisHour(), 0) << "the hour is over";
  Analytics::ReportEvent("next_hour");
  EXPECT_EQ(service->deliveries.back().event.name, "next_hour");
}

TEST_F(AnalyticsTest, APendingEventMergesByNameAndIsSentOnce) {
  Analytics::AddPendingEvent("x", {{"a", int64_t{1}}});
  Analytics::AddPendingEvent("y", {{"c", int64_t{1}}});
  Analytics::AddPendingEvent("x", {{"a", int64_t{2}}, {"b", int64_t{1}}});
  ASSERT_TRUE(Analytics::FindPendingEvent("x"));
  // The second "x" overwrites a (1 becomes 2) and adds b, and "y" in between is left alone.
  EXPECT_EQ(Analytics::FindPendingEvent("x")->eventParams, (AnalyticsParameters{{"a", int64_t{2}}, {"b", int64_t{1}}}));
  EXPECT_TRUE(service->deliveries.empty());

  Analytics::ReportPendingEvent("x");
  // The first report removed "x", so this one finds nothing to send, just like a name that was
  // never added.
  Analytics::ReportPendingEvent("x");
  Analytics::ReportPendingEvent("never_added");
  ASSERT_EQ(service->deliveries.size(), 1u);
  const platform::AnalyticsParameterList sent{{"a", int64_t{2}}, {"b", int64_t{1}}};
  EXPECT_EQ(service->deliveries[0].event.parameters, sent);
  EXPECT_FALSE(Analytics::FindPendingEvent("x"));
  EXPECT_TRUE(Analytics::FindPendingEvent("y"));
}

TEST_F(AnalyticsTest, TheTrackerGetsOneEventPerParameterWithTextAsLabelAndFractionsRoundedUp) {
  tracker->calls.Clear();
  // The failing call is still recorded, so "up" appears in the expected list, followed by the
  // rest.
  tracker->failingActions = {"up"};
  // Fractions go to their ceiling, so 2.1 becomes 3 and -2.5 becomes -2. Text travels as the label
  // with value 0, 1e30 is held at 9.2e18, just under the 64-bit limit, and 5,000,000,000 shows
  // that whole numbers are not cut to 32 bits. The calls keep the order in which the parameters
  // were given.
  Analytics::ReportEvent("m", {{"up", 2.1},
                               {"down", -2.5},
                               {"text", std::string("hello")},
                               {"flag", true},
                               {"not_a_number", std::numeric_limits<double>::quiet_NaN()},
                               {"endless", std::numeric_limits<double>::infinity()},
                               {"far", 1e30},
                               {"whole", int64_t{-7}},
                               {"big", int64_t{5'000'000'000}}});
  EXPECT_EQ(TrackerEvents(), (std::vector<PluginCall>{{"LogEvent", {"m", "up", "", "3"}},
                                                      {"LogEvent", {"m", "down", "", "-2"}},
                                                      {"LogEvent", {"m", "text", "hello", "0"}},
                                                      {"LogEvent", {"m", "far", "", "9200000000000000000"}},
                                                      {"LogEvent", {"m", "whole", "", "-7"}},
                                                      {"LogEvent", {"m", "big", "", "5000000000"}}}))
      << "a yes/no value and a fraction with no whole ceiling have no tracker form, a ceiling past 64 bits is "
         "held inside them, and a failed one holds back none after it";
  ASSERT_EQ(service->deliveries.size(), 1u);
  EXPECT_EQ(service->deliveries[0].event.BoolParameter("flag"), true) << "the service gets every value as it is";
  EXPECT_EQ(service->deliveries[0].event.FloatParameter("up"), 2.1);
}

// The timed call stands still in the background; the window keeps to the hour
// that really passed, whatever the player does to the wall clock meanwhile.
TEST_F(AnalyticsTest, ComingBackRealignsTheWindowToTheTimeAway) {
  // Of a 3600 s window, 1800 s away leaves 1800 and 3599 s leaves 1, while 4000 s uses it up,
  // hence 0. Setting the clock back a day (86400 s) must change none of this.
  struct Case {
    double awaySeconds;
    // The wall clock set back by that much while away.
    double setBackSeconds;
    // Game time after coming back at which the window ends.
    float endsAfter;
  } cases[] = {{1800, 0, 1800}, {3599, 0, 1}, {4000, 0, 0}, {1800, 86400, 1800}, {4000, 86400, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.awaySeconds << " s away, the clock set back " << c.setBackSeconds << " s");
    // Runs out the window of the case before, so that the event below opens a new one.
    Engine::Step(Analytics::kWindowSeconds + 1.0f);
    ASSERT_EQ(Analytics::eventsThisHour(), 0);
    Analytics::ReportEvent("opens_the_window");
    // The clock goes back after the window has opened. Simply subtracting wall times would then
    // give 1800 - 86400 = -84600 s for the half hour away.
    clock->AdvanceSeconds(-c.setBackSeconds);
    AwayFor(c.awaySeconds);
    if (c.endsAfter == 0) {
      EXPECT_EQ(Analytics::eventsThisHour(), 0) << "counted afresh at once";
      continue;
    }
    // Checks half a second either side of the expected end: with 1800 s left the event still
    // counts at 1799.5 s and is gone at 1800.5 s.
    Engine::Step(c.endsAfter - 0.5f);
    EXPECT_EQ(Analytics::eventsThisHour(), 1);
    Engine::Step(1.0f);
    EXPECT_EQ(Analytics::eventsThisHour(), 0);
  }
}

// A refused event starts a window but counts nothing, so the next one starts
// it again: the window then runs an hour from that one, not from the refusal.
TEST_F(AnalyticsTest, AWindowStartedAgainAfterARefusalRunsItsWholeHour) {
  service->answers = {AnalyticsResult::Refused};
  Analytics::ReportEvent("refused");
  Engine::Step(1800);
  Analytics::ReportEvent("taken");
  ASSERT_EQ(Analytics::eventsThisHour(), 1);
  // This is 1800 + 3599 = 5399 s after the refusal, well past an hour from it, yet one second
  // short of an hour from the event that was taken.
  Engine::Step(Analytics::kWindowSeconds - 1.0f);
  EXPECT_EQ(Analytics::eventsThisHour(), 1) << "the refusal's hour is gone with it";
  Engine::Step(1.5f);
  EXPECT_EQ(Analytics::eventsThisHour(), 0);
}

TEST_F(AnalyticsTest, LeavingSendsThePendingEventsInOrderExceptFromTheLoader) {
  Analytics::AddPendingEvent("first", {{"a", int64_t{1}}});
  Analytics::AddPendingEvent("second", {{"b", int64_t{1}}});
  engine::SceneManager::RegisterScene("Loader", [] {});
  engine::SceneManager::LoadScene("Loader");
  // The load takes effect on a step, so the scene has to be stepped into before the game is left
  // from it.
  Engine::Step();
  AwayFor(10);
  EXPECT_TRUE(service->deliveries.empty()) << "the loader's pause sends nothing";
  EXPECT_TRUE(Analytics::FindPendingEvent("first"));

  engine::SceneManager::RegisterScene("Menu", [] {});
  engine::SceneManager::LoadScene("Menu");
  Engine::Step();
  // Leaving from any scene but the loader sends what is pending, in the order it was added, and
  // removes it.
  AwayFor(10);
  ASSERT_EQ(service->Events().size(), 2u);
  EXPECT_EQ(service->Events()[0].name, "first");
  EXPECT_EQ(service->Events()[1].name, "second");
  EXPECT_FALSE(Analytics::FindPendingEvent("first"));
}

// A quit clears the stand-ins with everything else; a service of the test's
// own keeps what it got.
class KeptAnalyticsService : public platform::AnalyticsService {
 public:
  // The list is shared with the test, so it survives when quitting destroys the service.
  explicit KeptAnalyticsService(std::shared_ptr<std::vector<std::string>> names) : names(std::move(names)) {}
  AnalyticsResult CustomEvent(const std::string& name, const platform::AnalyticsParameterList&) override {
    names->push_back(name);
    return AnalyticsResult::Sent;
  }
  std::shared_ptr<std::vector<std::string>> names;
};

TEST_F(AnalyticsTest, QuittingSendsThePendingEventsEvenFromTheLoader) {
  auto names = std::make_shared<std::vector<std::string>>();
  platform::AnalyticsService::Install(std::make_unique<KeptAnalyticsService>(names));
  engine::SceneManager::RegisterScene("Loader", [] {});
  engine::SceneManager::LoadScene("Loader");
  Engine::Step();
  Analytics::AddPendingEvent("1st_session_end", {{"rater_popup", int64_t{1}}});
  // Unlike going to the background, quitting gives the loader no exception, since there is no
  // later chance to send.
  Engine::Quit();
  EXPECT_EQ(*names, std::vector<std::string>{"1st_session_end"});
}

TEST_F(AnalyticsTest, AnEventBeforeInitIsDroppedWithOneLine) {
  // Undoes the Init from SetUp. The log capture starts only after it, so the single entry expected
  // below can come only from the early event.
  Engine::Reset();
  engine::LogCapture log;
  auto& fresh = platform::StandInAnalyticsService::Install();
  Analytics::ReportEvent("too_early", {{"a", int64_t{1}}});
  EXPECT_TRUE(fresh.deliveries.empty());
  EXPECT_TRUE(platform::StandInAnalyticsTrackerClient::Installed().calls.calls.empty());
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "too_early"));

  Analytics::Init();
  Analytics::ReportEvent("in_time");
  // One event, not two: the early one was dropped, not kept for sending after Init.
  EXPECT_EQ(fresh.Events().size(), 1u);
}

// The keys of one time event: first_<minutes>_<seconds> every 15 s from `from`
// to `to` seconds.
std::vector<std::string> TimeKeys(int from, int to) {
  std::vector<std::string> keys;
  for (int s = from; s <= to; s += 15) keys.push_back("first_" + std::to_string(s / 60) + "_" + std::to_string(s % 60));
  return keys;
}

// Also checks on the way that each value is the whole number 1, so callers need to compare only
// the keys.
std::vector<std::string> KeysOf(const platform::AnalyticsParameterList& parameters) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : parameters) {
    EXPECT_EQ(value, platform::AnalyticsValue(int64_t{1})) << key;
    keys.push_back(key);
  }
  return keys;
}

TEST_F(AnalyticsTest, TheFirstSessionTimerSendsEachTwoMinutesOfPlayWhenTheNextBegin) {
  CreationHelper::SpawnScriptInstance<FirstSessionAnalyticsTimer>(&PersistentAnchor::Get());
  Engine::Step();  // it starts
  // The whole second of game time since then at which each event went out.
  std::vector<std::pair<std::string, int>> sentAt;
  for (int second = 1; second <= 400; ++second) {
    Engine::Step(1.0f);
    // The size of sentAt doubles as the count of deliveries already noted, so each step adds only
    // the new ones.
    for (size_t i = sentAt.size(); i < service->deliveries.size(); ++i)
      sentAt.emplace_back(service->deliveries[i].event.name, second);
  }
  // A block goes out at the first tick of the next one: the tick at 135 s sends the keys of 15 to
  // 120, and the one at 255 s those of 135 to 240. Ticks stop at 360 s, so nothing in the 400 s
  // pushes out the third block.
  EXPECT_EQ(sentAt, (std::vector<std::pair<std::string, int>>{{"2_minutes", 135}, {"4_minutes", 255}}));
  ASSERT_EQ(service->deliveries.size(), 2u);
  EXPECT_EQ(KeysOf(service->deliveries[0].event.parameters), TimeKeys(15, 120));
  EXPECT_EQ(KeysOf(service->deliveries[1].event.parameters), TimeKeys(135, 240));
  const PendingEvent* last = Analytics::FindPendingEvent("6_minutes");
  ASSERT_TRUE(last) << "the last stays pending";
  const platform::AnalyticsParameterList lastKeys(last->eventParams.begin(), last->eventParams.end());
  EXPECT_EQ(KeysOf(lastKeys), TimeKeys(255, 360)) << "24 ticks in all, the last first_6_0";
  // After its last tick the timer must have stopped itself, with 40 s of the loop still to run.
  EXPECT_FALSE(engine::FindFirstComponent<FirstSessionAnalyticsTimer>()->IsInvoking());

  AwayFor(1);
  EXPECT_EQ(service->deliveries.back().event.name, "6_minutes") << "sent on leaving";
}

}  // namespace
