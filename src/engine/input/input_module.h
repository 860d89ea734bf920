#pragma once
// Touches and keys for the frame, pointer hooks on colliders through the
// cameras, and the immediate-mode GUI. Uses physics/, render/ and everything they use.
// Include this header for the whole module, or its headers one by one.

#include "engine/input/gui.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
