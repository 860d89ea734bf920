/*
 * Passes a tap to the window given in Setup, together with the kind and stage stored there, so the
 * window does the fitting; SetClickable decides whether taps get through and how the picture
 * looks.
 */
#include "garage/upgrades/quick_upgrades_window_item.h"

#include "core/device/renderer_extensions.h"
#include "garage/upgrades/quick_upgrades_window.h"

void QuickUpgradesWindowItem::ClickAction() {
  if (!clickable) return;
  if (QuickUpgradesWindow* window = control.Get()) window->ItemClicked(upgradeType, stage);
}

void QuickUpgradesWindowItem::Setup(QuickUpgradesWindow& window, UpgradeType type, int32_t itemStage) {
  control = &window;
  upgradeType = type;
  stage = itemStage;
}

void QuickUpgradesWindowItem::SetClickable(bool flag) {
  clickable = flag;
  if (engine::SpriteDisplay* sprite = pic.Get()) RendererExtensions::SetSpriteAlpha(*sprite, flag ? 1 : kDimmedAlpha);
}
