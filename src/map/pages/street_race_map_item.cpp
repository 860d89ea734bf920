#include "map/pages/street_race_map_item.h"
