#pragma once
// A menu button shown or hidden and enabled or not in one call, with a label
// that says which and a background that fades one way or the other.

#include <string>

#include "engine/render/sprite_display.h"
#include "menu/widgets/menu_button.h"
#include "text/string_label.h"

class ToggleMenuButton : public MenuButton {
 public:
  static constexpr float kFadedAlpha = 0.6f;

  engine::Ref<StringLabel> labelDisplay;  // optional
  engine::Ref<engine::SpriteDisplay> bg;  // required
  std::string enabledText;
  std::string disabledText;
  bool isEnabled = false;
  // Opaque when enabled and faded when disabled; cleared, the other way round.
  bool transparentWhenDisabled = false;

  bool IsPressValid() override { return isEnabled && MenuButton::IsPressValid(); }
  void Set(bool visible, bool enabled);
};
