#include "map/pages/race_map_item.h"
