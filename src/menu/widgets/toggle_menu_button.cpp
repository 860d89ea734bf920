/*
 * Sets visibility, caption, fade and isEnabled together; IsPressValid refuses presses while
 * isEnabled is false.
 */
#include "menu/widgets/toggle_menu_button.h"

#include "core/device/renderer_extensions.h"

void ToggleMenuButton::Set(bool visible, bool enabled) {
  SetActive(visible);
  isEnabled = enabled;
  if (StringLabel* label = labelDisplay.Get()) label->RefreshWithId(enabled ? enabledText : disabledText);
  if (engine::SpriteDisplay* background = bg.Get())
    RendererExtensions::SetSpriteAlpha(*background, enabled == transparentWhenDisabled ? 1 : kFadedAlpha);
}
