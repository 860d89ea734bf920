#pragma once
// The menu scene "Menu", where a race is chosen and where the way back from
// a race ends. For now it is an empty stand-in, so the road from the race
// back to the menus runs its whole length; the menu controller and its panes
// join it with the menu framework.

// Registers the empty scene unless the program has registered its own.
void RegisterMenuScene();
