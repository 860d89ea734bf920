#pragma once
// The device bridge's current activity: the one screen of the operating
// system the game runs in. The installed activity answers; by default a
// stand-in that keeps every call and sends the game to the background as a
// phone does (focus lost, then pause, through the engine), while the game
// keeps running; in a desktop window, which has no background to go to, the
// game quits instead (engine/window/desktop_window.cpp).

#include <memory>
#include <vector>

namespace platform {

class CurrentActivity {
 public:
  virtual ~CurrentActivity() = default;
  // The task goes behind the other apps' (nonRoot false: only when the
  // game's screen is the task's root). True when it moved.
  virtual bool MoveTaskToBack(bool nonRoot) = 0;

  static CurrentActivity& Current();
  // Takes ownership; null puts a fresh stand-in back.
  static void Install(std::unique_ptr<CurrentActivity> activity);
};

class StandInCurrentActivity final : public CurrentActivity {
 public:
  // Installs a fresh stand-in and returns it; valid until the next reset or Install.
  static StandInCurrentActivity& Install();

  bool MoveTaskToBack(bool nonRoot) override;

  // The argument of every MoveTaskToBack, in order.
  std::vector<bool> moveTaskToBackCalls;
};

}  // namespace platform
