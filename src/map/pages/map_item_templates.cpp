#include "map/pages/map_pages_builder.h"
