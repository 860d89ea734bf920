/*
 * Places a racer's marker and stretches the bar from one progress value. Awake puts both at zero,
 * once, so the strip starts empty until the first Set; a part that is not set on the scene is
 * skipped.
 */
#include "race/hud/race_progress_bar.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"

void RaceProgressBar::Awake() {
  if (initialised) return;
  initialised = true;
  if (engine::Transform* mark = indicator.Get()) {
    engine::Vector3 at = mark->localPosition();
    at.x = start;
    mark->SetLocalPosition(at);
  }
  if (engine::Transform* length = bar.Get()) {
    engine::Vector3 scale = length->localScale();
    scale.x = 0;
    length->SetLocalScale(scale);
  }
}

void RaceProgressBar::Set(float progress) {
  if (engine::Transform* mark = indicator.Get()) {
    engine::Vector3 at = mark->localPosition();
    // With start -4 and end 4, progress 0.25 puts the marker at -2; above 1 it stays at the end.
    at.x = start + (end - start) * std::clamp(progress, 0.0f, 1.0f);
    mark->SetLocalPosition(at);
  }
  if (engine::Transform* length = bar.Get()) {
    engine::Vector3 scale = length->localScale();
    scale.x = maxBarLength * progress;
    length->SetLocalScale(scale);
  }
}

void RaceProgressBar::SetBarColor(engine::Color color) {
  engine::Transform* length = bar.Get();
  if (!length) return;
  if (engine::Renderer* renderer = length->gameObject().GetComponent<engine::Renderer>())
    renderer->material()->SetColor(color);
}

void RaceProgressBar::SetActive(bool active) { gameObject().SetActive(active); }
