#include "race/physics/car.h"
#include "engine/audio/audio_source.h"
