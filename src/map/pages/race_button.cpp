/*
 * Builds the button's breathing clip in code, and stops or frees it together with the button's
 * fade. AddIdleAnimation must run before SetEnabled for the state to reach the clip; without a
 * clip player SetEnabled still sets the press flag and the fade.
 */
#include "map/pages/race_button.h"

#include "core/device/renderer_extensions.h"
#include "core/device/text_label_extensions.h"
#include "engine/animation/animation_curve.h"
#include "engine/world/game_object.h"

namespace {

constexpr float kBreathSeconds = 0.7f;
constexpr float kBreathScale = 1.06f;

}  // namespace

void RaceButton::AddIdleAnimation() {
  engine::AnimationClipPtr breath = engine::AnimationClip::Create(std::string(IdleClip), kBreathSeconds);
  // The curves start from the present scale, so the button's size must be final by now. A scale of
  // 1 swells to 1.06 in 0.7 seconds and shrinks back; z is left alone.
  const engine::Vector3 rest = transform().localScale();
  breath->SetTransformCurve("", engine::TransformChannel::LocalScaleX,
                            engine::AnimationCurve::EaseInOut(0, rest.x, kBreathSeconds, rest.x * kBreathScale));
  breath->SetTransformCurve("", engine::TransformChannel::LocalScaleY,
                            engine::AnimationCurve::EaseInOut(0, rest.y, kBreathSeconds, rest.y * kBreathScale));
  breath->playbackMode = engine::PlaybackMode::BackAndForth;
  engine::ClipPlayer* player = gameObject().AddComponent<engine::ClipPlayer>();
  player->AddClip(breath);
  player->clip = breath;
  animator = player;
}

void RaceButton::SetEnabled(bool enabled) {
  isEnabled = enabled;
  const float alpha = enabled ? 1.0f : DisabledAlpha;
  if (engine::TextLabel* label = labelDisplay.Get()) TextLabelExtensions::SetAlpha(*label, alpha);
  for (const engine::Ref<engine::SpriteDisplay>& arrow : arrowRenderers)
    if (engine::SpriteDisplay* sprite = arrow.Get()) RendererExtensions::SetSpriteAlpha(*sprite, alpha);
  engine::ClipPlayer* player = animator.Get();
  if (!player) return;
  engine::ClipState* idle = player->State(IdleClip);
  if (!idle) return;
  if (enabled) {
    idle->speed = 1;
    return;
  }
  // Still, in the first pose.
  player->Play(IdleClip);
  // Time and speed are set before Sample, which then writes the first pose at once, so the button
  // does not freeze at a size from mid-breath.
  idle->SetNormalizedTime(0);
  idle->speed = 0;
  player->Sample();
}
