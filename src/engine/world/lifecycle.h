#pragma once
// The process-wide lifecycle under the frame: outside events waiting for the
// next frame, quit and reset, and the handlers static owners register for them.
// The frame itself (Engine::Step, engine/engine.h) sits on top of every module.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Lifecycle {
 public:
  // Delivered at step 0 of the next frame to the active object of that name:
  // every behaviour on it whose table has the method (enabled or not).
  static void SendMessage(std::string objectName, std::string methodName, std::string text = {});

  // The device's focus and pause, as outside events of the next frame.
  static void QueueFocus(bool focused);
  static void QueuePause(bool paused);
  // Going to the background is focus lost, then pause; coming back is the reverse.
  static void EnterBackground();
  static void ReturnToForeground();
  // The game sends itself to the background (a phone's move-task-to-back):
  // the front end's handler, when one is set, hides the game (the desktop
  // window, having nowhere to hide it, quits), then focus lost and pause
  // follow as for EnterBackground. The game keeps running.
  static void MoveToBackground();
  // Null for none; survives resets, as the front end does.
  static void SetBackgroundHandler(std::function<void()> handler);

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
  // OnApplicationQuit, quit handlers, destroy everything, refuse creation, clear
  // statics. Called while a frame runs (from a hook), it waits for the end of
  // that frame: the world cannot go while the frame still walks it.
  static void Quit();
  // The quit teardown followed by a fresh start: what each test begins with.
  // From inside a frame it too waits for the frame's end; asked for by a hook
  // of a quit's teardown, it follows once that quit is done. Either way with
  // one log line.
  static void Reset();

  // True while a frame runs.
  static bool InFrame();

 protected:
  // The frame brackets itself with these; EndFrame carries out a quit or reset
  // asked for during the frame.
  static bool BeginFrame();
  static void EndFrame();
  static void RunOutsideEvents();

 private:
  static void QuitNow();
  static void ResetNow();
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

// How long the device may sit idle before its screen sleeps.
enum class SleepTimeout : int {
  NeverSleep = -1,
  SystemSetting = -2,
};

// How much time a frame gives to loading in the background.
enum class LoadingPriority : int {
  Low = 0,
  BelowNormal = 1,
  Normal = 2,
  High = 4,
};

// Stored application settings and state the game reads.
class Application {
 public:
  static bool isFocused() { return focused; }
  static bool isPaused() { return paused; }
  static int targetFrameRate() { return frameRate; }
  static void SetTargetFrameRate(int value) { frameRate = value; }
  static SleepTimeout sleepTimeout() { return sleep; }
  static void SetSleepTimeout(SleepTimeout value) { sleep = value; }
  static LoadingPriority backgroundLoadingPriority() { return loadingPriority; }
  static void SetBackgroundLoadingPriority(LoadingPriority value) { loadingPriority = value; }
  // The game's data folder (preferences, developer exports), created on first
  // use; see application_paths.h for where it comes from.
  static const std::string& persistentDataPath();
  // The --data-dir option; empty goes back to the environment and the user's
  // data directory. Tests point it at a fresh temporary folder.
  static void SetPersistentDataPath(std::string path);

 private:
  friend class Lifecycle;
  // Back to the start values, the data-folder option included: a new process
  // gets its command line again.
  static void ResetForNewProcess();

  static constexpr int kDefaultFrameRate = -1;
  // A phone follows its own setting until a screen says otherwise.
  static constexpr SleepTimeout kDefaultSleepTimeout = SleepTimeout::SystemSetting;
  static constexpr LoadingPriority kDefaultLoadingPriority = LoadingPriority::BelowNormal;
  static inline bool focused = true;
  static inline bool paused = false;
  static inline int frameRate = kDefaultFrameRate;
  static inline SleepTimeout sleep = kDefaultSleepTimeout;
  static inline LoadingPriority loadingPriority = kDefaultLoadingPriority;
};

}  // namespace engine
