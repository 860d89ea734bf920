#include "engine/engine.h"

#include <vector>

#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "engine/routine.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "engine/timed_calls.h"
#include "engine/tweens.h"
#include "engine/world.h"

namespace engine {
namespace {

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
bool hasQuit = false;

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

void Deliver(const OutsideEvent& e) {
  GameObject* target = GameObject::Find(e.objectName);
  if (!target) {
    Log::Warning("SendMessage: no active object '" + e.objectName + "' for '" + e.methodName + "'");
    return;
  }
  bool received = false;
  const auto& components = target->Components();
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
void Engine::RunOutsideEvents() {
  auto events = std::move(pendingEvents);
  pendingEvents.clear();
  for (const auto& e : events) {
    if (e.kind == OutsideEvent::Kind::Focus) {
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

void Engine::Step(float unscaledDt) {
  if (hasQuit) return;
  Time::BeginFrame(unscaledDt);
  RunOutsideEvents();          // 0
  Input::BeginFrame();         // 1
  World::RunStarts();          // 2
  World::RunUpdates();         // 3
  Tweens::Update(TweenPhase::Normal);
  Animations::Update();        // clip players and animators, after the normal tweens
  TimedCalls::FireDue();       // 4
  Routines::ResumeDue();       // 5
  World::RunLateUpdates();     // 6
  Tweens::Update(TweenPhase::Late);
  Physics::RunTriggerPass();
  Presentation::Advance();     // end of 6: audio time, particles, text layout
  World::RunPreRender();       // 7
  GUI::BeginPass();
  World::RunGUI();
  GUI::EndPass();
  World::FlushDestroyed();     // 8
  SceneManager::EndOfFrame();
  if (quitRequested) Quit();
}

void Engine::Run(int frames, float dt) {
  for (int i = 0; i < frames && !hasQuit; ++i) Step(dt);
}

void Engine::SendMessage(std::string objectName, std::string methodName, std::string text) {
  pendingEvents.push_back({OutsideEvent::Kind::Message, false, std::move(objectName), std::move(methodName),
                           std::move(text)});
}

void Engine::QueueFocus(bool focused) { pendingEvents.push_back({OutsideEvent::Kind::Focus, focused}); }
void Engine::QueuePause(bool paused) { pendingEvents.push_back({OutsideEvent::Kind::Pause, paused}); }

void Engine::EnterBackground() {
  QueueFocus(false);
  QueuePause(true);
}

void Engine::ReturnToForeground() {
  QueuePause(false);
  QueueFocus(true);
}

void Engine::AddOutsideSource(std::function<void()> poll) { OutsideSources().push_back(std::move(poll)); }
void Engine::AddQuitHandler(std::function<void()> handler) { QuitHandlers().push_back(std::move(handler)); }
void Engine::AddResetHandler(std::function<void()> handler) { ResetHandlers().push_back(std::move(handler)); }

void Engine::RequestQuit() { quitRequested = true; }
bool Engine::QuitRequested() { return quitRequested; }
bool Engine::HasQuit() { return hasQuit; }

void Engine::Quit() {
  if (hasQuit) return;
  hasQuit = true;
  World::BroadcastQuit();
  for (auto& handler : QuitHandlers()) handler();
  World::SetCreationRefused(true);
  World::DestroyAll();
  TimedCalls::Clear();
  Routines::Clear();
  pendingEvents.clear();
  for (auto& handler : ResetHandlers()) handler();
}

void Engine::Reset() {
  Quit();
  World::SetCreationRefused(false);
  Time::Reset();
  Application::ResetForNewProcess();
  quitRequested = false;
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

BuildScope::BuildScope() { World::BeginBuild(); }
BuildScope::~BuildScope() { World::EndBuild(); }

}  // namespace engine
