#pragma once
// The race scene's sounds: each car's one-shot sources and engine-sound
// settings, the end-camera stings, and the menu effects that the race's
// popups click with. Stand-in clips and the siren template are registered
// here unless real ones are.

class RaceControl;

void BuildRaceAudioScene(RaceControl& control);
