#pragma once
// The menu scene "Menu", where a race is chosen and where the way back from
// a race ends: the menu camera, the menus' sounds, the top info bar, the
// twelve panes, the windows, the level-up screen, the car stages, the quit
// question and, last, the menu controller, which reads them all when it
// wakes.

// Registers the scene unless the program has registered its own.
void RegisterMenuScene();
// The scene's objects, as the scene load builds them.
void BuildMenuScene();
