#include "race/scene/race_car_body.h"

#include <optional>

#include "content/car_color_preset.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "race/physics/car.h"
#include "race/scene/game_carrier_scene.h"
#include "race/career/race.h"
#include "race/control/race_control.h"
#include "race/effects/shader_global_attributes.h"

void RaceCarBody::Start() {
  // The race controller started before this (it was made first) and has put
  // the cars on their strip with their paint chosen.
  if (const Car* owner = car.Get(); owner && owner->model) {
    gameObject().SetActive(false);
    return;
  }
  Paint();
  FeedDust();
}

void RaceCarBody::Update() { FeedDust(); }

void RaceCarBody::Paint() {
  const RaceControl* race = control.Get();
  const Car* owner = car.Get();
  if (!race || !owner || !race->race) return;
  std::optional<CarColorPreset> preset;
  if (owner->isPlayer) {
    preset = race->race->playerCarParams.GetColor();
  } else if (race->race->opponent) {
    preset = race->race->opponent->currentColor;
  }
  if (!preset) return;
  engine::Color body = preset->bodyColor;
  // Presets carry the paint's colour; the shell is always solid.
  body.a = 1;
  for (const auto& renderer : paint)
    if (engine::Renderer* live = renderer.Get()) {
      live->material()->SetColor(body);
      ShaderGlobalAttributes::ApplyTo(*live->material());
    }
}

void RaceCarBody::FeedDust() {
  const float toEnd = transform().position().z - kFinishLineZ;
  if (ParticleLifeTime* dust = mainDust.Get()) dust->toEndDistance = toEnd;
  for (const auto& wheel : wheelDust)
    if (ParticleLifeTimeWheel* live = wheel.Get()) live->toEndDistance = toEnd;
}
