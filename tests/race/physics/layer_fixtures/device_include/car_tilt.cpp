#include "race/physics/car.h"
#include "core/device/device.h"
