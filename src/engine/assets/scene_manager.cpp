/*
 * Holds at most one scene load and carries it out at the end of a frame. LoadScene and
 * LoadSceneAsync both go through Enqueue, which fills the pending slot; EndOfFrame counts passes,
 * moves an asynchronous load's progress and hands over to Activate, which swaps the scenes. The
 * SceneLoad is shared between the caller and the slot, so the caller sees progress without asking
 * the manager.
 */
#include "engine/assets/scene_manager.h"

#include <cstdint>
#include <map>
#include <optional>

#include "engine/world/lifecycle.h"
#include "engine/world/guard.h"
#include "engine/world/log.h"
#include "engine/world/world.h"

namespace engine {
namespace {

struct Request {
  std::string scene;
  std::shared_ptr<SceneLoad> op;  // null for LoadScene
  uint64_t firstPass = 0;         // the end-of-frame pass that counts as its first
};

struct State {
  std::map<std::string, SceneManager::Builder, std::less<>> scenes;
  std::optional<Request> pending;
  std::string activeScene;
  int loadFrames = SceneManager::kDefaultLoadFrames;
  uint64_t pass = 0;  // end-of-frame passes so far
};

State& S() {
  static State state;
  return state;
}

// The static initialiser runs once, so repeated calls add one handler. The handler leaves the
// scenes and the pass counter alone; the counter is only compared with values taken from it.
void EnsureResetHandler() {
  static const bool registered = [] {
    Lifecycle::AddResetHandler([] {
      State& s = S();
      s.pending.reset();
      s.activeScene.clear();
      s.loadFrames = SceneManager::kDefaultLoadFrames;
      SceneManager::sceneLoaded.Clear();
    });
    return true;
  }();
  (void)registered;
}

}  // namespace

bool SceneManager::Enqueue(std::string_view name, std::shared_ptr<SceneLoad> op) {
  EnsureResetHandler();
  State& s = S();
  // Checked before the pending slot is touched, so an unknown name leaves an earlier load running.
  if (s.scenes.find(name) == s.scenes.end()) {
    Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
    return false;
  }
  if (s.pending) {
    Log::Warning("LoadScene: '" + std::string(name) + "' replaces the pending load of '" + s.pending->scene + "'");
    if (const auto& old = s.pending->op) {
      old->wasReplaced = true;
      old->done = true;
    }
  }
  // A request made during an end-of-frame pass (an unload hook, a sceneLoaded
  // handler) waits for the next one, so loads never chain inside one frame.
  s.pending = Request{std::string(name), std::move(op), s.pass + 1};
  return true;
}

void SceneManager::Activate(const std::string& scene, const std::shared_ptr<SceneLoad>& op) {
  State& s = S();
  auto it = s.scenes.find(scene);
  if (it == s.scenes.end()) {
    Log::Error("LoadScene: scene '" + scene + "' is no longer registered");
    return;
  }
  // A copy: the builder may register scenes itself.
  const Builder builder = it->second;
  // The pending slot is already empty and the old scene's name still active while the old objects
  // go.
  World::DestroySceneObjects();
  {
    BuildScope scope;
    Guarded("scene '" + scene + "'", [&] { builder(); });
  }
  s.activeScene = scene;
  // Completed before the event fires, so handlers already find the operation done.
  if (op) Complete(*op);
  const std::string loaded = scene;
  sceneLoaded.Fire(loaded);
  // Handlers destroy things too (an overlay that closes itself on arrival):
  // their hooks run in this frame, not the next.
  World::FlushDestroyed();
}

std::shared_ptr<SceneLoad> SceneLoad::Completed() {
  auto op = std::make_shared<SceneLoad>();
  op->progressValue = 1;
  op->done = true;
  return op;
}

// The predicate holds its own share of the operation, keeping it alive while the routine waits.
void SceneLoadAwaiter::await_suspend(Routine::Handle h) {
  RoutineWait wait(RoutineWait::Kind::Until);
  wait.predicate = [target = op] { return target->isDone(); };
  detail::Suspend(h, std::move(wait));
}

// A pending load looks its builder up by name on activation, so replacing the builder meanwhile
// changes what gets built.
void SceneManager::RegisterScene(std::string name, Builder builder) {
  EnsureResetHandler();
  if (!builder) {
    Log::Error("RegisterScene: scene '" + name + "' has no builder");
    return;
  }
  S().scenes.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) { return S().scenes.find(name) != S().scenes.end(); }

void SceneManager::LoadScene(std::string_view name) { Enqueue(name, nullptr); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<SceneLoad>();
  op->scene = std::string(name);
  // Copied at the request, so a later SetLoadFrames does not alter a load in progress.
  op->loadFrames = S().loadFrames;
  if (!Enqueue(name, op)) return nullptr;
  return op;
}

const std::string& SceneManager::ActiveSceneName() { return S().activeScene; }

bool SceneManager::IsLoadPending() { return S().pending.has_value(); }

void SceneManager::SetLoadFrames(int frames) {
  EnsureResetHandler();
  S().loadFrames = frames < 1 ? 1 : frames;
}

int SceneManager::LoadFrames() { return S().loadFrames; }

std::shared_ptr<SceneLoad> SceneManager::FreeUnusedAssets() { return SceneLoad::Completed(); }

void SceneManager::CollectGarbage() {}

void SceneManager::EndOfFrame() {
  State& s = S();
  ++s.pass;
  if (!s.pending || s.pending->firstPass > s.pass) return;
  if (const auto& op = s.pending->op) {
    // With 3 load frames and a request at pass 10, firstPass is 11: passes 11, 12 and 13 give k =
    // 1, 2, 3 and progress 0.3, 0.6, 0.9, and pass 14 may activate. A plain LoadScene has no
    // operation and activates at pass 11.
    const uint64_t k = s.pass - s.pending->firstPass + 1;  // load frames done, this one included
    if (k <= static_cast<uint64_t>(op->loadFrames)) {
      SetProgress(*op, 0.9f * static_cast<float>(k) / static_cast<float>(op->loadFrames));
      return;
    }
    // The request stays pending, so the flag is looked at again on each later pass.
    if (!op->allowActivation) return;
  }
  // Emptied before activation because hooks, the builder and handlers may request another load;
  // clearing afterwards would discard it, and Enqueue would mark this load as replaced.
  Request request = std::move(*s.pending);
  s.pending.reset();
  Activate(request.scene, request.op);
}

}  // namespace engine
