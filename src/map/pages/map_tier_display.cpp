#include "map/pages/map_tier_display.h"
