#pragma once
// The race scene's HUD objects: its own orthographic camera on the "HUD"
// layer, the touch dispatcher, the buttons (named as the desktop key map
// finds them), tachometer, shift banner, countdown, nitro gauge, progress
// bars, time label, pause window, tutorial prompts and the overlays. Laid out
// for a 16:9 screen; the pieces without art are coloured quads and text.

#include <string_view>

#include "engine/math/vector3.h"

class RaceUI;

// The HUD stands far above the strip, out of sight of the race cameras.
inline constexpr engine::Vector3 kHudOrigin{0, 5000, 0};
inline constexpr int kHudLayer = 8;
inline constexpr std::string_view kHudLayerName = "HUD";
// Half the height the HUD camera sees, in HUD units.
inline constexpr float kHudHalfHeight = 5;

// Builds the HUD under the HUD component's object and wires it (run inside
// the race scene's builder, after the controller and the HUD component).
void BuildRaceHud(RaceUI& hud);
