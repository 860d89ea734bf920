#include "map/pages/checkbox_group.h"
