#include "map/race_loader.h"
