#pragma once
// The finish card's object template "Prefabs/RaceFinishedOverlay" and the
// finish sound's "Prefabs/RaceFinishedSound", until packaged ones replace
// them.
//
// The card is built at kCardOffset below its root, far out of the race
// world's sight (the race's cameras see at most a few hundred metres around
// the strip), and has an orthographic camera of its own that clears only
// depth and draws after every race camera, so the card lies over the race
// and nothing of the race gets into the card. That camera takes no touches.

#include "engine/math/vector3.h"

namespace race_finished_overlay_template {

inline constexpr engine::Vector3 kCardOffset{0, -3000, 0};
// Half the card camera's view height in world units.
inline constexpr float kCameraSize = 3.6f;
// Over the race's cameras and the HUD's.
inline constexpr float kCameraDepth = 50;

// Registers both templates unless templates of those paths exist.
void Register();

}  // namespace race_finished_overlay_template
