#include "map/pages/rank_choose_item.h"
