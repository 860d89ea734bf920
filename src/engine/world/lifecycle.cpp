/*
 * Holds the process-wide state around a frame: queued outside events, handler lists, and the flags
 * for quit and reset. Device changes and messages are only queued until RunOutsideEvents hands
 * them out. BeginFrame and EndFrame bracket a frame, and a quit or reset asked for in between is
 * carried out by EndFrame. QuitNow does the teardown once, and ResetNow builds on it to return to
 * the start state.
 */
#include "engine/world/lifecycle.h"

#include <utility>
#include <vector>

#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"
#include "engine/world/timed_calls.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// For focus and pause, flag is the new state; for a message it is always false and the three
// strings carry the content.
struct OutsideEvent {
  enum class Kind { Focus, Pause, Message };
  OutsideEvent(Kind k, bool f, std::string object = {}, std::string method = {}, std::string body = {})
      : kind(k), flag(f), objectName(std::move(object)), methodName(std::move(method)), text(std::move(body)) {}
  Kind kind;
  bool flag;
  std::string objectName;
  std::string methodName;
  std::string text;
};

std::vector<OutsideEvent> pendingEvents;
bool quitRequested = false;
bool resetRequested = false;
bool hasQuit = false;
bool inFrame = false;
bool tearingDown = false;  // the quit's hooks and destructions are running

// Built on first call, so a static initializer in another source file can register before this
// file's own statics are set up.
std::vector<std::function<void()>>& OutsideSources() {
  static std::vector<std::function<void()>> sources;
  return sources;
}
std::vector<std::function<void()>>& QuitHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}
std::vector<std::function<void()>>& ResetHandlers() {
  static std::vector<std::function<void()>> handlers;
  return handlers;
}

// Find returns the first active match, so when two objects share a name only the earlier one in
// World's list gets the message.
void Deliver(const OutsideEvent& e) {
  GameObject* target = GameObject::Find(e.objectName);
  if (!target) {
    Log::Warning("SendMessage: no active object '" + e.objectName + "' for '" + e.methodName + "'");
    return;
  }
  // The |= still makes the call once received is true, so a second behaviour with the same method
  // is not skipped.
  bool received = false;
  const auto& components = target->Components();
  // The size is read again on each pass and no iterator is held, because a called method may add
  // components to this same object.
  for (size_t k = 0; k < components.size(); ++k)
    if (Behaviour* b = components[k]->AsBehaviour())
      if (b->IsAlive()) received |= b->CallByName(e.methodName, e.text);
  if (!received) Log::Warning("SendMessage: object '" + e.objectName + "' has no method '" + e.methodName + "'");
}

}  // namespace

// By kind, each kind in arrival order: every focus and pause change first, so a
// reply that came in with the trip to the background finds the game paused;
// then the messages; then the polled sources. Events queued meanwhile wait for
// the next frame.
void Lifecycle::RunOutsideEvents() {
  auto events = std::move(pendingEvents);
  // A moved-from vector is only promised to be valid, not empty, so it is cleared before hooks can
  // queue into it again.
  pendingEvents.clear();
  for (const auto& e : events) {
    if (e.kind == OutsideEvent::Kind::Focus) {
      // Stored before the broadcast, so a hook that asks Application::isFocused() sees the new
      // value; pause below works the same way.
      Application::focused = e.flag;
      World::BroadcastFocus(e.flag);
    } else if (e.kind == OutsideEvent::Kind::Pause) {
      Application::paused = e.flag;
      World::BroadcastPause(e.flag);
    }
  }
  for (const auto& e : events)
    if (e.kind == OutsideEvent::Kind::Message) Deliver(e);
  for (auto& poll : OutsideSources()) poll();
}

void Lifecycle::SendMessage(std::string objectName, std::string methodName, std::string text) {
  pendingEvents.push_back({OutsideEvent::Kind::Message, false, std::move(objectName), std::move(methodName),
                           std::move(text)});
}

void Lifecycle::QueueFocus(bool focused) { pendingEvents.push_back({OutsideEvent::Kind::Focus, focused}); }
void Lifecycle::QueuePause(bool paused) { pendingEvents.push_back({OutsideEvent::Kind::Pause, paused}); }

void Lifecycle::EnterBackground() {
  QueueFocus(false);
  QueuePause(true);
}

