#include "map/pages/map_tier_list.h"
