#pragma once
// The popup stack: the popups open on screen, oldest first. The popups
// themselves come with the menus; so far the stack holds what is pushed and,
// once set up, drops each popup that announces it has closed.

#include <vector>

#include "core/event_extensions.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

class PopupManager {
 public:
  // Raised by a popup as it closes.
  static EventExtensions::EventDelegate<engine::GameObject*> PopupClosedEvent;

  // Once per process: the stack follows PopupClosedEvent.
  static void Init();
  static void Push(engine::GameObject& popup);
  // Live popups on the stack.
  static int Count();
  static bool HasActivePopups() { return Count() > 0; }
  // Closes every open popup.
  static void ClearAll();
};
