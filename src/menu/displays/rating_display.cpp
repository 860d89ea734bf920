/*
 * Lays out the number with or without its upgrade part through Place, then writes it at once or
 * counts to it through Animate. Animate builds one sequence holding the count, the pop and the
 * tint at fixed times, and keeps it in a member so that the next animation can stop it.
 */
#include "menu/displays/rating_display.h"

#include <cmath>
#include <string>

#include "core/transform_extensions.h"
#include "engine/animation/tweens.h"

namespace {

void Write(engine::TextLabel* label, int32_t value) {
  if (label) label->SetText(std::to_string(value));
}

}  // namespace

void RatingDisplay::Place(bool withUpgrade) {
  if (engine::TextLabel* number = display.Get())
    TransformExtensions::SetLocalPositionX(number->transform(), withUpgrade ? upgradePosition : 0);
  if (engine::GameObject* group = upgradeGroup.Get()) group->SetActive(withUpgrade);
}

void RatingDisplay::Set(int32_t rating) {
  Place(false);
  Write(display.Get(), rating);
}

void RatingDisplay::Set(int32_t rating, int32_t upgradedRating) {
  Place(true);
  Write(display.Get(), rating);
  Write(toDisplay.Get(), upgradedRating);
}

void RatingDisplay::SetAnimated(int32_t from, int32_t to) {
  Place(false);
  Animate(from, to);
}

void RatingDisplay::SetAnimated(int32_t from, int32_t to, int32_t target) {
  Place(true);
  Animate(from, to);
  Write(toDisplay.Get(), target);
}

void RatingDisplay::Animate(int32_t from, int32_t to) {
  // Cut where it stands: the group's scale and tint go on from there.
  if (sequence && sequence->IsActive() && sequence->IsPlaying()) sequence->Kill(false);
  // Shows the starting value now instead of waiting for the first tween step.
  Write(display.Get(), from);
  sequence = engine::Tweens::NewSequence();
  engine::Ref<engine::TextLabel> number(display.Get());
  sequence->Insert(0, engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), kCountSeconds,
                                            [number](float value) {
                                              // Rounded, not cut: at 102.5, halfway from 100 to
                                              // 105, it shows 103.
                                              Write(number.Get(), static_cast<int32_t>(std::lround(value)));
                                            }));
  if (engine::Transform* group = displayGroup.Get()) {
    sequence->Insert(0, engine::Tweens::ScaleUniform(*group, kPopScale, kPopSeconds));
    // The group is at 1.3 by 0.2 s and holds there until 0.6 s; the count has ended at 0.3 s.
    sequence->Insert(kSettleAt, engine::Tweens::ScaleUniform(*group, 1, kPopSeconds));
  }
  if (engine::SpriteDisplay* back = underlay.Get()) {
    engine::Ref<engine::SpriteDisplay> tinted(back);
    // Both tints go through a Ref, as the display may be gone while the sequence runs; white then
    // stands in for the colour read.
    auto get = [tinted] { return tinted ? tinted->color() : engine::Color::White(); };
    auto set = [tinted](const engine::Color& c) {
      if (engine::SpriteDisplay* live = tinted.Get()) live->SetColor(c);
    };
    sequence->Insert(0, engine::Tweens::To(get, set, litColor, kPopSeconds));
    sequence->Insert(kSettleAt, engine::Tweens::To(get, set, engine::Color::White(), kPopSeconds));
  }
  sequence->SetOwner(*this);
}
