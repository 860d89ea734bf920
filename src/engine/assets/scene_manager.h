#pragma once
// Scenes are builder functions registered by name. A load takes effect at the
// end of a frame (step 8, after the destructions): every root object not marked
// with DontDestroyOnLoad is destroyed (hooks run, calls and routines dropped),
// the new scene is built (hooks as for any builder), becomes active, and then
// sceneLoaded fires with its name; objects its handlers destroy run their
// OnDisable/OnDestroy before the frame ends. Start of the new objects runs next
// frame. One load is pending at a time; a new request replaces it with one log
// line, and a replaced asynchronous load ends as replaced.
//
// Registrations are the program's content: they survive Engine::Reset (a new
// process of the same program has the same scenes). Registering a name again
// replaces its builder. The active scene, a pending load and the subscribers
// of sceneLoaded are process state and go at a reset.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/event.h"
#include "engine/world/routine.h"

namespace engine {

// A scene load in progress. For a load started in frame F with N load frames,
// progress is 0.9·k/N at the end of frame F+k−1; at the end of frame F+N the
// scene activates (progress 1, isDone true) unless allowSceneActivation is
// false, which holds it at 0.9 until it is set true again.
class SceneLoad {
 public:
  float progress() const { return progressValue; }
  bool isDone() const { return done; }
  // A newer load request took this one's place: it is done (routines awaiting
  // it go on), its scene was never activated, and progress stays where it stopped.
  bool replaced() const { return wasReplaced; }
  bool allowSceneActivation() const { return allowActivation; }
  void SetAllowSceneActivation(bool value) { allowActivation = value; }
  const std::string& sceneName() const { return scene; }

  // An operation that is already finished (the do-nothing asset calls).
  static std::shared_ptr<SceneLoad> Completed();

 private:
  friend class SceneManager;
  std::string scene;
  int loadFrames = 1;
  float progressValue = 0;
  bool done = false;
  bool wasReplaced = false;
  bool allowActivation = true;
};

// `co_await op;` in a routine resumes at the first step 5 after the operation
// is done (at once when it already is, or when op is null).
struct SceneLoadAwaiter {
  std::shared_ptr<SceneLoad> op;
  bool await_ready() const noexcept { return !op || op->isDone(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline SceneLoadAwaiter operator co_await(std::shared_ptr<SceneLoad> op) { return {std::move(op)}; }

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static constexpr int kDefaultLoadFrames = 3;

  static void RegisterScene(std::string name, Builder builder);
  static bool HasScene(std::string_view name);

  // An unknown name logs one line and changes nothing.
  static void LoadScene(std::string_view name);
  // Null (with one log line) for an unknown name.
  static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);

  // Empty until the first load has taken effect.
  static const std::string& ActiveSceneName();
  static bool IsLoadPending();

  // How many frames an asynchronous load takes before it can activate (at least 1).
  static void SetLoadFrames(int frames);
  static int LoadFrames();

  // Nothing to free in a headless engine; kept so loaders can wait on them.
  static std::shared_ptr<SceneLoad> FreeUnusedAssets();
  static void CollectGarbage();

  // Fired after the new scene is built and active; handlers may read the
  // active scene and request another load (it takes effect a frame later).
  static inline Event<const std::string&> sceneLoaded;

  // Step 8 of Engine::Step, after the destructions.
  static void EndOfFrame();

 private:
  static bool Enqueue(std::string_view name, std::shared_ptr<SceneLoad> op);
  static void Activate(const std::string& scene, const std::shared_ptr<SceneLoad>& op);
  static void SetProgress(SceneLoad& op, float value) { op.progressValue = value; }
  static void Complete(SceneLoad& op) {
    op.progressValue = 1;
    op.done = true;
  }
};

}  // namespace engine
