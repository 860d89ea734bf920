#pragma once
// The frame loop and the process-wide lifecycle.
//
// Engine::Step(dt) runs, in order:
//   0. outside events by kind, each kind in arrival order: focus and pause,
//      then SendMessage deliveries, then the registered outside sources (HTTP
//      and the like)
//   1. input snapshot for the frame
//   2. Start of behaviours that have not started (from a snapshot)
//   3. Update, then normal tweens
//   4. due timed calls
//   5. step routines due this frame
//   6. LateUpdate, late tweens, the trigger pass, then presentation state
//      advances (audio play time, particles, rich-text layout; presentation.h)
//   7. pre-render hooks, OnGUI
//   8. end of frame: destructions, then a pending scene load
// Every phase runs at every time scale.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Engine {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  static void Step(float unscaledDt = kFixedStep);
  // Convenience for tests: `frames` steps of `dt`.
  static void Run(int frames, float dt = kFixedStep);

  // Delivered at step 0 of the next frame to the active object of that name:
  // every behaviour on it whose table has the method (enabled or not).
  static void SendMessage(std::string objectName, std::string methodName, std::string text = {});

  // The device's focus and pause, as outside events of the next frame.
  static void QueueFocus(bool focused);
  static void QueuePause(bool paused);
  // Going to the background is focus lost, then pause; coming back is the reverse.
  static void EnterBackground();
  static void ReturnToForeground();

  // Outside sources polled at the end of step 0 (HTTP requests and the like).
  // Registered once per process; they survive resets.
  static void AddOutsideSource(std::function<void()> poll);
  // Called at quit before objects go (the preferences store saves here).
  static void AddQuitHandler(std::function<void()> handler);
  // Called by every reset, in registration order: each static owner registers
  // how its state returns to that of a fresh process.
  static void AddResetHandler(std::function<void()> handler);

  // A quit request takes effect at the end of the current frame.
  static void RequestQuit();
  static bool QuitRequested();
  static bool HasQuit();
  // OnApplicationQuit, quit handlers, destroy everything, refuse creation, clear statics.
  static void Quit();
  // The quit teardown followed by a fresh start: what each test begins with.
  static void Reset();

 private:
  static void RunOutsideEvents();
};

// Builders create objects with hooks held back; Awake and OnEnable of everything
// they created run when the outermost scope ends, in creation order.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Stored application settings and state the game reads.
class Application {
 public:
  static bool isFocused() { return focused; }
  static bool isPaused() { return paused; }
  static int targetFrameRate() { return frameRate; }
  static void SetTargetFrameRate(int value) { frameRate = value; }
  static int sleepTimeout() { return sleep; }
  static void SetSleepTimeout(int value) { sleep = value; }
  static int backgroundLoadingPriority() { return loadingPriority; }
  static void SetBackgroundLoadingPriority(int value) { loadingPriority = value; }
  // The game's data folder (preferences, developer exports), created on first
  // use; see application_paths.h for where it comes from.
  static const std::string& persistentDataPath();
  // The --data-dir option; empty goes back to the environment and the user's
  // data directory. Tests point it at a fresh temporary folder.
  static void SetPersistentDataPath(std::string path);

 private:
  friend class Engine;
  // Back to the start values, the data-folder option included: a new process
  // gets its command line again.
  static void ResetForNewProcess();

  static constexpr int kDefaultFrameRate = -1;
  static constexpr int kDefaultSleepTimeout = -1;
  static constexpr int kDefaultLoadingPriority = 1;
  static inline bool focused = true;
  static inline bool paused = false;
  static inline int frameRate = kDefaultFrameRate;
  static inline int sleep = kDefaultSleepTimeout;
  static inline int loadingPriority = kDefaultLoadingPriority;
};

}  // namespace engine
