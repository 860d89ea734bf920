#include "map/pages/map_tier.h"
