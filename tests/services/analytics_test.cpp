#include "services/analytics.h"

#include <gtest/gtest.h>

#include "core/persistent_anchor.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "support/engine_fixture.h"

namespace {

class AnalyticsTest : public EngineTest {};

TEST_F(AnalyticsTest, KeepsEveryReportedEventInOrder) {
  Analytics::ReportEvent("first", {{"count", int64_t{3}}, {"car", std::string("c7")}});
  Analytics::ReportEvent("second");
  Analytics::ReportEvent("first", {{"count", int64_t{4}}});

  const std::vector<AnalyticsEvent>& events = Analytics::ReportedEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "first");
  EXPECT_EQ(events[0].IntParameter("count"), 3);
  EXPECT_EQ(events[0].TextParameter("car"), "c7");
  EXPECT_EQ(events[0].IntParameter("car"), std::nullopt);
  EXPECT_EQ(events[1].name, "second");
  EXPECT_TRUE(events[1].parameters.empty());
  ASSERT_EQ(Analytics::ReportedEvents("first").size(), 2u);
  EXPECT_EQ(Analytics::ReportedEvents("first")[1].IntParameter("count"), 4);

  engine::Engine::Reset();
  EXPECT_TRUE(Analytics::ReportedEvents().empty());
}

TEST_F(AnalyticsTest, PendingEventsMergeAndAreReportedOnce) {
  Analytics::AddPendingEvent("1st_session", {{"a", int64_t{1}}, {"b", int64_t{1}}});
  Analytics::AddPendingEvent("1st_session", {{"b", int64_t{2}}, {"c", std::string("x")}});
  EXPECT_TRUE(Analytics::ReportedEvents().empty());

  const AnalyticsEvent* pending = Analytics::PendingEvent("1st_session");
  ASSERT_NE(pending, nullptr);
  const AnalyticsParameters merged{{"a", int64_t{1}}, {"b", int64_t{2}}, {"c", std::string("x")}};
  EXPECT_EQ(pending->parameters, merged);

  Analytics::ReportPendingEvent("1st_session");
  Analytics::ReportPendingEvent("1st_session");
  Analytics::ReportPendingEvent("never_added");
  ASSERT_EQ(Analytics::ReportedEvents().size(), 1u);
  EXPECT_EQ(Analytics::ReportedEvents()[0].parameters, merged);
  EXPECT_EQ(Analytics::PendingEvent("1st_session"), nullptr);
}

TEST_F(AnalyticsTest, InitCreatesOneObjectUnderTheAnchor) {
  Analytics::Init();
  Analytics::Init();
  engine::Transform& anchor = PersistentAnchor::Get();
  ASSERT_EQ(anchor.childCount(), 1);
  EXPECT_EQ(anchor.GetChild(0)->gameObject().name, "Analytics");
  EXPECT_EQ(Analytics::LoggedScreens(), std::vector<std::string>{"Loader"});
}

}  // namespace
