#include "map/pages/race_requirement_display.h"
