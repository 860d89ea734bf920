#include "live/notifications.h"

#include <gtest/gtest.h>

#include "core/app_state_event_dispatcher.h"
#include "core/persistent_anchor.h"
#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "platform/fake_local_clock.h"
#include "support/engine_fixture.h"

namespace {

using engine::Engine;
using platform::LocalClock;

class NotificationsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &platform::FakeLocalClock::Install(LocalClock::TicksFromDate(2024, 5, 1, 9, 30));
    AppStateEventDispatcher::Create();
  }
  platform::FakeLocalClock* clock = nullptr;
};

TEST_F(NotificationsTest, ReadsTheStoredFlagsAndAllowsNotificationsForTheRun) {
  struct Case {
    const char* stored;
    bool fuel, daily, upgrade, car;
  };
  const Case cases[] = {
      {"", false, false, false, false},
      {"0.1.1.0.1", true, true, false, true},
      // The earlier form holds the permission and the fuel flag only.
      {"0.1", true, false, false, false},
      {"1.0.1", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Engine::Reset();
    engine::Preferences::SetString(Notifications::kFlagsKey, c.stored);
    Notifications::Init();
    Notifications* service = Notifications::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(Notifications::Allowed());
    EXPECT_TRUE(Notifications::LaunchNotifId().empty());
    EXPECT_EQ(service->askedAboutNotifsFuel, c.fuel);
    EXPECT_EQ(service->askedAboutNotifsDaily, c.daily);
    EXPECT_EQ(service->askedAboutNotifsUpgrade, c.upgrade);
    EXPECT_EQ(service->askedAboutNotifsCar, c.car);
    EXPECT_EQ(engine::Preferences::GetString(Notifications::kFlagsKey), c.stored) << "nothing stored";
  }
}

// The soft question is for a topic not yet allowed, once a run.
TEST_F(NotificationsTest, ThePlayerIsAskedAboutATopicOnlyWhileItIsNotAllowedAndOncePerRun) {
  EXPECT_TRUE(Notifications::CanAskForNotifs(NotificationTopic::Fuel));
  Notifications::MarkAsked(NotificationTopic::Fuel);
  EXPECT_FALSE(Notifications::CanAskForNotifs(NotificationTopic::Fuel));
  EXPECT_TRUE(Notifications::CanAskForNotifs(NotificationTopic::Daily));
  Notifications::Init();
  EXPECT_FALSE(Notifications::CanAskForNotifs(NotificationTopic::Daily)) << "allowed in this build";
  Engine::Reset();
  EXPECT_TRUE(Notifications::CanAskForNotifs(NotificationTopic::Fuel)) << "a new run asks again";
}

TEST_F(NotificationsTest, LeavingSchedulesOneReminderAWeekAheadAndComingBackCancelsAll) {
  Notifications::Init();
  Notifications::Init();
  EXPECT_EQ(PersistentAnchor::Get().childCount(), 2) << "the dispatcher and one service";
  Notifications& service = *Notifications::instance();
  service.CreateNotification("fuelrefill", LocalClock::TicksFromDate(2024, 5, 1, 10), "Fuel", "");

  Engine::EnterBackground();
  Engine::Step();
  ASSERT_EQ(service.Pending().size(), 2u);
  const Notifications::Notification& reminder = service.Pending().back();
  EXPECT_EQ(reminder.id, "reminder");
  EXPECT_EQ(reminder.fireTime, LocalClock::TicksFromDate(2024, 5, 8, 17));
  EXPECT_EQ(reminder.title, "Your car is waiting");

  Engine::ReturnToForeground();
  Engine::Step();
  EXPECT_TRUE(service.Pending().empty());

  // Late in the evening the reminder still goes to 17:00 of the day a week ahead.
  clock->Advance(14 * LocalClock::kTicksPerHour);
  Engine::EnterBackground();
  Engine::Step();
  AppStateEventDispatcher::WillQuit.Fire();
  ASSERT_EQ(service.Pending().size(), 1u) << "leaving again moves the one reminder";
  EXPECT_EQ(service.Pending().front().fireTime, LocalClock::TicksFromDate(2024, 5, 8, 17));
}

}  // namespace
