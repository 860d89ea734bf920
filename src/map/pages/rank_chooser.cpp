#include "map/pages/rank_chooser.h"
