#pragma once
// The small scene "IntersceneLoader" between the menus and the race, both
// ways: loading it clears the scene before away, and whoever loaded it (the
// race loading screen, the finish card) frees memory there and loads the
// scene after. For now it is empty; its own clean-up joins it with the race
// map.

// Registers the empty scene unless the program has registered its own.
void RegisterIntersceneScene();
