#pragma once
// What the screen tests read of the popup on top of the popup stack.

#include <cstddef>
#include <string>

#include "engine/world/game_object.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_manager.h"
#include "text/rich_string_label.h"

namespace popup_probe {

inline Popup* Top() {
  engine::GameObject* top = PopupManager::Top();
  return top ? top->GetComponent<Popup>() : nullptr;
}

// The top popup's body text id; empty without a popup.
inline std::string TopBody() {
  Popup* popup = Top();
  return popup && popup->bodyDisplay ? popup->bodyDisplay->id : "";
}

// Presses the top popup's button of that label; false when it has none.
inline bool Press(const std::string& labelId) {
  Popup* popup = Top();
  if (!popup) return false;
  for (size_t i = 0; i < popup->buttonParams.size(); ++i) {
    if (popup->buttonParams[i].labelId != labelId) continue;
    popup->ButtonAction(static_cast<int>(i));
    return true;
  }
  return false;
}

}  // namespace popup_probe
