#include "map/pages/mechanic_map_item.h"
