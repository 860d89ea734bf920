#pragma once
// The small scene "IntersceneLoader" between the menus and the race, both
// ways: loading it clears the scene before away, its own component frees
// memory there, and whoever loaded it (the race loading screen, the finish
// card) loads the scene after.

// Registers the scene unless the program has registered its own.
void RegisterIntersceneScene();
