/*
 * Gives the boss's picture one of two fixed scales, so repeated calls never add up; an empty
 * reference is skipped.
 */
#include "map/boss_box.h"

namespace {

void ScalePicture(const engine::Ref<engine::SpriteDisplay>& picture, float scale) {
  if (engine::SpriteDisplay* live = picture.Get()) live->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void BossBox::Active() { ScalePicture(spriteBoss, kActiveScale); }

void BossBox::Deactive() { ScalePicture(spriteBoss, kInactiveScale); }
