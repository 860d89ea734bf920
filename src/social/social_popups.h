#pragma once
// The friend requests' popups: shown only once the tutorial is done and while
// no other popup is open, with no title and a body shown exactly as written
// (friends' names come from outside).

#include <functional>
#include <string>
#include <vector>

#include "core/popup_button_params.h"

namespace SocialPopups {

bool TutorialDone();
// The tutorial is done and no popup is open.
bool CanShow();
// With backCloses the back key closes it, running onClose. False when none
// could open.
bool Open(const std::string& body, std::vector<PopupButtonParams> buttons, bool backCloses,
          std::function<void()> onClose = {});

}  // namespace SocialPopups
