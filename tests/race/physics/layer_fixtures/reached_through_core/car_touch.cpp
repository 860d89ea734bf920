#include "core/touch_pad.h"
