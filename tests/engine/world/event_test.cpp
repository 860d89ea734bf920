/*
 * Checks how an Event calls its handlers and how a Subscription governs their lifetime: order,
 * changes made while firing, exceptions, and either side being destroyed first. Subscribe returns
 * the Subscription that keeps the handler attached, so the tests hold on to it for as long as the
 * handler should be heard.
 */
#include "engine/world/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/world/log.h"

using namespace engine;

namespace {

TEST(EventTest, FiresInSubscriptionOrderWithArguments) {
  Event<int, const char*> event;
  std::vector<int> seen;
  auto a = event.Subscribe([&](int v, const char*) { seen.push_back(v); });
  auto b = event.Subscribe([&](int v, const char*) { seen.push_back(v * 10); });
  event.Fire(2, "x");
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(EventTest, FireWorksOverASnapshot) {
  Event<> event;
  std::vector<int> seen;
  std::optional<Subscription> late;
  Subscription second;
  Subscription first = event.Subscribe([&] {
    seen.push_back(1);
    second.Reset();                                          // removed during Fire: not called
    late = event.Subscribe([&] { seen.push_back(3); });      // added during Fire: not called
  });
  second = event.Subscribe([&] { seen.push_back(2); });
  event.Fire();
  EXPECT_EQ(seen, (std::vector<int>{1}));
  seen.clear();
  // Without this the first handler would run again and subscribe once more. Now just the one added
  // during the first Fire is left, which gives 3.
  first.Reset();
  event.Fire();
  EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST(EventTest, SubscriptionEndsWithItsScopeAndClearDropsAll) {
  Event<> event;
  int calls = 0;
  {
    auto s = event.Subscribe([&] { ++calls; });
    EXPECT_TRUE(event.HasSubscribers());
  }
  EXPECT_FALSE(event.HasSubscribers());
  event.Fire();  // nobody: nothing happens
  auto kept = event.Subscribe([&] { ++calls; });
  event.Clear();
  event.Fire();
  EXPECT_EQ(calls, 0);
  // Clear ends the subscription from the event's side, although the object holding it is still in
  // scope.
  EXPECT_FALSE(kept.IsActive());
}

TEST(EventTest, ThrowingHandlerIsLoggedAndOthersStillRun) {
  Event<> event;
  int calls = 0;
  // Subscribed first, so the counting handler is reached only if Fire goes on after the exception.
  auto a = event.Subscribe([] { throw std::runtime_error("bad handler"); });
  auto b = event.Subscribe([&] { ++calls; });
  LogCapture capture;
  event.Fire();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "bad handler"));
}

TEST(EventTest, SubscriptionMayOutliveItsEvent) {
  Subscription s;
  {
    Event<> event;
    s = event.Subscribe([] {});
  }
  s.Reset();  // must not touch the dead event
  SUCCEED();
}


// ---- probes ----
struct Owner {
  Event<int> changed;
};

TEST(EventTest, HandlerDestroysTheEventsOwner) {
  auto owner = std::make_unique<Owner>();
  std::vector<int> seen;
  // Destroys the event in the middle of its own Fire. The second handler must then be skipped and
  // its subscription must read as inactive.
  auto a = owner->changed.Subscribe([&](int v) { seen.push_back(v); owner.reset(); });
  auto b = owner->changed.Subscribe([&](int v) { seen.push_back(v * 10); });
  owner->changed.Fire(1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_FALSE(b.IsActive());
}

TEST(EventTest, MovingAnEventIntoItselfKeepsItsSubscribers) {
  Event<> event;
  int calls = 0;
  Subscription s = event.Subscribe([&] { ++calls; });
  // Compilers may warn about a plain move of a variable into itself; going through a reference
  // avoids that.
  Subscription& alias = s;
  s = std::move(alias);
  event.Fire();
  EXPECT_EQ(calls, 1);
  // Moving hands the one handler over rather than copying it: the count rises by one, and the
  // source is left inactive.
  Subscription t(std::move(s));
  event.Fire();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(s.IsActive());
}
}  // namespace
