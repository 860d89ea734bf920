#include "map/pages/daily_race_cooldown_display.h"
