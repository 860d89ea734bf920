#pragma once
// The race scene's visible world: light, the strip with its markings, lines
// and run-out, the roadside, and both cars' bodies with their lights, flares
// and dust. Built by the race scene's builder after the objects it dresses.

class RaceControl;

// Dresses the scene around the controller's cars and road swapper.
void BuildRaceScenery(RaceControl& control);
