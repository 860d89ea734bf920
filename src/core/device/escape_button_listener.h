#pragma once
// Watches the back key once per frame and announces each press through
// EscapeEvent. One listener per process, under the persistent anchor; there is
// none on iOS, which has no back key.

#include <string_view>

#include "core/event_extensions.h"
#include "engine/world/component.h"

class EscapeButtonListener : public engine::Behaviour {
 public:
  static constexpr std::string_view objectName = "EscapeListener";

  // Creates the listener unless one was created before or the game runs on iOS.
  static void Create();

  static inline bool created = false;
  static inline EventExtensions::EventDelegate<> EscapeEvent;

 protected:
  void Update() override;
};
