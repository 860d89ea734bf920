#pragma once
// The desktop front end: a window that draws the presentation state, takes
// the mouse, touches and keys as the engine's input and plays the engine
// sound. Uses SDL2 and SDL2_ttf, and every engine module; nothing of the
// game. Only the game's executable (and the tests that need it) link it: the
// engine itself stays headless.
// Include this header for the whole module, or its headers one by one.

#include "engine/window/desktop_window.h"
#include "engine/window/engine_tone.h"
#include "engine/window/image.h"
#include "engine/window/key_map.h"
#include "engine/window/png_writer.h"
#include "engine/window/raster.h"
#include "engine/window/scene_painter.h"
#include "engine/window/sound_output.h"
#include "engine/window/text_drawer.h"
#include "engine/window/window_input.h"
