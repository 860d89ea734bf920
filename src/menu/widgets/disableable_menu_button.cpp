/*
 * Gates clicks through isEnabled and can fade the whole button to match. The flag and the look are
 * separate: SetAlpha never changes whether presses count.
 */
#include "menu/widgets/disableable_menu_button.h"

#include "core/device/renderer_extensions.h"
#include "core/device/text_label_extensions.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"

void DisableableMenuButton::SetEnabled(bool enabled) {
  isEnabled = enabled;
  // With canChangeAlpha off the look stays as it is. Enabling sets alpha to 1, not to whatever
  // each part had before.
  if (canChangeAlpha) SetAlpha(enabled ? 1 : disabledAlpha);
}

void DisableableMenuButton::SetAlpha(float alpha) {
  for (engine::SpriteDisplay* sprite : gameObject().GetComponentsInChildren<engine::SpriteDisplay>())
    RendererExtensions::SetSpriteAlpha(*sprite, alpha);
  for (engine::TextLabel* label : gameObject().GetComponentsInChildren<engine::TextLabel>())
    TextLabelExtensions::SetAlpha(*label, alpha);
  for (engine::RichTextLabel* label : gameObject().GetComponentsInChildren<engine::RichTextLabel>()) {
    engine::Color color = label->color();
    color.a = alpha;
    label->SetColor(color);
  }
}
