#include "map/pages/ranking_race_map_item.h"
