/*
 * Reads the sweep's progress from the part's material in each late update, then hides the band or
 * moves it along x.
 */
#include "ads/shine_sweep_look.h"

#include "ads/shine_ad_colony.h"
#include "engine/assets/material.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"

void ShineSweepLook::LateUpdate() {
  engine::Renderer* source = part.Get();
  engine::SpriteDisplay* light = band.Get();
  if (!source || !light) return;
  const auto material = source->sharedMaterial();
  // A missing material or property counts as out of view, which hides the band.
  const float at = material && material->HasProperty(ShineAdColony::kProgress)
                       ? material->GetFloat(ShineAdColony::kProgress)
                       : ShineAdColony::kOutOfView;
  const bool inView = at >= 0 && at <= 1;
  light->SetEnabled(inView);
  if (!inView) return;
  engine::Transform& moved = light->transform();
  const engine::Vector3 local = moved.localPosition();
  // With width 4, a progress of 0.75 gives x = 1; y and z stay.
  moved.SetLocalPosition({(at - 0.5f) * width, local.y, local.z});
}
