#pragma once
// The credits window's contents, added by the menu-scene builder.

class CreditsWindow;

// The credits' scrolling label, its touch area and the close button.
void BuildCreditsWindow(CreditsWindow& window);
