#pragma once
// Audio sources, the listener and the engine-sound middleware, advanced once a
// frame. Uses assets/, world/ and math/.
// Include this header for the whole module, or its headers one by one.

#include "engine/audio/audio_frame.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/audio_source.h"
