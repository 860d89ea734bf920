/*
 * Runs an endless routine that waits, starts a tween on the underlay's material and waits again.
 */
#include "race/effects/sprite_shine.h"

#include "engine/animation/tweens.h"
#include "engine/world/game_object.h"

void SpriteShine::Start() { StartRoutine(Shine()); }

engine::Routine SpriteShine::Shine() {
  while (true) {
    co_await engine::WaitSeconds(interval);
    if (engine::SpriteDisplay* sprite = underlay.Get()) {
      engine::Ref<engine::SpriteDisplay> target = sprite;
      engine::Tweens::Float(0, 1, time, [target](float progress) {
        if (engine::SpriteDisplay* live = target.Get()) live->material()->SetFloat(kProgress, progress);
      })->SetOwner(*this);
    }
    // Sitting out the sweep keeps two from overlapping; with the defaults one starts every 5 + 1 =
    // 6 seconds.
    co_await engine::WaitSeconds(time);
  }
}
