/*
 * Drives coroutines from a shared list of states. Start takes over a frame and runs it at once;
 * each wait is recorded through Suspend, and control goes back to Resume. ResumeDue then walks the
 * list, continues routines whose wait is met and drops the ended ones. A frame is freed only while
 * it is suspended, so stopping a running routine just sets a mark that Resume acts on.
 */
#include "engine/world/routine.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/world/running_behaviour.h"
#include "engine/world/time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<RoutineState>> routines;
uint64_t nextId = 1;

void DestroyFrame(RoutineState& s) {
  if (!s.handle) return;
  Routine::Handle h = s.handle;
  // Both links are cut before the destructors of the frame's locals run, so nothing they call can
  // reach the frame through its state.
  s.handle = nullptr;
  h.promise().state = nullptr;
  h.destroy();
}

void Resume(const std::shared_ptr<RoutineState>& s);

void Finish(const std::shared_ptr<RoutineState>& s) {
  s->ended = true;
  DestroyFrame(*s);
  // Awaiting routines go on in the same step, as if the inner one were inline.
  const auto waiters = std::move(s->waiters);
  s->waiters.clear();
  // Resuming one waiter can stop another or destroy its owner, so each is checked again just
  // before its turn.
  for (const auto& w : waiters)
    if (auto waiter = w.lock())
      if (!waiter->ended && !waiter->running && waiter->ownerToken->alive &&
          waiter->wait.kind == RoutineWait::Kind::Routine && waiter->wait.inner == s)
        Resume(waiter);
}

void Resume(const std::shared_ptr<RoutineState>& s) {
  // Cleared first, since the body sets its next wait during resume.
  s->wait = RoutineWait();
  s->running = true;
  {
    const RunningBehaviour::Scope running(s->owner);
    s->handle.resume();
  }
  s->running = false;
  // A stopped routine does not go through Finish, even if it ran to its end; Ready lets its
  // waiters go on once they see it ended.
  if (s->stopRequested) {
    s->ended = true;
    DestroyFrame(*s);
  } else if (s->handle.done()) {
    Finish(s);
  }
}

bool Ready(RoutineState& s) {
  switch (s.wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    // With until at 3.0, a clock at 2.9999995 already counts.
    case RoutineWait::Kind::Seconds: return Time::time() + Time::kTolerance >= s.wait.until;
    case RoutineWait::Kind::SecondsRealtime: return Time::unscaledTime() + Time::kTolerance >= s.wait.until;
    case RoutineWait::Kind::Until: {
      bool ready = false;
      // A predicate that throws ends the routine's wait as not ready; the routine stays.
      Guarded("routine wait predicate", [&] { ready = s.wait.predicate && s.wait.predicate(); });
      return ready;
    }
    case RoutineWait::Kind::Routine: return !s.wait.inner || s.wait.inner->ended;
  }
  return true;
}

void StopState(RoutineState& s) {
  if (s.ended) return;
  if (s.running) {
    s.stopRequested = true;  // freed as soon as it suspends
    return;
  }
  s.ended = true;
  DestroyFrame(s);
}

}  // namespace

// The exception is logged and swallowed, so the coroutine reaches its final suspend and Resume
// finishes it like a normal end, waiters included.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Exception, std::string("routine: ") + e.what());
  } catch (...) {
    Log::Write(LogLevel::Exception, "routine: unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = other.handle;
    other.handle = nullptr;
  }
  return *this;
}

// A frame that was moved away or released is no longer held, so this frees an unstarted one, as
// when Start refuses it.
Routine::~Routine() {
  if (handle) handle.destroy();
}

namespace detail {
void Suspend(Routine::Handle h, RoutineWait wait) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  // The value arrives as a duration and becomes a clock time here, when the wait begins: 2 s
  // awaited at 5 s gives 7.
  if (wait.kind == RoutineWait::Kind::Seconds) wait.until += Time::time();
  if (wait.kind == RoutineWait::Kind::SecondsRealtime) wait.until += Time::unscaledTime();
  s->wait = std::move(wait);
  s->suspendFrame = Time::frameCount();
}
}  // namespace detail

void WaitAwaiter::await_suspend(Routine::Handle h) { detail::Suspend(h, std::move(wait)); }

WaitAwaiter WaitSeconds(float seconds) {
  RoutineWait w(RoutineWait::Kind::Seconds);
  w.until = seconds;
  return {std::move(w)};
}

WaitAwaiter WaitSecondsRealtime(float seconds) {
  RoutineWait w(RoutineWait::Kind::SecondsRealtime);
  w.until = seconds;
  return {std::move(w)};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  RoutineWait w(RoutineWait::Kind::Until);
  w.predicate = std::move(predicate);
  return {std::move(w)};
}

void RoutineAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* self = h.promise().state;
  if (!self) return;
  RoutineWait w(RoutineWait::Kind::Routine);
  w.inner = inner;
  detail::Suspend(h, std::move(w));
  // The promise holds a plain pointer, so the list is searched for the shared one. Waiters are
  // weak because wait.inner points the other way, and a strong pair would keep each other alive.
  for (auto& r : routines)
    if (r.get() == self) inner->waiters.push_back(r);
}

RoutineHandle Routines::Start(Behaviour& owner, Routine routine) {
  if (!owner.IsAlive()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error("StartRoutine: object '" + owner.name() + "' is inactive; the routine is not started");
    return {};
  }
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto state = std::make_shared<RoutineState>();
  state->handle = h;
  state->owner = &owner;
  state->ownerToken = owner.Token();
  state->id = nextId++;
  state->suspendFrame = Time::frameCount();
  h.promise().state = state.get();
  // Listed before the first step, so that StopAll or an await inside the body already finds it.
  routines.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void Routines::Stop(const RoutineHandle& handle) {
  if (handle.State()) StopState(*handle.State());
}

void Routines::StopAll(const Behaviour& owner) {
  // By index: a stopped frame's locals may start routines as they go.
  for (size_t i = 0; i < routines.size(); ++i) {
    std::shared_ptr<RoutineState> r = routines[i];
    if (r->owner == &owner) StopState(*r);
  }
}

size_t Routines::RunningCount() {
  size_t n = 0;
  for (auto& r : routines) n += !r->ended;
  return n;
}

void Routines::ResumeDue() {
  const int64_t frame = Time::frameCount();
  const size_t count = routines.size();  // ones started during this step wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    // Holds its own reference, because a routine started during the step can reallocate the list.
    std::shared_ptr<RoutineState> s = routines[i];
    if (s->ended || s->running) continue;
    if (!s->ownerToken->alive) {
      StopState(*s);
      continue;
    }
    // Skips a routine that already suspended this frame, such as a waiter Finish continued earlier
    // in this step.
    if (s->suspendFrame >= frame) continue;
    if (Ready(*s)) Resume(s);
  }
  std::erase_if(routines, [](const std::shared_ptr<RoutineState>& r) { return r->ended; });
}

void Routines::Clear() {
  // Freeing a frame runs its locals' destructors, which may start more. A
  // routine that is running (it asked for the quit itself) is only marked: its
  // frame goes once it hands control back.
  while (!routines.empty()) {
    auto all = std::move(routines);
    routines.clear();
    for (auto& r : all) StopState(*r);
  }
}

}  // namespace engine
