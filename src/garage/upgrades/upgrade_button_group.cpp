/*
 * Forwards a pressed kind to the pane, and marks the kind shown by disabling its button and
 * enabling the others.
 */
#include "garage/upgrades/upgrade_button_group.h"

#include "garage/upgrades/upgrade_pane.h"

void UpgradeButtonGroup::ButtonPressed(UpgradeType type) {
  if (UpgradePane* pane = control.Get()) pane->SetUpgrade(type);
}

void UpgradeButtonGroup::SetUpgradeActive(UpgradeType type) {
  for (const engine::Ref<UpgradeButton>& ref : buttons)
    if (UpgradeButton* button = ref.Get()) button->Set(true, button->upgradeType != type);
}
