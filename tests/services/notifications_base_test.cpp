#include "services/notifications_base.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/world/game_object.h"
#include "platform/fake_local_clock.h"
#include "platform/notification_plugin.h"
#include "support/engine_fixture.h"

namespace {

using platform::LocalClock;
using platform::PluginCall;

// A game's subclass, as thin as can be.
class Library : public NotificationsBase {
 public:
  using NotificationsBase::GetCurrentStartNotifId;
  using NotificationsBase::InitInternal;
  using NotificationsBase::RemoveAll;
  using NotificationsBase::SetNotification;
};

class NotificationsBaseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plugin = &platform::StandInNotificationPlugin::Install();
    library = engine::GameObject::Create("Notifications")->AddComponent<Library>();
  }
  platform::StandInNotificationPlugin* plugin = nullptr;
  Library* library = nullptr;
};

TEST_F(NotificationsBaseTest, ARecordGoesOutFieldForFieldAndClearingClearsTheFirstTwentyFirst) {
  // The zone is two hours ahead of UTC, so the record's local 02:00:01 on 1 January 1970 is one
  // second after the epoch and goes out as "1000".
  platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 6, 9), 2 * LocalClock::kTicksPerHour);
  library->InitInternal();
  // Set after InitInternal, so the 6 read below shows that the number is fetched when asked for,
  // not kept from the set-up.
  plugin->launchNumber = 6;
  EXPECT_EQ(library->GetCurrentStartNotifId(), 6);
  const Notification record{7, "ic_notif|reminder", LocalClock::TicksFromDate(1970, 1, 1, 2, 0, 1), 500, "Quellin",
                            "Title", "Content", true, "horn", true};
  library->SetNotification(record);
  library->RemoveAll(false);
  EXPECT_EQ(plugin->calls.calls,
            (std::vector<PluginCall>{{"_init", {}},
                                     {"_getCurrNum", {}},
                                     {"_scheduleNotification",
                                      {"7", "ic_notif|reminder", "1000", "500", "Quellin", "Title", "Content", "true",
                                       "horn", "true"}},
                                     {"_clearAll", {"20", "true"}},
                                     {"_clearAll", {"false"}}}));
}

// Milliseconds since 1970 UTC, cut toward zero, before 1970 too.
TEST_F(NotificationsBaseTest, FireTimesAreUtcMillisecondsCutTowardZero) {
  platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 6, 9), 2 * LocalClock::kTicksPerHour);
  // Local 02:00 is midnight UTC here. A millisecond is 10,000 ticks, so 10,001 ticks give 1, and
  // 9,999 ticks before the epoch give 0 where rounding down would give -1.
  const int64_t epochHere = LocalClock::TicksFromDate(1970, 1, 1, 2);
  struct Case {
    int64_t local;
    int64_t millis;
  } cases[] = {
      {epochHere, 0},
      {epochHere + 10'001, 1},
      {epochHere + 9'999, 0},
      {epochHere - 9'999, 0},
      {epochHere - 10'001, -1},
      {epochHere - LocalClock::kTicksPerHour, -3'600'000},
      {LocalClock::TicksFromDate(2024, 5, 13, 17), 1'715'612'400'000},
  };
  for (const Case& c : cases) EXPECT_EQ(NotificationsBase::FireMillis(c.local), c.millis) << c.local;
}

}  // namespace
