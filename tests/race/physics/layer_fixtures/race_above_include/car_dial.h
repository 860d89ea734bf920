#pragma once
#include "engine/world/component.h"
#include "race/hud/race_clock.h"
