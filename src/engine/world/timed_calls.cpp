#include "engine/world/timed_calls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/world/running_behaviour.h"
#include "engine/world/time.h"

namespace engine {
namespace {

struct TimedCall {
  Behaviour* target;
  std::shared_ptr<LifeToken> token;
  const MethodEntry* method;
  double due;
  float rate;
  bool repeating;
  uint64_t order;
  int64_t scheduledFrame;
  bool live = true;
};

std::vector<TimedCall> calls;
uint64_t nextOrder = 0;

bool Matches(const TimedCall& c, const Behaviour& target) {
  return c.live && c.target == &target && c.token->alive;
}

void Compact() {
  std::erase_if(calls, [](const TimedCall& c) { return !c.live || !c.token->alive; });
}

}  // namespace

void TimedCalls::Schedule(Behaviour& target, MethodName method, float delay, float rate, bool repeating) {
  if (!target.IsAlive()) return;
  const MethodEntry* entry = target.Methods().Find(method.Name());
  if (!entry || !entry->call) {
    Log::Error("Invoke: '" + std::string(method.Name()) + "' is not a callable method of object '" +
               target.name() + "'");
    return;
  }
  if (delay < 0) delay = 0;
  calls.push_back(TimedCall{&target, target.Token(), entry, Time::time() + delay, rate,
                            repeating && rate > 0, nextOrder++, Time::frameCount()});
}

void TimedCalls::Cancel(const Behaviour& target, std::string_view method) {
  for (auto& c : calls)
    if (Matches(c, target) && c.method->name == method) c.live = false;
}

void TimedCalls::CancelAll(const Behaviour& target) {
  for (auto& c : calls)
    if (c.target == &target) c.live = false;
}

bool TimedCalls::IsPending(const Behaviour& target, std::string_view method) {
  return std::any_of(calls.begin(), calls.end(),
                     [&](const TimedCall& c) { return Matches(c, target) && c.method->name == method; });
}

bool TimedCalls::IsPending(const Behaviour& target) {
  return std::any_of(calls.begin(), calls.end(), [&](const TimedCall& c) { return Matches(c, target); });
}

size_t TimedCalls::PendingCount() {
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(),
                                           [](const TimedCall& c) { return c.live && c.token->alive; }));
}

void TimedCalls::FireDue() {
  const int64_t frame = Time::frameCount();
  const double now = Time::time();

  // Snapshot by order number: the vector may grow (and move) while calls fire.
  struct Due {
    double due;
    uint64_t order;
  };
  std::vector<Due> due;
  for (const auto& c : calls)
    if (c.live && c.token->alive && c.scheduledFrame < frame && now + Time::kTolerance >= c.due)
      due.push_back({c.due, c.order});
  if (due.empty()) {
    Compact();
    return;
  }
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });

  for (const auto& d : due) {
    auto it = std::find_if(calls.begin(), calls.end(), [&](const TimedCall& c) { return c.order == d.order; });
    if (it == calls.end() || !it->live || !it->token->alive) continue;
    Behaviour* target = it->target;
    const MethodEntry* method = it->method;
    if (it->repeating) {
      double next = it->due + it->rate;
      if (next + Time::kTolerance < now) next = now + it->rate;
      it->due = next;
      it->scheduledFrame = frame;
    } else {
      it->live = false;  // not pending any more while it runs, so it can schedule itself again
    }
    const RunningBehaviour::Scope running(target);
    Guarded("timed call " + std::string(method->name), [&] { method->call(*target); });
  }
  Compact();
}

void TimedCalls::Clear() {
  calls.clear();
  nextOrder = 0;
}

}  // namespace engine
