#include "map/pages/race_button.h"
