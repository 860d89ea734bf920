/*
 * Keeps two lists of references that FindEverything fills and ToggleEverything walks, so a toggle
 * reaches only what was listed before.
 */
#include "race/effects/race_flares.h"

#include "engine/world/game_object.h"

void RaceFlares::Awake() {
  // The first light alone decides the starting state; an empty list or a dead reference counts as
  // off.
  const engine::Light* first = lights.empty() ? nullptr : lights.front().Get();
  on = first && first->enabled();
}

void RaceFlares::FindEverything() {
  lights.clear();
  for (engine::Light* light : engine::FindComponents<engine::Light>())
    if (light->flare() && light->isActiveAndEnabled()) lights.emplace_back(light);
  lensFlares.clear();
  for (engine::FlareSource* flare : engine::FindComponents<engine::FlareSource>(true)) lensFlares.emplace_back(flare);
}

void RaceFlares::ToggleEverything(bool value) {
  for (const auto& light : lights)
    if (engine::Light* live = light.Get()) live->SetEnabled(value);
  for (const auto& flare : lensFlares)
    if (engine::FlareSource* live = flare.Get()) live->SetEnabled(value);
  on = value;
}
