#pragma once
// Step routines on C++20 coroutines.
//
// A member function returning Routine is started with Behaviour::StartRoutine: its
// body runs at once up to the first wait, then resumes at step 5 of later frames.
// A routine that awaits another resumes in the same step 5 in which the inner one
// ends. Destroying or deactivating the owner destroys its routines (frame freed,
// locals destroyed); a routine that destroys its own owner is never resumed again.
//
// Keeping coroutines safe: never a capturing lambda as a coroutine; parameters by
// value; `this` is safe because the routine dies with its owner; each co_await is
// a bare statement, not part of a larger expression.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/world/object.h"

namespace engine {

class Behaviour;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class Behaviour;
  friend class Routines;
  explicit Routine(Handle h) : handle(h) {}
  Handle Release() {
    Handle h = handle;
    handle = nullptr;
    return h;
  }
  Handle handle = nullptr;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, SecondsRealtime, Until, Routine };
  explicit RoutineWait(Kind k = Kind::None) : kind(k) {}
  Kind kind;
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> inner;
};

struct RoutineState {
  Routine::Handle handle = nullptr;
  Behaviour* owner = nullptr;
  std::shared_ptr<LifeToken> ownerToken;
  uint64_t id = 0;
  bool running = false;
  bool ended = false;
  bool stopRequested = false;
  int64_t suspendFrame = 0;
  RoutineWait wait;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one, in the order they began
};

// A started routine. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
  bool IsRunning() const { return state && !state->ended; }
  explicit operator bool() const { return state != nullptr; }
  bool operator==(const RoutineHandle& other) const { return state == other.state; }
  const std::shared_ptr<RoutineState>& State() const { return state; }

 private:
  std::shared_ptr<RoutineState> state;
};

namespace detail {
void Suspend(Routine::Handle h, RoutineWait wait);
}

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::Suspend(h, RoutineWait(RoutineWait::Kind::NextFrame)); }
  void await_resume() const noexcept {}
};

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline NextFrameAwaiter NextFrame() { return {}; }
// Scaled game time: stands still while the time scale is 0.
WaitAwaiter WaitSeconds(float seconds);
WaitAwaiter WaitSecondsRealtime(float seconds);
// Checked once a frame at step 5, from the next frame on.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Awaiting a handle waits until that routine ends (finishes or is stopped).
struct RoutineAwaiter {
  std::shared_ptr<RoutineState> inner;
  bool await_ready() const noexcept { return !inner || inner->ended; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(const RoutineHandle& handle) { return {handle.State()}; }

class Routines {
 public:
  static RoutineHandle Start(Behaviour& owner, Routine routine);
  // Stopping a routine that is running (it stops itself, or what it calls
  // does) only marks it: its frame is freed once it hands control back, at its
  // next wait or its end, and it is never resumed.
  static void Stop(const RoutineHandle& handle);
  static void StopAll(const Behaviour& owner);
  static size_t RunningCount();
  // Step 5.
  static void ResumeDue();
  // Every routine stopped, as by StopAll (quit and reset).
  static void Clear();
};

}  // namespace engine
