#pragma once
// The race scene "Game_Carrier": the race controller, both cars, the strips'
// start and finish lines, the HUD, the camera director, the road swapper and
// the ending sounds, wired as the controller expects them, and where its
// strips lie. The scenes' names are in race/career/race_scenes.h.

#include "race/career/race_scenes.h"

// Where the strips lie along the scene's z axis (world units are metres; the
// cars drive towards smaller z). Both strips end at the same finish line,
// from which the car models measure their distance to go.
inline constexpr float kFinishLineZ = 68.75f;
inline constexpr float kQuarterStartZ = kFinishLineZ + 0.25f * 1609.0f;
inline constexpr float kHalfStartZ = kFinishLineZ + 0.5f * 1609.0f;

// Builds the race scene's objects (run by the scene manager inside a builder).
void BuildGameCarrierScene();
// Registers the scene under kRaceSceneName, with the object templates its
// pieces spawn that nothing else has registered yet.
void RegisterGameCarrierScene();
