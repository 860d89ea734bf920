#pragma once
// Turns the application's pause, resume, focus and quit notifications into
// static events. Pause and focus are not reported while the start-up loader is
// active (Global::PauseEventSuppressed); quitting always is.

#include <string_view>

#include "core/event_extensions.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class AppStateEventDispatcher : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "AppStateEventDispatcher";

  // Spawns the dispatcher under the persistent anchor unless a live one exists.
  static void Create();

  static inline engine::Ref<AppStateEventDispatcher> instance;

  static inline EventExtensions::EventDelegate<> WillPause;
  static inline EventExtensions::EventDelegate<> WillResume;
  static inline EventExtensions::EventDelegate<> WillLoseFocus;
  static inline EventExtensions::EventDelegate<> WillRegainFocus;
  static inline EventExtensions::EventDelegate<> WillQuit;

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};
