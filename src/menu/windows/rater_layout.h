#pragma once
// The rating question's contents, added by the menu-scene builder.

class RaterWindow;

// The question with its three answers, and the thanks with its button; a
// panel behind them keeps touches off the screen under the window.
void BuildRaterWindow(RaterWindow& window);
