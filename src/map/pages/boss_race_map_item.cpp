#include "map/pages/boss_race_map_item.h"
