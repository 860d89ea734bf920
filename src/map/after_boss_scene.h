#pragma once
// The scene "AfterBossLoader" that follows a boss race that was finished:
// the boss's win or loss and the tier's boss ladder, then on to the menu. For
// now it is an empty stand-in, so the way back from a boss race can be
// followed to its end; its screen joins it with the race map.

// Registers the empty scene unless the program has registered its own.
void RegisterAfterBossScene();
