#pragma once
// The scene "AfterBossLoader" that follows a finished boss race: the boss's
// win or loss words and the tier's boss strip (BossMenuLoader), then on to
// the menu with Continue.

// Registers the scene unless the program has registered its own.
void RegisterAfterBossScene();
