#include "map/pages/race_button.h"

#include "core/device/renderer_extensions.h"
#include "core/device/text_label_extensions.h"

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
  idle->SetNormalizedTime(0);
  idle->speed = 0;
  player->Sample();
}
