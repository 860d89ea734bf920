#include "map/pages/chosen_race_indicator.h"
