#include "core/global.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/debug.h"
#include "engine/assets/scene_manager.h"
#include "engine/world/resettable_static.h"

namespace {

struct Pass {
  // One mark per step, set before the step runs.
  std::vector<bool> started;
  bool running = false;
  bool done = false;
};

struct State {
  Global::Sequence sequence;
  Pass init;
  Pass lateInit;
  bool lateInitWaiting = false;
  bool reloadRunning = false;
  // The reloadSave of the waiting reload; none when none waits.
  std::optional<bool> waitingReload;
  bool debugGUIEnabled = false;
};

State& S() { return engine::ResettableStatic<Global, State>(); }

// False when the step failed or threw; the failure is logged here.
bool RunStep(const char* passName, size_t number, const Global::Step& step) {
  const std::string where = std::string("[Global] ") + passName + " step " + std::to_string(number) + " (" +
                            step.name + ")";
  bool succeeded = false;
  try {
    succeeded = step.run && step.run();
  } catch (const std::exception& exception) {
    Debug::LogError(where + " threw: " + exception.what() + "; the next steps still run");
    return false;
  } catch (...) {
    Debug::LogError(where + " threw; the next steps still run");
    return false;
  }
  if (!succeeded) Debug::LogError(where + " failed; the next steps still run");
  return succeeded;
}

// The steps are copied one at a time before they run: a step may install,
// reset or re-enter, and the loop must not walk a list that changed under it.
void RunPass(Pass State::*pass, std::vector<Global::Step> Global::Sequence::*steps, const char* passName) {
  Pass& own = S().*pass;
  if (own.done || own.running) return;
  own.running = true;
  own.started.resize((S().sequence.*steps).size());
  for (size_t i = 0; i < own.started.size(); ++i) {
    if (own.started[i]) continue;
    own.started[i] = true;
    const Global::Step step = (S().sequence.*steps)[i];
    RunStep(passName, i + 1, step);
  }
  own.running = false;
  own.done = true;
}

void RunSteps(const char* passName, const std::vector<Global::Step>& steps) {
  const std::vector<Global::Step> copy = steps;
  for (size_t i = 0; i < copy.size(); ++i) RunStep(passName, i + 1, copy[i]);
}

}  // namespace

void Global::Install(Sequence sequence) {
  State& state = S();
  if (state.init.running || state.init.done || state.lateInit.running || state.lateInit.done) {
    Debug::LogError("[Global] the start-up steps cannot change once start-up has begun");
    return;
  }
  state.sequence = std::move(sequence);
}

void Global::Init() {
  RunPass(&State::init, &Sequence::init, "Init");
  if (S().init.done && S().lateInitWaiting) {
    S().lateInitWaiting = false;
    LateInit();
  }
}

void Global::LateInit() {
  State& state = S();
  if (state.lateInit.done || state.lateInit.running) return;
  if (state.init.running) {
    state.lateInitWaiting = true;
    return;
  }
  Init();
  RunPass(&State::lateInit, &Sequence::lateInit, "LateInit");
  if (S().lateInit.done && S().waitingReload) {
    const bool reloadSave = *S().waitingReload;
    S().waitingReload.reset();
    ForceReload(reloadSave);
  }
}

void Global::ForceReload(bool reloadSave) {
  State& state = S();
  if (!state.lateInit.done || state.reloadRunning) {
    state.waitingReload = state.waitingReload.value_or(false) || reloadSave;
    return;
  }
  state.reloadRunning = true;
  // One asked for by a reload step runs after this one, not inside it; a
  // step that asks every time must not hold the game in this loop.
  constexpr int kMostFollowUps = 4;
  std::optional<bool> next = reloadSave;
  for (int run = 0; next; ++run) {
    if (run > kMostFollowUps) {
      Debug::LogError("[Global] the reload keeps asking for itself; it stops here");
      S().waitingReload.reset();
      break;
    }
    if (*next) RunSteps("ForceReload", S().sequence.reloadSave);
    RunSteps("ForceReload", S().sequence.reloadOwners);
    next = std::exchange(S().waitingReload, std::nullopt);
  }
  S().reloadRunning = false;
}

bool Global::PauseEventSuppressed() { return engine::SceneManager::ActiveSceneName() == "Loader"; }

bool Global::initDone() { return S().init.done; }

bool Global::lateInitDone() { return S().lateInit.done; }

bool Global::reloadPending() { return S().waitingReload.has_value(); }

bool Global::debugGUIEnabled() { return S().debugGUIEnabled; }

void Global::SetDebugGUIEnabled(bool enabled) { S().debugGUIEnabled = enabled; }
