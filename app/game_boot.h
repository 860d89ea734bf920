#pragma once
// What the game does before and right after its first scene: its scenes and
// start-up steps registered, then, once start-up has run, the report of what
// was loaded and, on request, the race.

#include <string>
#include <string_view>

#include "race/scene/game_carrier_scene.h"

struct BootOptions {
  // Print what start-up loaded and where the save is kept.
  bool report = false;
  // The game runs until it is stopped: the report says how.
  bool realTime = false;
  // Open the race scene once start-up has run, both cars driven by the AI.
  bool race = false;
};

// Registers every scene of the game and installs the start-up steps; the
// options hold for the rest of the process.
void PrepareGame(const BootOptions& options);
const BootOptions& CurrentBootOptions();

// Lines for the player: the game data's tiers and cars, the save and where
// it is kept, the language, and what this run will do and how it ends.
std::string BootReport(const BootOptions& options);

// True once start-up has found no game content: the game has said so and
// quits, since there is nothing to race.
bool ContentMissing();
// Start-up's check: false (said once, quit asked for) without game content.
bool CheckContentLoaded();

bool RaceSceneAvailable();
// Loads the race scene (the player's car and the opponent driven by the AI);
// without one it says so and changes nothing.
void OpenRace();
