#include "map/pages/map_item.h"
