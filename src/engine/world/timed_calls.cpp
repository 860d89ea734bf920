#include "engine/world/timed_calls.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/log.h"
#include "engine/world/running_behaviour.h"
#include "engine/world/time.h"

namespace engine {
namespace {

// Pending calls live in slots that are reused; a call's place in the firing
// order is an entry (due, order, slot) in the due queue. Cancelling frees the
// slot and leaves its entry behind as stale: an entry counts only while its
// slot holds a live call with the same order number.
struct TimedCall {
  Behaviour* target = nullptr;
  std::shared_ptr<LifeToken> token;
  const MethodEntry* method = nullptr;
  double due = 0;
  float rate = 0;
  bool repeating = false;
  uint64_t order = 0;
  int64_t scheduledFrame = 0;
  bool live = false;
  bool queued = false;  // its entry is in the queue (not taken out to fire)
};

struct DueEntry {
  double due;
  uint64_t order;
  uint32_t slot;
};

// Firing order: due time, then scheduling order (a repeating call keeps its
// first order number).
bool Before(const DueEntry& a, const DueEntry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; }
bool After(const DueEntry& a, const DueEntry& b) { return Before(b, a); }

// Entries by firing order. Most calls are scheduled later than every pending
// one (a repeating call's next due, a new call with the usual delay): those go
// on the end of a sorted run that is consumed from the front, in constant
// time. The rest wait in a heap, merged into the run once the heap outgrows it.
class DueQueue {
 public:
  void Push(const DueEntry& e) {
    if (head == run.size()) {
      run.clear();
      head = 0;
    }
    if (run.empty() || !Before(e, run.back())) {
      run.push_back(e);
      return;
    }
    heap.push_back(e);
    std::push_heap(heap.begin(), heap.end(), After);
    if (heap.size() > kHeapKept && heap.size() > run.size() - head) Merge();
  }

  const DueEntry* Front() const {
    const DueEntry* fromRun = head < run.size() ? &run[head] : nullptr;
    const DueEntry* fromHeap = heap.empty() ? nullptr : &heap.front();
    if (!fromHeap) return fromRun;
    if (!fromRun) return fromHeap;
    return Before(*fromHeap, *fromRun) ? fromHeap : fromRun;
  }

  // Takes out the entry Front returned.
  void PopFront() {
    if (head < run.size() && (heap.empty() || !Before(heap.front(), run[head]))) {
      ++head;
      return;
    }
    std::pop_heap(heap.begin(), heap.end(), After);
    heap.pop_back();
  }

  template <class Keep>
  void Filter(Keep keep) {
    std::vector<DueEntry> all;
    all.reserve(run.size() - head + heap.size());
    for (size_t i = head; i < run.size(); ++i)
      if (keep(run[i])) all.push_back(run[i]);
    for (const DueEntry& e : heap)
      if (keep(e)) all.push_back(e);
    std::sort(all.begin(), all.end(), Before);
    run = std::move(all);
    head = 0;
    heap.clear();
  }

  void Clear() {
    run.clear();
    heap.clear();
    head = 0;
  }

 private:
  static constexpr size_t kHeapKept = 32;

  void Merge() {
    std::sort_heap(heap.begin(), heap.end(), After);  // descending
    std::reverse(heap.begin(), heap.end());
    std::vector<DueEntry> merged;
    merged.reserve(run.size() - head + heap.size());
    std::merge(run.begin() + static_cast<std::ptrdiff_t>(head), run.end(), heap.begin(), heap.end(),
               std::back_inserter(merged), Before);
    run = std::move(merged);
    head = 0;
    heap.clear();
  }

  std::vector<DueEntry> run;  // sorted; [head, end) still waiting
  size_t head = 0;
  std::vector<DueEntry> heap;  // a min-heap by firing order
};

std::vector<TimedCall> slots;
std::vector<uint32_t> freeSlots;
// Each behaviour's pending calls, for cancel and query.
std::unordered_map<const Behaviour*, std::vector<uint32_t>> byTarget;
DueQueue queue;
size_t liveCalls = 0;
size_t staleEntries = 0;  // entries in the queue whose call is gone
uint64_t nextOrder = 0;
uint64_t clearings = 0;  // so a firing loop notices a Clear under it
std::vector<DueEntry> spareBatch;

constexpr size_t kStaleKept = 64;

bool Current(const DueEntry& e) {
  return e.slot < slots.size() && slots[e.slot].live && slots[e.slot].order == e.order;
}

void Enqueue(uint32_t slot) {
  TimedCall& c = slots[slot];
  c.queued = true;
  queue.Push({c.due, c.order, slot});
}

// Frees the slot of a live call, leaving the behaviour's list to the caller.
void Release(uint32_t slot) {
  TimedCall& c = slots[slot];
  c.live = false;
  if (c.queued) ++staleEntries;
  c.queued = false;
  c.token.reset();
  c.target = nullptr;
  c.method = nullptr;
  --liveCalls;
  freeSlots.push_back(slot);
}

void Free(uint32_t slot) {
  const Behaviour* target = slots[slot].target;
  Release(slot);
  auto it = byTarget.find(target);
  if (it == byTarget.end()) return;
  std::erase(it->second, slot);
  if (it->second.empty()) byTarget.erase(it);
}

// Calls of this behaviour; a call left by a dead behaviour at the same address
// does not count.
bool Belongs(const TimedCall& c, const Behaviour& target) { return c.token == target.Token() && c.token->alive; }

void Fire(Behaviour& target, const MethodEntry& method) {
  const RunningBehaviour::Scope running(&target);
  try {
    method.call(target);
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Exception, "timed call " + std::string(method.name) + ": " + e.what());
  } catch (...) {
    Log::Write(LogLevel::Exception, "timed call " + std::string(method.name) + ": unknown exception");
  }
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
  double due = Time::time() + delay;
  if (std::isnan(due)) due = std::numeric_limits<double>::infinity();  // never due, as before: keeps the order sane

