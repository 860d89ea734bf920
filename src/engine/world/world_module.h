#pragma once
// Objects, components, transforms, the lifecycle, time, timed calls, routines,
// events, messages, the log and the random source. Uses math/ only.
// Include this header for the whole module, or its headers one by one.

#include "engine/world/application_paths.h"
#include "engine/world/behaviour_registry.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/guard.h"
#include "engine/world/lifecycle.h"
#include "engine/world/log.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "engine/world/object_copy.h"
#include "engine/world/random.h"
#include "engine/world/resettable_static.h"
#include "engine/world/routine.h"
#include "engine/world/running_behaviour.h"
#include "engine/world/time.h"
#include "engine/world/timed_calls.h"
#include "engine/world/transform.h"
#include "engine/world/utf8.h"
#include "engine/world/world.h"
