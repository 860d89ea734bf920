#pragma once
// The friend requests' popups: shown only in the menu, once the tutorial is
// done and while no other popup is open, with no title and a body shown
// exactly as written (friends' names come from outside).

#include <functional>
#include <string>
#include <vector>

#include "core/popup_button_params.h"

namespace SocialPopups {

bool TutorialDone();
// In the menu, the tutorial done and no popup open.
bool CanShow();
// With backCloses the back key closes it, running onClose. False when none
// could open.
bool Open(const std::string& body, std::vector<PopupButtonParams> buttons, bool backCloses,
          std::function<void()> onClose = {});
// The no-connection popup whose green "popup_ok" and back key both run
// `close` (a screen that cannot stay offline leaves through it).
void OpenNoConnection(const std::function<void()>& close);

}  // namespace SocialPopups
