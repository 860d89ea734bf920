#pragma once
// The level-up popup's objects, added by the menu-scene builder: the glow,
// the badge with the old and new level, the reward, the collect and share
// buttons, and the entrance animation with its marked moments.

class PopupLevel;

void BuildLevelPopup(PopupLevel& popup);
