/*
 * Turns the graphic by frame time, cutting the last step so that the turn does not pass 360
 * degrees.
 */
#include "map/gfx_loader.h"

#include <algorithm>

#include "engine/world/game_object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

void GFXLoader::Update() {
  const float step = std::min(360 - degrees, 360 * engine::Time::deltaTime() / kTurnSeconds);
  degrees += step;
  transform().Rotate({0, step, 0});
  if (degrees >= 360) gameObject().SetActive(false);
}