  std::vector<uint32_t>& own = byTarget[&target];
  std::erase_if(own, [&](uint32_t s) {
    if (slots[s].token == target.Token()) return false;
    Release(s);
    return true;
  });
  uint32_t slot;
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  TimedCall& c = slots[slot];
  c.target = &target;
  c.token = target.Token();
  c.method = entry;
  c.due = due;
  c.rate = rate;
  c.repeating = repeating && rate > 0;
  c.order = nextOrder++;
  c.scheduledFrame = Time::frameCount();
  c.live = true;
  ++liveCalls;
  own.push_back(slot);
  Enqueue(slot);
}

void TimedCalls::Cancel(const Behaviour& target, std::string_view method) {
  auto it = byTarget.find(&target);
  if (it == byTarget.end()) return;
  std::erase_if(it->second, [&](uint32_t s) {
    const TimedCall& c = slots[s];
    if (!Belongs(c, target) || c.method->name != method) return false;
    Release(s);
    return true;
  });
  if (it->second.empty()) byTarget.erase(it);
}

void TimedCalls::CancelAll(const Behaviour& target) {
  auto it = byTarget.find(&target);
  if (it == byTarget.end()) return;
  const std::vector<uint32_t> own = std::move(it->second);
  byTarget.erase(it);
  for (uint32_t s : own) Release(s);
}

bool TimedCalls::IsPending(const Behaviour& target, std::string_view method) {
  auto it = byTarget.find(&target);
  if (it == byTarget.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](uint32_t s) {
    return Belongs(slots[s], target) && slots[s].method->name == method;
  });
}

bool TimedCalls::IsPending(const Behaviour& target) {
  auto it = byTarget.find(&target);
  if (it == byTarget.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](uint32_t s) { return Belongs(slots[s], target); });
}

size_t TimedCalls::PendingCount() {
  return static_cast<size_t>(
      std::count_if(slots.begin(), slots.end(), [](const TimedCall& c) { return c.live && c.token->alive; }));
}

void TimedCalls::FireDue() {
  const int64_t frame = Time::frameCount();
  const double now = Time::time();
  const uint64_t clearing = clearings;

  // Every due call is taken out before any fires: one scheduled while they
  // fire, or a repeating one put back, waits for the next frame. The due ones
  // are a prefix of the queue.
  std::vector<DueEntry> batch = std::move(spareBatch);
  batch.clear();
  std::vector<DueEntry> scheduledThisFrame;
  while (const DueEntry* front = queue.Front()) {
    if (now + Time::kTolerance < front->due) break;
    const DueEntry e = *front;
    queue.PopFront();
    if (!Current(e)) {
      if (staleEntries > 0) --staleEntries;
      continue;
    }
    slots[e.slot].queued = false;
    if (slots[e.slot].scheduledFrame >= frame)
      scheduledThisFrame.push_back(e);
    else
      batch.push_back(e);
  }
  for (const DueEntry& e : scheduledThisFrame) Enqueue(e.slot);

  for (const DueEntry& d : batch) {
    if (clearings != clearing) break;
    if (!Current(d)) continue;  // cancelled by a call before it
    TimedCall& c = slots[d.slot];
    if (!c.token->alive) {
      Free(d.slot);
      continue;
    }
    Behaviour& target = *c.target;
    const MethodEntry& method = *c.method;
    if (c.repeating) {
      double next = c.due + c.rate;
      if (next + Time::kTolerance < now) next = now + c.rate;
      c.due = next;
      c.scheduledFrame = frame;
      Enqueue(d.slot);
    } else {
      Free(d.slot);  // not pending any more while it runs, so it can schedule itself again
    }
    Fire(target, method);
  }
  batch.clear();
  spareBatch = std::move(batch);

  if (staleEntries > kStaleKept && staleEntries > liveCalls) {
    queue.Filter(Current);
    staleEntries = 0;
  }
}

void TimedCalls::Clear() {
  slots.clear();
  freeSlots.clear();
  byTarget.clear();
  queue.Clear();
  liveCalls = 0;
  staleEntries = 0;
  nextOrder = 0;
  ++clearings;
}

}  // namespace engine
