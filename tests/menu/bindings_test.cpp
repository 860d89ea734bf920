#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menu/bindings/watch_glance_binding.h"
#include "menu/bindings/widget_binding.h"

namespace {

// Without a home-screen widget every query answers "no timer", so the
// timers of the live features keep no id and set no icon.
TEST(WidgetBindingTest, EveryQueryAnswersNoTimer) {
  WidgetBinding::Init("game");
  WidgetBinding::SetTimer(3, "fuel", 60, "full");
  struct Query {
    const char* name;
    float answer;
    float expected;
  };
  const Query queries[] = {
      {"SetTimer by name", static_cast<float>(WidgetBinding::SetTimer("fuel", 60, "full")), 0},
      {"CheckLastEventID", static_cast<float>(WidgetBinding::CheckLastEventID()), 0},
      {"GetRemainingTime", WidgetBinding::GetRemainingTime(3), -1},
  };
  for (const Query& query : queries) EXPECT_EQ(query.answer, query.expected) << query.name;
  EXPECT_EQ(WidgetBinding::GetTimerName(3), std::nullopt);
  WidgetBinding::SetIcon(3, nullptr);
  WidgetBinding::DeleteTimer(3);
  WidgetBinding::ClearTimers();
  WidgetBinding::NSLogTimers();
  WatchGlanceBinding::SetLocalizedTexts("full", "next in");
  WatchGlanceBinding::SetFuelTimer(0, 600, 10);
  WatchGlanceBinding::SetTier(2, "Tier 2");
  WatchGlanceBinding::Save();
}

}  // namespace
