/*
 * Stores the nitro stage and engine flag, and counts set-ups.
 */
#include "race/car_audio.h"

void CarAudio::Init(int32_t level, bool startEngine) {
  nitroLevel = level;
  engineStarted = startEngine;
  ++initCount;
}
