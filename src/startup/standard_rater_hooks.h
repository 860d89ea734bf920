#pragma once
// What the game's rater reads of the game (the launch statistics of the
// player's state) and how it opens the menu's rater window: folders above
// the rater's, met here.

#include "services/standard_rater.h"

StandardRater::GameHooks StandardRaterGameHooks();
