#pragma once
// The name entry window's contents, added by the menu-scene builder.

class InitialNameWindow;

// The title, the name field with its keyboard, confirm and skip, the two
// sign-in buttons that offer their names, and the policy links; a panel
// behind them keeps touches off the screen under the window.
void BuildNameWindow(InitialNameWindow& window);
