#pragma once
// The notification prompt's look, added by the menu-scene builder.

class NotificationsPromptWindow;

// A title, each topic's question with its colour (one shown at a time), and
// the allow and no-thanks buttons; a panel behind them keeps touches off the
// screen under the window.
void BuildNotificationsPromptWindow(NotificationsPromptWindow& window);
