#include "menu/displays/loading_spinner.h"

#include <memory>

#include "engine/animation/tweens.h"

void LoadingSpinner::Start() {
  engine::Transform* part = down.Get();
  if (!part) return;
  engine::Ref<engine::Transform> spun(part);
  // Turned by hand from wherever it stands, so each turn is relative.
  auto turned = std::make_shared<float>(0);
  engine::Tweens::Float(0, 360, kTurnSeconds,
                        [spun, turned](float angle) {
                          float step = angle - *turned;
                          // A new turn starts again from 0.
                          if (step < 0) step += 360;
                          if (engine::Transform* live = spun.Get()) live->Rotate({0, 0, step});
                          *turned = angle >= 360 ? 0 : angle;
                        })
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Restart)
      ->SetOwner(*this);
}
