#pragma once
// A menu button that takes no click until enabled, and may show itself
// faded while disabled.

#include "menu/widgets/menu_button.h"

class DisableableMenuButton : public MenuButton {
 public:
  bool isEnabled = false;
  bool canChangeAlpha = false;
  float disabledAlpha = 0.5f;

  bool IsPressValid() override { return isEnabled && MenuButton::IsPressValid(); }
  void SetEnabled(bool enabled);
  // Every sprite, text label and rich-text label on the button and its
  // active children keeps its colour and takes this alpha.
  void SetAlpha(float alpha);
};
