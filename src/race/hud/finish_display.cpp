/*
 * Plays the finish effect on a fresh copy of the scene's sprite object, so the original keeps its
 * scale and colour for the next call.
 */
#include "race/hud/finish_display.h"

#include "engine/animation/tweens.h"
#include "engine/render/draw_tweens.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/object_copy.h"
#include "engine/world/transform.h"

void FinishDisplay::Play() {
  gameObject().SetActive(true);
  const engine::GameObject* original = finishDisplay.Get();
  if (!original) return;
  engine::GameObject* copy = engine::Instantiate(*original, &transform());
  if (!copy) return;
  copy->transform().SetLocalPosition(original->transform().localPosition());
  engine::Tweens::Scale(copy->transform(), copy->transform().localScale() * scaleFactor, time);
  if (engine::SpriteDisplay* sprite = copy->GetComponent<engine::SpriteDisplay>()) {
    // The fade starts from full alpha even when the original is kept transparent.
    engine::Color color = sprite->color();
    color.a = 1;
    sprite->SetColor(color);
    engine::DrawTweens::Fade(*sprite, 0, time);
  }
}