namespace {
std::function<void()>& BackgroundHandler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void Lifecycle::MoveToBackground() {
  // The handler runs first, so any events it queues itself stand ahead of the focus and pause
  // pair.
  if (BackgroundHandler()) BackgroundHandler()();
  EnterBackground();
}

void Lifecycle::SetBackgroundHandler(std::function<void()> handler) { BackgroundHandler() = std::move(handler); }

void Lifecycle::ReturnToForeground() {
  QueuePause(false);
  QueueFocus(true);
}

namespace {

// A handler may register another (a static used for the first time from a
// teardown): the list can grow under the pass, and the new one runs in it.
// Each runs from a copy, since growing the list moves the one being called.
void RunHandlers(std::vector<std::function<void()>>& handlers) {
  for (size_t i = 0; i < handlers.size(); ++i) {
    const std::function<void()> handler = handlers[i];
    handler();
  }
}

}  // namespace

void Lifecycle::AddOutsideSource(std::function<void()> poll) { OutsideSources().push_back(std::move(poll)); }
void Lifecycle::AddQuitHandler(std::function<void()> handler) { QuitHandlers().push_back(std::move(handler)); }
void Lifecycle::AddResetHandler(std::function<void()> handler) { ResetHandlers().push_back(std::move(handler)); }

void Lifecycle::RequestQuit() { quitRequested = true; }
bool Lifecycle::QuitRequested() { return quitRequested; }
bool Lifecycle::HasQuit() { return hasQuit; }

bool Lifecycle::InFrame() { return inFrame; }

bool Lifecycle::BeginFrame() {
  if (inFrame) {
    Log::Error("a frame cannot run inside another frame; the nested step is refused");
    return false;
  }
  if (hasQuit) return false;
  inFrame = true;
  return true;
}

void Lifecycle::EndFrame() {
  // Must be cleared first: Quit below would otherwise see a running frame and merely record the
  // request again.
  inFrame = false;
  // Reset is tested first because it includes the quit: with both asked for in one frame, a single
  // teardown runs and HasQuit() ends up false.
  if (resetRequested)
    ResetNow();
  else if (quitRequested)
    Quit();
}

void Lifecycle::Quit() {
  if (inFrame) {
    // Only the first request in a frame is logged; repeats change nothing.
    if (!quitRequested) Log::Info("quit asked for while a frame runs: it takes effect at the end of the frame");
    quitRequested = true;
    return;
  }
  QuitNow();
  // A hook of the teardown asked for a reset: it follows the finished quit.
  if (resetRequested) ResetNow();
}

void Lifecycle::Reset() {
  // Without the tearingDown test, a hook's reset would clear hasQuit and allow creation again
  // halfway through the teardown.
  if (inFrame || tearingDown) {
    if (!resetRequested)
      Log::Info(inFrame ? "reset asked for while a frame runs: it takes effect at the end of the frame"
                        : "reset asked for during the quit: it follows once the quit is done");
    resetRequested = true;
    return;
  }
  ResetNow();
}

void Lifecycle::QuitNow() {
  // A second quit does nothing. After a finished quit, ResetNow therefore skips the teardown and
  // only restores the start values.
  if (hasQuit) return;
  // Set before any hook runs, so hooks see HasQuit() as true and a quit asked for by one of them
  // does not start a second teardown.
  hasQuit = true;
  tearingDown = true;
  World::BroadcastQuit();
  RunHandlers(QuitHandlers());
  // Refused only now, after the quit hooks and handlers, and before DestroyAll, so that
  // destruction hooks cannot add objects to a world being emptied.
  World::SetCreationRefused(true);
  World::DestroyAll();
  // Cleared after the destruction, so timed calls, routines and events that its hooks started are
  // dropped as well.
  TimedCalls::Clear();
  Routines::Clear();
  pendingEvents.clear();
  // These run as part of the quit itself, so a plain quit with no reset after it runs them too.
  RunHandlers(ResetHandlers());
  tearingDown = false;
}

void Lifecycle::ResetNow() {
  QuitNow();
  // Undoes the refusal left by QuitNow; hasQuit is cleared below so that BeginFrame accepts frames
  // again.
  World::SetCreationRefused(false);
  Time::Reset();
  Application::ResetForNewProcess();
  quitRequested = false;
  resetRequested = false;
  hasQuit = false;
}

void Application::ResetForNewProcess() {
  focused = true;
  paused = false;
  frameRate = kDefaultFrameRate;
  sleep = kDefaultSleepTimeout;
  loadingPriority = kDefaultLoadingPriority;
  SetPersistentDataPath({});
}

// The constructor and destructor pair the two calls, so a builder that returns early or throws
// still ends its build.
BuildScope::BuildScope() { World::BeginBuild(); }
BuildScope::~BuildScope() { World::EndBuild(); }

}  // namespace engine
